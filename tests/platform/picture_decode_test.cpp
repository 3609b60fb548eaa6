// Decoding pictures: PNG with alpha, the bitmap depths and layouts, icons with masks, and
// refusal of metafiles, unknown, corrupt, truncated and oversized data.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

#include "zolb/platform/pictures.h"

namespace zolb::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readFixture(const char* name) {
  std::ifstream f(std::string(ZOLB_TEST_DATA) + "/pictures/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), {});
}

// Little-endian building blocks for bitmap and icon files.
struct Writer {
  Bytes b;
  Writer& u8(unsigned v) { b.push_back(static_cast<std::uint8_t>(v)); return *this; }
  Writer& u16(unsigned v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
  Writer& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
  Writer& bytes(const Bytes& v) { b.insert(b.end(), v.begin(), v.end()); return *this; }
};

// An information header (40 bytes) for a DIB.
Bytes infoHeader(std::int32_t w, std::int32_t h, unsigned bpp, std::uint32_t compression = 0,
                 std::uint32_t coloursUsed = 0) {
  return Writer{}.u32(40).u32(w).u32(h).u16(1).u16(bpp).u32(compression).u32(0).u32(2835)
      .u32(2835).u32(coloursUsed).u32(0).b;
}

// A bitmap file: file header, DIB header, extra (palette or masks), rows as given.
Bytes bmpFile(const Bytes& dibHeader, const Bytes& extra, const Bytes& rows) {
  const std::uint32_t offset = 14 + static_cast<std::uint32_t>(dibHeader.size() + extra.size());
  return Writer{}.u8('B').u8('M').u32(offset + static_cast<std::uint32_t>(rows.size())).u32(0)
      .u32(offset).bytes(dibHeader).bytes(extra).bytes(rows).b;
}

struct IconImage {
  unsigned w, h, depth;
  Bytes data;
};
Bytes icoFile(const std::vector<IconImage>& images) {
  Writer w;
  w.u16(0).u16(1).u16(static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const IconImage& im : images) {
    w.u8(im.w & 0xFF).u8(im.h & 0xFF).u8(0).u8(0).u16(1).u16(im.depth)
        .u32(static_cast<std::uint32_t>(im.data.size())).u32(offset);
    offset += static_cast<std::uint32_t>(im.data.size());
  }
  for (const IconImage& im : images) w.bytes(im.data);
  return w.b;
}

// PNG building blocks: chunks with their checksums, and files of a header, a palette where the
// colour type needs one, the given image data chunks and the end chunk.
void setBigEndian(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
}

Bytes pngChunk(std::string_view type, const Bytes& data) {
  Bytes c(12 + data.size());
  setBigEndian(c, 0, static_cast<std::uint32_t>(data.size()));
  std::copy(type.begin(), type.end(), c.begin() + 4);
  std::copy(data.begin(), data.end(), c.begin() + 8);
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 4; i < 8 + data.size(); ++i) {
    crc ^= c[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  setBigEndian(c, 8 + data.size(), crc ^ 0xFFFFFFFFu);
  return c;
}

const Bytes kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

struct PngHeader {
  std::uint32_t w, h;
  std::uint8_t depth, colourType, interlace;
};

Bytes pngFile(const PngHeader& header, const std::vector<Bytes>& imageData) {
  Bytes fields = {0, 0, 0, 0, 0, 0, 0, 0, header.depth, header.colourType, 0, 0, header.interlace};
  setBigEndian(fields, 0, header.w);
  setBigEndian(fields, 4, header.h);
  Writer f{kPngSignature};
  f.bytes(pngChunk("IHDR", fields));
  if (header.colourType == 3) f.bytes(pngChunk("PLTE", {0, 0, 0}));
  for (const Bytes& data : imageData) f.bytes(pngChunk("IDAT", data));
  return f.bytes(pngChunk("IEND", {})).b;
}

// The same PNG with its image data cut into chunks of at most `piece` bytes each.
Bytes withImageDataSplit(const Bytes& png, std::size_t piece) {
  Writer head{kPngSignature}, tail;
  Bytes data;
  for (std::size_t at = kPngSignature.size(); at + 12 <= png.size();) {
    const std::size_t length = (std::size_t{png[at]} << 24) | (std::size_t{png[at + 1]} << 16) |
                               (std::size_t{png[at + 2]} << 8) | png[at + 3];
    const std::string_view type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    const Bytes chunk(png.begin() + static_cast<std::ptrdiff_t>(at),
                      png.begin() + static_cast<std::ptrdiff_t>(at + 12 + length));
    if (type == "IDAT")
      data.insert(data.end(), chunk.begin() + 8, chunk.end() - 4);
    else
      (data.empty() ? head : tail).bytes(chunk);
    at += 12 + length;
  }
  for (std::size_t at = 0; at < data.size(); at += piece)
    head.bytes(pngChunk("IDAT", Bytes(data.begin() + static_cast<std::ptrdiff_t>(at),
                                      data.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(at + piece, data.size())))));
  return head.bytes(tail.b).b;
}

Picture decode(const Bytes& data) { return decodePicture(data); }

TEST(PictureDecode, PngKeepsItsAlpha) {
  const Picture p = decode(readFixture("rgba2x2.png"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, PictureData::Kind::Bitmap);
  EXPECT_EQ(p->widthPx, 2);
  EXPECT_EQ(p->heightPx, 2);
  EXPECT_EQ(p->widthHimetric, 53);  // 2 * 2540 / 96 = 52.9
  EXPECT_EQ(p->argb, (std::vector<std::uint32_t>{0xFFFF0000u, 0x8000FF00u, 0x000000FFu,
                                                 0x40FFFFFFu}));
  // An indexed PNG with a transparency chunk expands to straight ARGB.
  const Picture indexed = decode(readFixture("indexed3x2.png"));
  EXPECT_EQ(indexed->argb, (std::vector<std::uint32_t>{0xFF0A141Eu, 0x0028323Cu, 0xFF46505Au,
                                                       0xFF46505Au, 0x0028323Cu, 0xFF0A141Eu}));
}

TEST(PictureDecode, PngEncodingRoundTripsAlpha) {
  const Picture p = makePicture(PictureData::Kind::Bitmap, 3, 1,
                                {0x00000000u, 0x7F123456u, 0xFFABCDEFu});
  const Picture back = decode(encodePng(*p));
  EXPECT_EQ(back->argb, p->argb);
  EXPECT_EQ(back->widthPx, 3);
  PictureData empty;
  EXPECT_THROW(encodePng(empty), std::runtime_error);
}

struct BmpCase {
  const char* name;
  Bytes file;
  std::int32_t w, h;
  std::vector<std::uint32_t> argb;
};

class BmpDecode : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpDecode, Pixels) {
  const BmpCase& c = GetParam();
  const Picture p = decode(c.file);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, PictureData::Kind::Bitmap);
  EXPECT_EQ(p->widthPx, c.w);
  EXPECT_EQ(p->heightPx, c.h);
  EXPECT_EQ(p->argb, c.argb);
}

const Bytes kPalette2 = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};        // black, white
const Bytes kPalette3 = {0x30, 0x20, 0x10, 0, 0x60, 0x50, 0x40, 0,  // three entries
                         0x90, 0x80, 0x70, 0};

