// Reading picture files by their content, and writing images to files safely.
#include "zolb/platform/pictures.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "pictures_formats.h"

namespace zolb::platform {

namespace {

// The largest file loadPicture reads: an uncompressed bitmap of the largest picture and then
// some. Anything larger could only be refused after decoding.
constexpr std::uintmax_t kMaxFileBytes = static_cast<std::uintmax_t>(kMaxPixels) * 4 + (1 << 20);

// The length check comes first, so a buffer shorter than at plus the signature gives false before
// std::equal reads past its end.
bool startsWith(std::span<const std::uint8_t> data, std::initializer_list<std::uint8_t> sig,
                std::size_t at = 0) {
  if (data.size() < at + sig.size()) return false;
  return std::equal(sig.begin(), sig.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
}

bool isMetafile(std::span<const std::uint8_t> data) {
  // A placeable metafile's key; a plain one's header (memory or disk type, nine words long,
  // version 1 or 3); an enhanced one's first record with its " EMF" signature.
  return startsWith(data, {0xD7, 0xCD, 0xC6, 0x9A}) ||
         startsWith(data, {0x01, 0x00, 0x09, 0x00, 0x00, 0x03}) ||
         startsWith(data, {0x02, 0x00, 0x09, 0x00, 0x00, 0x03}) ||
         startsWith(data, {0x01, 0x00, 0x09, 0x00, 0x00, 0x01}) ||
         startsWith(data, {0x02, 0x00, 0x09, 0x00, 0x00, 0x01}) ||
         (startsWith(data, {0x01, 0x00, 0x00, 0x00}) &&
          startsWith(data, {0x20, 0x45, 0x4D, 0x46}, 40));
}

bool isIcon(std::span<const std::uint8_t> data) {
  return startsWith(data, {0x00, 0x00, 0x01, 0x00}) || startsWith(data, {0x00, 0x00, 0x02, 0x00});
}

Picture toPicture(PictureData::Kind kind, DecodedPixels pixels) {
  return makePicture(kind, pixels.width, pixels.height, std::move(pixels.argb));
}

// Loops because write may take fewer bytes than asked; an interrupted call is retried, and any
// other failure throws with errno's text.
void writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

// Signatures are tried in this order. PNG, BMP and ICO are decoded, while metafiles, JPEG and GIF
// are recognised only to give a specific error. Data that matches none of them gets the general
// error.
Picture decodePicture(std::span<const std::uint8_t> data) {
  if (isPng(data)) return toPicture(PictureData::Kind::Bitmap, decodePng(data));
  if (startsWith(data, {'B', 'M'})) return toPicture(PictureData::Kind::Bitmap, decodeBmp(data));
  if (isIcon(data)) return toPicture(PictureData::Kind::Icon, decodeIco(data));
  if (isMetafile(data)) throw PictureFormatError("metafiles are not supported");
  if (startsWith(data, {0xFF, 0xD8, 0xFF}))
    throw PictureFormatError("JPEG pictures are not supported");
  if (startsWith(data, {'G', 'I', 'F', '8'}))
    throw PictureFormatError("GIF pictures are not supported");
  throw PictureFormatError("not a picture format the library reads (PNG, BMP or ICO)");
}

// Measures the file by seeking to its end before reading, so a file over kMaxFileBytes is refused
// without being read. Only then is the whole file read into memory and decoded.
Picture loadPicture(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open \"" + path + "\": " + std::strerror(errno));
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  // tellg returns -1 when the stream cannot report its position.
  if (size < 0) throw std::runtime_error("cannot read \"" + path + "\"");
  if (static_cast<std::uintmax_t>(size) > kMaxFileBytes)
    throw SizeLimitError("the picture file \"" + path + "\" is too large");
  file.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> data(static_cast<std::size_t>(size));
  if (!file.read(reinterpret_cast<char*>(data.data()), size))
    throw std::runtime_error("cannot read \"" + path + "\"");
  return decodePicture(data);
}

// Encodes first, so a failed encoding leaves nothing on disk. The bytes go to a new file beside
// the target, which is flushed, closed and then renamed over the target, so the path holds either
// the old file or the complete new one.
void writePng(const Image& image, const std::string& path) {
  const std::vector<std::uint8_t> bytes = encodePng(image);
  // A name of our own beside the target, so that the rename stays within one file system.
  static std::atomic<unsigned> serial{0};
  std::string temp;
  int fd = -1;
  // O_EXCL makes an existing name fail with EEXIST, which moves on to the next serial. Any other
  // error stops the search, and at most 100 names are tried.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0)
    throw std::runtime_error("cannot create a file beside \"" + path +
                             "\": " + std::strerror(errno));
  try {
    writeAll(fd, bytes);
    // Flushing before the rename keeps the new name from pointing at data not yet on disk.
    if (::fsync(fd) != 0)
      throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
    const int closed = ::close(fd);
    // Cleared at once, even if close failed, so the handler below never closes the descriptor a
    // second time.
    fd = -1;
    if (closed != 0) throw std::runtime_error(std::string("cannot write: ") + std::strerror(errno));
    if (std::rename(temp.c_str(), path.c_str()) != 0)
      throw std::runtime_error("cannot replace \"" + path + "\": " + std::strerror(errno));
  } catch (const std::exception& e) {
    // Any failure removes the temporary file and adds the target path to the message.
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    throw std::runtime_error(std::string(e.what()) + " (writing \"" + path + "\")");
  }
}

}  // namespace zolb::platform
