/*
 * Implements ByteReader's reads. Each one first checks with need that the bytes lie inside the
 * span, then combines them little-endian with the lowest address as the lowest byte. bytes returns
 * a view into the data.
 */
#include "pictures_formats.h"

namespace zolb::platform {

void ByteReader::need(std::uint64_t offset, std::uint64_t n) const {
  // The offset is checked before n is compared with what remains, so offset plus n is never
  // computed and cannot overflow.
  if (offset > data_.size() || n > data_.size() - offset)
    throw PictureFormatError("the picture data is truncated");
}

std::uint8_t ByteReader::u8(std::uint64_t offset) const {
  need(offset, 1);
  return data_[offset];
}

std::uint16_t ByteReader::u16(std::uint64_t offset) const {
  need(offset, 2);
  return static_cast<std::uint16_t>(data_[offset] | (data_[offset + 1] << 8));
}

std::uint32_t ByteReader::u32(std::uint64_t offset) const {
  need(offset, 4);
  return static_cast<std::uint32_t>(data_[offset]) |
         (static_cast<std::uint32_t>(data_[offset + 1]) << 8) |
         (static_cast<std::uint32_t>(data_[offset + 2]) << 16) |
         (static_cast<std::uint32_t>(data_[offset + 3]) << 24);
}

std::span<const std::uint8_t> ByteReader::bytes(std::uint64_t offset, std::uint64_t n) const {
  need(offset, n);
  return data_.subspan(offset, n);
}

}  // namespace zolb::platform