INSTANTIATE_TEST_SUITE_P(
    Depths, BmpDecode,
    ::testing::Values(
        // 3 x 2, 1 bit, bottom-up: rows padded to 4 bytes. Bottom row 101, top row 010.
        BmpCase{"OneBit",
                bmpFile(infoHeader(3, 2, 1), kPalette2, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}), 3, 2,
                {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu}},
        // 4 bit with three colours used; index 15 lies beyond the palette and is black.
        BmpCase{"FourBit",
                bmpFile(infoHeader(3, 1, 4, 0, 3), kPalette3, {0x01, 0x2F, 0, 0}), 3, 1,
                {0xFF102030u, 0xFF405060u, 0xFF708090u}},
        BmpCase{"FourBitBeyondPalette",
                bmpFile(infoHeader(2, 1, 4, 0, 3), kPalette3, {0xF1, 0, 0, 0}), 2, 1,
                {0xFF000000u, 0xFF405060u}},
        BmpCase{"EightBitTopDown",
                bmpFile(infoHeader(2, -2, 8, 0, 3), kPalette3, {0, 1, 0, 0, 2, 2, 0, 0}), 2, 2,
                {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFF708090u}},
        // 24 bit, width 3 (9 bytes + 3 padding), bottom-up.
        BmpCase{"TwentyFourBit",
                bmpFile(infoHeader(3, 2, 24), {},
                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                         0, 0, 0}),
                3, 2, {0xFF0C0B0Au, 0xFF0F0E0Du, 0xFF121110u, 0xFF030201u, 0xFF060504u,
                       0xFF090807u}},
        // 32 bit: the fourth byte is not alpha in a bitmap file, which is opaque.
        BmpCase{"ThirtyTwoBit", bmpFile(infoHeader(1, 1, 32), {}, {0x11, 0x22, 0x33, 0x00}), 1,
                1, {0xFF332211u}},
        // 16 bit 5-5-5 by default: 0x7FFF white, 0x001F blue, scaled to 8 bits.
        BmpCase{"SixteenBit", bmpFile(infoHeader(2, 1, 16), {}, {0xFF, 0x7F, 0x1F, 0x00}), 2, 1,
                {0xFFFFFFFFu, 0xFF0000FFu}},
        // 16 bit 5-6-5 through colour masks after the header: 0x07E0 is full green.
        BmpCase{"SixteenBitMasks",
                bmpFile(infoHeader(1, 1, 16, 3), Writer{}.u32(0xF800).u32(0x07E0).u32(0x001F).b,
                        {0xE0, 0x07, 0, 0}),
                1, 1, {0xFF00FF00u}},
        // 32 bit with masks in an unusual order (blue in the top byte) and an all-bits mask
        // for red, which must not overflow while scaling.
        BmpCase{"ThirtyTwoBitMasks",
                bmpFile(infoHeader(1, 1, 32, 3),
                        Writer{}.u32(0xFFFFFFFFu).u32(0x00FF0000u).u32(0xFF000000u).b,
                        {0, 0, 0x80, 0x40}),
                1, 1, {0xFF408040u}},
        // Run-length compressed: a run, a literal run padded to 16 bits, row and bitmap ends.
        BmpCase{"Rle8",
                bmpFile(infoHeader(3, 2, 8, 1, 3), kPalette3,
                        {2, 1, 1, 2, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1}),
                3, 2, {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFF405060u, 0xFF405060u,
                       0xFF708090u}},
        // A move right and up leaves the skipped pixels at palette index 0.
        BmpCase{"Rle8Delta",
                bmpFile(infoHeader(3, 2, 8, 1, 3), kPalette3, {0, 2, 1, 1, 1, 2, 0, 1}), 3, 2,
                {0xFF102030u, 0xFF708090u, 0xFF102030u, 0xFF102030u, 0xFF102030u,
                 0xFF102030u}},
        // An index beyond the palette is black in runs too.
        BmpCase{"Rle8BeyondPalette",
                bmpFile(infoHeader(2, 1, 8, 1, 3), kPalette3, {1, 7, 1, 2, 0, 1}), 2, 1,
                {0xFF000000u, 0xFF708090u}},
        // 4-bit runs alternate the two nibbles of their byte, literal runs too.
        BmpCase{"Rle4", bmpFile(infoHeader(3, 1, 4, 2, 3), kPalette3, {3, 0x12, 0, 1}), 3, 1,
                {0xFF405060u, 0xFF708090u, 0xFF405060u}},
        BmpCase{"Rle4Literal",
                bmpFile(infoHeader(3, 1, 4, 2, 3), kPalette3, {0, 3, 0x21, 0x00, 0, 1}), 3, 1,
                {0xFF708090u, 0xFF405060u, 0xFF102030u}},
        // The old core header: 16-bit sizes and three-byte palette entries.
        BmpCase{"CoreHeader",
                bmpFile(Writer{}.u32(12).u16(2).u16(1).u16(1).u16(1).b, {0, 0, 0xFF, 0xFF, 0, 0},
                        {0x40, 0, 0, 0}),
                2, 1, {0xFFFF0000u, 0xFF0000FFu}}),
    [](const auto& info) { return std::string(info.param.name); });

// An icon image as a DIB: 24-bit rows (w x h), then the AND mask rows.
Bytes iconDib24(std::int32_t w, std::int32_t h, const Bytes& rows, const Bytes& mask) {
  return Writer{}.bytes(infoHeader(w, h * 2, 24)).bytes(rows).bytes(mask).b;
}

TEST(PictureDecode, IconMaskBecomesAlpha) {
  // 2 x 2, bottom-up. Mask rows (bottom first): 10, 01 -> transparent bottom-left, top-right.
  const Bytes rows = {1, 1, 1, 2, 2, 2, 0, 0, 3, 3, 3, 4, 4, 4, 0, 0};
  const Bytes mask = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
  const Picture p = decode(icoFile({{2, 2, 24, iconDib24(2, 2, rows, mask)}}));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, PictureData::Kind::Icon);
  EXPECT_EQ(p->argb, (std::vector<std::uint32_t>{0xFF030303u, 0x00040404u, 0x00010101u,
                                                 0xFF020202u}));
}

TEST(PictureDecode, IconTakesTheLargestImageAndReadsPngInside) {
  const Bytes small = iconDib24(1, 1, {9, 9, 9, 0}, {0, 0, 0, 0});
  const Bytes png = encodePng(*makePicture(PictureData::Kind::Bitmap, 2, 2,
                                           {0x80102030u, 0xFF000000u, 0u, 0xFFFFFFFFu}));
  const Picture p = decode(icoFile({{1, 1, 24, small}, {2, 2, 32, png}, {1, 1, 32, small}}));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->kind, PictureData::Kind::Icon);
  EXPECT_EQ(p->widthPx, 2);
  EXPECT_EQ(p->argb[0], 0x80102030u);
}

TEST(PictureDecode, ThirtyTwoBitIconKeepsItsAlphaUnderTheMask) {
  // 2 x 1: alpha 0x80 and 0xFF; the mask clears the second pixel.
  const Bytes dib = Writer{}.bytes(infoHeader(2, 2, 32)).bytes({1, 2, 3, 0x80, 4, 5, 6, 0xFF})
                        .bytes({0x40, 0, 0, 0}).b;
  const Picture p = decode(icoFile({{2, 1, 32, dib}}));
  EXPECT_EQ(p->argb, (std::vector<std::uint32_t>{0x80030201u, 0x00060504u}));
}

void expectFormatError(const Bytes& data, const char* message) {
  try {
    decode(data);
    ADD_FAILURE() << "decoded";
  } catch (const PictureFormatError& e) {
    if (message != nullptr) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(PictureDecode, RefusesMetafilesAndOtherFormats) {
  Bytes emf(44, 0);
  emf[0] = 1;
  emf[40] = ' ';
  emf[41] = 'E';
  emf[42] = 'M';
  emf[43] = 'F';
  for (const Bytes& meta : {Bytes{0xD7, 0xCD, 0xC6, 0x9A, 0, 0}, Bytes{1, 0, 9, 0, 0, 3, 0, 0},
                            Bytes{2, 0, 9, 0, 0, 3}, emf})
    expectFormatError(meta, "metafiles are not supported");
  expectFormatError({0xFF, 0xD8, 0xFF, 0xE0}, "JPEG pictures are not supported");
  expectFormatError({'G', 'I', 'F', '8', '9', 'a'}, "GIF pictures are not supported");
  expectFormatError({}, nullptr);
  expectFormatError({'h', 'e', 'l', 'l', 'o'}, nullptr);
}

TEST(PictureDecode, RefusesCorruptHeaders) {
  const Bytes rows = {0, 0, 0, 0};
  const Bytes cases[] = {
      bmpFile(infoHeader(0, 1, 24), {}, rows),                // no width
      bmpFile(infoHeader(-1, 1, 24), {}, rows),               // negative width
      bmpFile(infoHeader(1, 0, 24), {}, rows),                // no height
      bmpFile(infoHeader(1, 1, 7), {}, rows),                 // no such depth
      bmpFile(infoHeader(1, 1, 4, 1), {}, rows),              // 8-bit runs on 4 bits
      bmpFile(infoHeader(1, -1, 8, 1), {}, rows),             // runs top-down
      bmpFile(infoHeader(1, 1, 8, 1), kPalette3, {1, 0}),     // runs without an end
      bmpFile(infoHeader(1, 1, 24, 3), {}, rows),             // masks on 24 bits
      bmpFile(infoHeader(1, 1, 8, 0, 0xFFFFFFFFu), {}, rows), // absurd palette
      bmpFile(Writer{}.u32(20).u32(1).u32(1).b, {}, rows),    // unknown header size
      Writer{}.u8('B').u8('M').u32(0).u32(0).u32(3).bytes(infoHeader(1, 1, 24)).b,  // offset 3
      icoFile({}),                                            // no images
  };
  for (const Bytes& c : cases) expectFormatError(c, nullptr);
}

TEST(PictureDecode, RefusesOversizedPicturesBeforeAllocating) {
  // Headers claiming huge sizes with almost no data behind them.
  EXPECT_THROW(decode(bmpFile(infoHeader(100000, 100000, 24), {}, {0, 0, 0, 0})), SizeLimitError);
  EXPECT_THROW(decode(bmpFile(infoHeader(kMaxSide + 1, 1, 24), {}, {0, 0, 0, 0})), SizeLimitError);
  EXPECT_THROW(decode(bmpFile(infoHeader(1, INT32_MIN, 24), {}, {0, 0, 0, 0})), SizeLimitError);
  // A PNG whose header says 20000 x 20000.
  const Bytes png = pngFile({20000, 20000, 8, 6, 0}, {{}});
  EXPECT_THROW(decode(png), SizeLimitError);
}

// The message a PNG gets whose image data is too short for what its header declares.
std::string shortPngMessage(std::size_t present, const PngHeader& h, std::uint64_t raw) {
  return "the PNG's " + std::to_string(present) + " bytes of image data cannot hold its " +
         std::to_string(h.w) + " x " + std::to_string(h.h) + " pixels (" + std::to_string(raw) +
         " bytes once inflated)";
}

std::string formatErrorOf(const Bytes& data) {
  try {
    decode(data);
  } catch (const PictureFormatError& e) {
    return e.what();
  }
  return "decoded";
}

TEST(PictureDecode, PngImageDataMustBeAbleToHoldItsPixels) {
  // What each layout inflates to: rows of a filter byte and whole bytes of pixels, an
  // interlaced picture's seven reduced images each with their own rows. A header declaring the
  // largest picture over too little image data is refused before its 256 MiB are allocated.
  struct Case {
    const char* name;
    PngHeader header;
    std::uint64_t raw;
  };
  const Case cases[] = {
      {"rgba", {16384, 4096, 8, 6, 0}, 4096 * (1 + 16384 * 4)},
      // Passes of 2048 x 512 (twice), 4096 x 512, 4096 x 1024, 8192 x 1024, 8192 x 2048 and
      // 16384 x 2048.
      {"interlaced rgba", {16384, 4096, 8, 6, 1},
       2 * 512 * (1 + 2048 * 4) + 512 * (1 + 4096 * 4) + 1024 * (1 + 4096 * 4) +
           1024 * (1 + 8192 * 4) + 2048 * (1 + 8192 * 4) + 2048 * (1 + 16384 * 4)},
      {"grey 1 bit", {300, 200, 1, 0, 0}, 200 * (1 + 38)},
      {"rgb 16 bits", {10, 3, 16, 2, 0}, 3 * (1 + 60)},
      {"palette 4 bits", {5, 1, 4, 3, 0}, 1 * (1 + 3)},
      {"grey and alpha", {3, 3, 8, 4, 0}, 3 * (1 + 6)},
      // 3 x 3 interlaced: passes 1, 4, 5, 6 and 7 hold 1 x 1, 1 x 1, 2 x 1, 1 x 2 and 3 x 1.
      {"interlaced grey", {3, 3, 8, 0, 1}, 2 + 2 + 3 + 2 * 2 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatErrorOf(pngFile(c.header, {{}})), shortPngMessage(0, c.header, c.raw));
    // Deflate expands at most 1032 times: one byte less than that needs is refused, and the
    // chunks' data adds up. With enough bytes, what fails is the data itself.
    const std::size_t least = (c.raw + 1031) / 1032;
    if (least > 1) {
      const Bytes half(least / 2, 0), rest(least - 1 - least / 2, 0);
      EXPECT_EQ(formatErrorOf(pngFile(c.header, {half, rest})),
                shortPngMessage(least - 1, c.header, c.raw));
    }
    // Only for small pictures, as libpng then allocates the pixels before it fails.
    if (c.raw < 1000000) {
      EXPECT_EQ(formatErrorOf(pngFile(c.header, {Bytes(least, 0)})).find("cannot hold"),
                std::string::npos);
    }
  }
}

TEST(PictureDecode, PngImageDataCountsOverAllItsChunks) {
  // One colour compresses several hundredfold; cut into chunks of 16 bytes, none of which could
  // hold the picture alone, the image data counts whole and decodes exactly.
  const Picture flat = makePicture(PictureData::Kind::Bitmap, 512, 512,
                                   std::vector<std::uint32_t>(512 * 512, 0xFF336699u));
  const Bytes png = encodePng(*flat);
  const Bytes split = withImageDataSplit(png, 16);
  ASSERT_GT(split.size(), png.size());
  EXPECT_EQ(decode(split)->argb, flat->argb);
}

TEST(PictureDecode, BitmapRowsMustBeInTheFile) {
  expectFormatError(bmpFile(infoHeader(16384, 4096, 24), {}, {0, 0, 0, 0}),
                    "the bitmap's pixel rows need 201326592 bytes but the data holds 4");
  // 2 x 2 at 24 bits: 16 bytes of rows, then 8 bytes of mask of which 3 are there.
  expectFormatError(icoFile({{2, 2, 24, iconDib24(2, 2, Bytes(16, 7), {0, 0, 0})}}),
                    "the icon's mask rows need 8 bytes but the data holds 3");
}

TEST(PictureDecode, RunLengthDataMustReachItsRows) {
  // An end-of-bitmap mark alone under the largest picture, at both depths.
  expectFormatError(bmpFile(infoHeader(16384, 4096, 8, 1, 2), kPalette2, {0, 1}),
                    "the bitmap's 2 bytes of run-length data cannot reach its 4096 rows");
  expectFormatError(bmpFile(infoHeader(16384, 4096, 4, 2, 2), kPalette2, {0, 1}),
                    "the bitmap's 2 bytes of run-length data cannot reach its 4096 rows");
  // A move reaches 255 rows in four bytes, so a picture that tall over eight bytes is sound:
  // the move, one white pixel, the end of the bitmap leaving the rest at index 0.
  const Bytes codes = {0, 2, 1, 255, 1, 1, 0, 1};
  const Picture tall = decode(bmpFile(infoHeader(2, 256, 8, 1, 2), kPalette2, codes));
  ASSERT_TRUE(tall);
  std::vector<std::uint32_t> expected(2 * 256, 0xFF000000u);
  expected[1] = 0xFFFFFFFFu;
  EXPECT_EQ(tall->argb, expected);
  expectFormatError(bmpFile(infoHeader(2, 600, 8, 1, 2), kPalette2, codes),
                    "the bitmap's 8 bytes of run-length data cannot reach its 600 rows");
  // Codes long enough to reach every row of the largest picture, but ending on row 4080
  // without an end mark: truncated data, refused before the picture's pixels are allocated.
  Bytes moves;
  for (int i = 0; i < 16; ++i) moves.insert(moves.end(), {0, 2, 0, 255});
  moves.insert(moves.end(), {1, 1, 1, 1});
  expectFormatError(bmpFile(infoHeader(16384, 4096, 8, 1, 2), kPalette2, moves),
                    "the picture data is truncated");
}

// Every valid fixture cut short is refused unless what is left still holds every pixel (a PNG
// without its end chunk), and no change of any byte crashes.
TEST(PictureDecode, TruncatedAndDamagedDataNeverCrashes) {
  const Bytes mask = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
  const std::vector<Bytes> fixtures = {
      readFixture("rgba2x2.png"),
      readFixture("indexed3x2.png"),
      bmpFile(infoHeader(3, 2, 1), kPalette2, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
      bmpFile(infoHeader(2, 1, 16, 3), Writer{}.u32(0xF800).u32(0x07E0).u32(0x001F).b,
              {0xE0, 0x07, 0, 0}),
      icoFile({{2, 2, 24, iconDib24(2, 2, Bytes(16, 7), mask)}}),
      bmpFile(infoHeader(3, 2, 8, 1, 3), kPalette3, {2, 1, 1, 2, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1}),
  };
  std::mt19937 random(12345);
  for (const Bytes& f : fixtures) {
    const Picture whole = decode(f);
    for (std::size_t n = 0; n < f.size(); ++n) {
      const Bytes cut(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n));
      try {
        EXPECT_EQ(decode(cut)->argb, whole->argb) << n << " of " << f.size();
      } catch (const PictureFormatError&) {
      }
    }
    for (int round = 0; round < 300; ++round) {
      Bytes damaged = f;
      damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
      try {
        decode(damaged);
      } catch (const PictureFormatError&) {
      } catch (const SizeLimitError&) {
      }
    }
  }
}

}  // namespace
}  // namespace zolb::platform
