// The stored property set: default omission, conversions on reading, the JSON document and
// its file, refused documents, and saving that never loses the old file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/property_store.h"
#include "support/file_size_limit.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

using host::PropertyStore;
using host::StoreFormatError;
using testing::FileSizeLimit;
namespace fs = std::filesystem;

// The ambient font the stores compare fonts and font names against; only its name and size are
// given.
Font ambient() { return makeFont({"MS Sans Serif", 8.25f}); }

// Wraps ARGB pixels as a bitmap picture of w by h pixels.
Picture picture(std::vector<std::uint32_t> argb, std::int32_t w, std::int32_t h) {
  return makePicture(PictureData::Kind::Bitmap, w, h, std::move(argb));
}

// A folder of its own for each test, removed afterwards.
class TempDir {
 public:
  // The folder name joins the process id and the running test's name, so neither parallel test
  // processes nor different tests share a folder. Anything left over from an earlier run is
  // removed first.
  TempDir() {
    path_ = fs::temp_directory_path() /
            ("zolb-store-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // Removes the folder and everything in it when the test ends, even after a failed check.
  ~TempDir() { fs::remove_all(path_); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Lists plain file names in directory order, which the filesystem does not fix. The tests
  // compare the list only while it holds at most one name.
  std::vector<std::string> names() const {
    std::vector<std::string> list;
    for (const auto& entry : fs::directory_iterator(path_))
      list.push_back(entry.path().filename().string());
    return list;
  }

 private:
  fs::path path_;
};

// Reads in binary mode so the bytes come back unchanged and can be compared exactly with toJson's
// text.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case writes one value against a default into a fresh store and checks whether write left
// the key out. Omission follows the host's comparisons, not the variant types, so a colour can
// equal a Long and a font name can equal the ambient font.
TEST(PropertyStoreWrite, LeavesOutValuesEqualToTheirDefault) {
  const Picture pic = picture({0xFF000000u}, 1, 1);
  struct Case {
    const char* what;
    Variant value, defaultValue;
    bool omitted;
  };
  // In the system colour case, 0x8000000F is 2147483663 unsigned; as a signed 32-bit Long that is
  // 2147483663 - 4294967296 = -2147483633, so the two compare equal.
  const Case cases[] = {
      {"equal Longs", std::int32_t{0}, std::int32_t{0}, true},
      {"different Longs", std::int32_t{1}, std::int32_t{0}, false},
      {"a colour against its Long", Colour{0xE3DFE0}, std::int32_t{0xE3DFE0}, true},
      {"a system colour against its signed Long", Colour{0x8000000Fu},
       std::int32_t{-2147483633}, true},
      {"equal Booleans", Boolean(true), Boolean(true), true},
      {"different Booleans", Boolean(false), Boolean(true), false},
      // A 1 tests as True but is not True (-1), so leaving it out would read back -1.
      {"a Boolean 1 against True", Boolean::fromRaw(1), Boolean(true), false},
      {"a whole Single against a Long", 8.0f, std::int32_t{8}, true},
      {"a fractional Single", 8.25f, std::int32_t{8}, false},
      {"equal texts", "&Button", "&Button", true},
      {"an empty text", "", "&Button", false},
      {"a number as text against a Long", "5", std::int32_t{5}, false},
      {"a font name against the ambient font", "MS Sans Serif", ambient(), true},
      {"another font name against the ambient font", "Tahoma", ambient(), false},
      {"a font with the ambient font's attributes", makeFont({"MS Sans Serif", 8.25f}),
       ambient(), true},
      {"a font differing only in italic", makeFont({"MS Sans Serif", 8.25f, false, true}),
       ambient(), false},
      {"a font differing only in size", makeFont({"MS Sans Serif", 9.75f}), ambient(), false},
      {"no font against the ambient font", Font{}, ambient(), false},
      {"no picture against none", Picture{}, Picture{}, true},
      {"a picture against none", pic, Picture{}, false},
      {"the same picture", pic, pic, true},
  };
  // A new store for each case keeps an earlier case's key from changing the result of the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PropertyStore store("X", ambient());
    store.write("Key", c.value, c.defaultValue);
    EXPECT_EQ(!store.has("Key"), c.omitted);
  }
}

// With an empty default font, write compares against the store's own ambient font, here Tahoma
// 8.25, so both the font and its bare name are left out.
TEST(PropertyStoreWrite, AFontWithNoDefaultFontComparesWithTheAmbientFont) {
  PropertyStore store("X", makeFont({"Tahoma", 8.25f}));
  store.write("Font", makeFont({"Tahoma", 8.25f}), Font{});
  store.write("FontName", "Tahoma", Font{});
  EXPECT_TRUE(store.values().empty());
}

// Rewriting a key keeps its first position, so B stays ahead of C. Writing a key's default
// afterwards removes it entirely, as happens to A.
TEST(PropertyStoreWrite, KeepsTheWritingOrderAndRewritesInPlace) {
  PropertyStore store("X", ambient());
  store.write("B", std::int32_t{1}, std::int32_t{0});
  store.write("A", std::int32_t{2}, std::int32_t{0});
  store.write("C", std::int32_t{3}, std::int32_t{0});
  store.write("B", std::int32_t{4}, std::int32_t{0});
  store.write("A", std::int32_t{0}, std::int32_t{0});  // back to its default: left out
  ASSERT_EQ(store.values().size(), 2u);
  EXPECT_EQ(store.values()[0].first, "B");
  EXPECT_EQ(store.values()[0].second.toLong(), 4);
  EXPECT_EQ(store.values()[1].first, "C");
}

// `font` is a const handle, but the font it points to can still change. The stored name stays
// Tahoma, so write must keep a font of its own.
TEST(PropertyStoreWrite, KeepsAFontAsItWasWhenWritten) {
  PropertyStore store("X", ambient());
  const Font font = makeFont({"Tahoma", 9.75f, true});
  store.write("Font", font, ambient());
  font->name = "Courier";
  EXPECT_EQ(store.read("Font", ambient()).toFont()->name, "Tahoma");
}

// read converts to the default's type. "5" becomes Long 5 and Long 1 becomes a true Boolean. Long
// -1 becomes colour 0xFFFFFFFF, the same 32 bits. Single 2.5 becomes 2 because ties round to even.
// An absent key yields the default itself.
TEST(PropertyStoreRead, ConvertsToTheDefaultsTypeByTheHostsRules) {
  PropertyStore store("X");
  store.set("Text5", "5");
  store.set("Long1", std::int32_t{1});
  store.set("LongNeg", std::int32_t{-1});
  store.set("Single", 2.5f);
  EXPECT_EQ(store.read("Text5", std::int32_t{0}).toLong(), 5);
  EXPECT_EQ(store.read("Long1", Boolean(false)).type(), VarType::Boolean);
  EXPECT_TRUE(store.read("Long1", Boolean(false)).toBoolean());
  EXPECT_EQ(store.read("Long1", "").toText(), "1");
  EXPECT_EQ(store.read("LongNeg", Colour{0}).toColour(), 0xFFFFFFFFu);
  EXPECT_EQ(store.read("Single", std::int32_t{0}).toLong(), 2);  // half to even
  EXPECT_EQ(store.read("Absent", std::int32_t{42}).toLong(), 42);
  EXPECT_EQ(store.read("Absent", "x").toText(), "x");
}

// Each value fails to convert: a text that is not a number, a font read as text, and 3.0e10, which
// is above the largest Long of 2147483647. The error must quote the key.
TEST(PropertyStoreRead, AValueThatCannotBeConvertedNamesItsKey) {
  PropertyStore store("X");
  store.set("BackColor", "blau");
  store.set("Font", makeFont({}));
  store.set("Wert", 3.0e10f);
  for (const auto& [key, defaultValue] : std::vector<std::pair<const char*, Variant>>{
           {"BackColor", std::int32_t{0}}, {"Font", "x"}, {"Wert", std::int32_t{0}}}) {
    SCOPED_TRACE(key);
    try {
      store.read(key, defaultValue);
      ADD_FAILURE() << "converted";
    } catch (const ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + key + "\""), std::string::npos)
          << e.what();
    }
  }
}

// read returns a font of its own, so setting bold on one copy leaves the next read unchanged.
TEST(PropertyStoreRead, HandsOutAFontObjectOfItsOwn) {
  PropertyStore store("X");
  store.set("Font", makeFont({"Tahoma", 9.75f}));
  const Font first = store.read("Font", ambient()).toFont();
  first->bold = true;
  EXPECT_FALSE(store.read("Font", ambient()).toFont()->bold);
}

// One entry per line in writing order. The colour is written as a Long, Boolean False as 0, Single
// 8.25 as a decimal, and the font as an object with all six attributes. An empty store keeps its
// array on the first line.
TEST(PropertyStoreJson, IsWrittenOneValueALineInWritingOrder) {
  PropertyStore store("MarvoltButton3", ambient());
  store.write("ForeColor", Colour{255}, std::int32_t{0});
  store.write("Caption", "&OK", "&Button");
  store.write("Enabled", Boolean(false), Boolean(true));
  store.write("FontSize", 8.25f, 8.0f);
  store.write("Font", makeFont({"Tahoma", 9.75f, true}), ambient());
  EXPECT_EQ(store.toJson(),
            "{\"format\": 1, \"class\": \"MarvoltButton3\", \"values\": [\n"
            "  {\"key\": \"ForeColor\", \"type\": \"Long\", \"value\": 255},\n"
            "  {\"key\": \"Caption\", \"type\": \"String\", \"value\": \"&OK\"},\n"
            "  {\"key\": \"Enabled\", \"type\": \"Boolean\", \"value\": 0},\n"
            "  {\"key\": \"FontSize\", \"type\": \"Single\", \"value\": 8.25},\n"
            "  {\"key\": \"Font\", \"type\": \"Font\", \"value\": {\"name\": \"Tahoma\", "
            "\"size\": 9.75, \"bold\": true, \"italic\": false, \"underline\": false, "
            "\"strikethru\": false}}\n"
            "]}\n");
  EXPECT_EQ(PropertyStore("Empty").toJson(),
            "{\"format\": 1, \"class\": \"Empty\", \"values\": []}\n");
}

// Every kind of value is saved, loaded back and checked, including float extremes, NaN, a Boolean
// of raw 1, no font, no picture and Empty. The file must hold exactly toJson's text.
TEST(PropertyStoreJson, EveryTypeSurvivesAFileRoundTrip) {
  TempDir dir;
  const Picture pic = picture({0xFFFF0000u, 0x8000FF00u, 0x00000000u, 0xFF0000FFu,
                               0xFF123456u, 0x7FABCDEFu},
                              3, 2);
  PropertyStore store("MarvoltCheckbox3", ambient());
  store.set("True", Boolean(true));
  store.set("False", Boolean(false));
  store.set("One", Boolean::fromRaw(1));
  store.set("Long", std::int32_t{-2147483647 - 1});
  store.set("Colour", Colour{0x80000012u});
  store.set("Tenth", 0.1f);
  store.set("Tiny", std::numeric_limits<float>::denorm_min());
  store.set("NaN", std::numeric_limits<float>::quiet_NaN());
  store.set("Infinity", -std::numeric_limits<float>::infinity());
  store.set("Text", "Wert \"zu\" groß\t&&\n");
  store.set("Font", makeFont({"Courier", 9.75f, false, true, true, true}));
  store.set("NoFont", Font{});
  store.set("Picture", pic);
  store.set("NoPicture", Picture{});
  store.set("Empty", Variant{});
  const std::string path = dir.file("set.json");
  store.save(path);

  const PropertyStore back = PropertyStore::load(path, ambient());
  EXPECT_EQ(back.className(), "MarvoltCheckbox3");
  ASSERT_EQ(back.values().size(), store.values().size());
  for (std::size_t i = 0; i < back.values().size(); ++i)
    EXPECT_EQ(back.values()[i].first, store.values()[i].first);
  // Finds a key's value in the loaded store by a linear search. An absent key gives an Empty
  // variant, which fails the checks on any other type.
  const auto value = [&](const char* key) {
    for (const auto& [k, v] : back.values())
      if (k == key) return v;
    return Variant{};
  };
  EXPECT_EQ(value("True").type(), VarType::Boolean);
  // True must come back with its raw value -1, not just as something that tests as true.
  EXPECT_EQ(std::get<Boolean>(value("True").storage()).raw(), -1);
  EXPECT_FALSE(value("False").toBoolean());
  EXPECT_EQ(std::get<Boolean>(value("One").storage()).raw(), 1);  // not made True (-1)
  EXPECT_EQ(value("Long").toLong(), -2147483647 - 1);
  EXPECT_EQ(value("Colour").type(), VarType::Long);  // colours are stored as Longs
  EXPECT_EQ(value("Colour").toColour(), 0x80000012u);
  // The float checks compare exactly, so the JSON text must hold enough digits to read back the
  // same Single.
  EXPECT_EQ(std::get<float>(value("Tenth").storage()), 0.1f);
  EXPECT_EQ(std::get<float>(value("Tiny").storage()), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(std::isnan(std::get<float>(value("NaN").storage())));
  EXPECT_EQ(std::get<float>(value("Infinity").storage()), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(value("Text").toText(), "Wert \"zu\" groß\t&&\n");
  EXPECT_TRUE(value("Font").toFont()->sameAttributes({"Courier", 9.75f, false, true, true, true}));
  EXPECT_EQ(value("NoFont").type(), VarType::Font);
  EXPECT_EQ(value("NoFont").toFont(), nullptr);
  const Picture readBack = value("Picture").toPicture();
  ASSERT_NE(readBack, nullptr);
  EXPECT_EQ(readBack->widthPx, 3);
  EXPECT_EQ(readBack->heightPx, 2);
  EXPECT_EQ(readBack->argb, pic->argb);  // alpha included
  EXPECT_EQ(value("NoPicture").toPicture(), nullptr);
  EXPECT_EQ(value("Empty").type(), VarType::Empty);
  EXPECT_EQ(fileText(path), store.toJson());
}

TEST(PropertyStoreJson, RefusesMalformedDocumentsSayingWhereTheyBroke) {
  const auto doc = [](const std::string& values) {
    return "{\"format\": 1, \"class\": \"X\", \"values\": [" + values + "]}";
  };
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1, column 1"},
      {"{\"format\": 1,\n \"class\": \"X\",,", "line 2, column 15"},
      {"[]", "not a JSON object"},
      {"{\"format\": 2, \"class\": \"X\", \"values\": []}", "format 2 is not supported"},
      {"{\"format\": \"1\", \"class\": \"X\", \"values\": []}", "format \"1\" is not supported"},
      {"{\"class\": \"X\", \"values\": []}", "\"format\" is missing"},
      {"{\"format\": 1, \"values\": []}", "\"class\" is missing"},
      {"{\"format\": 1, \"class\": \"\", \"values\": []}", "the class is empty"},
      {"{\"format\": 1, \"class\": \"X\"}", "\"values\" is missing"},
      {"{\"format\": 1, \"class\": \"X\", \"values\": [], \"extra\": 0}",
       "unknown member \"extra\""},
      {"{\"format\": 1, \"format\": 1, \"class\": \"X\", \"values\": []}",
       "\"format\" is given twice"},
      {doc("{\"key\": \"A\", \"type\": \"Long\", \"value\": 1}, "
           "{\"key\": \"A\", \"type\": \"Long\", \"value\": 2}"),
       "values[1] (key \"A\"): the key is stored twice"},
      {doc("{\"key\": \"A\", \"type\": \"Currency\", \"value\": 1}"),
       "values[0] (key \"A\"): unknown type \"Currency\""},
      {doc("{\"key\": \"A\", \"type\": \"Long\"}"), "values[0] (key \"A\"): the member \"value\""},
      {doc("{\"type\": \"Long\", \"value\": 1}"), "values[0]: the member \"key\" is missing"},
      {doc("{\"key\": \"A\", \"type\": \"Long\", \"value\": 1.5}"), "(key \"A\"): a Long"},
      {doc("{\"key\": \"A\", \"type\": \"Long\", \"value\": \"5\"}"), "(key \"A\"): a Long"},
      {doc("{\"key\": \"A\", \"type\": \"Long\", \"value\": 2147483648}"),
       "(key \"A\"): 2147483648 is beyond the range of a Long"},
      {doc("{\"key\": \"A\", \"type\": \"Boolean\", \"value\": true}"), "(key \"A\"): a Boolean"},
      {doc("{\"key\": \"A\", \"type\": \"Single\", \"value\": 1e39}"),
       "(key \"A\"): 1e+39 is beyond the range of a Single"},
      {doc("{\"key\": \"A\", \"type\": \"Single\", \"value\": \"nan\"}"), "(key \"A\"): a Single"},
      {doc("{\"key\": \"A\", \"type\": \"String\", \"value\": 5}"), "(key \"A\"): a String"},
      {doc("{\"key\": \"A\", \"type\": \"Font\", \"value\": {\"size\": 8}}"),
       "(key \"A\"): the member \"name\" is missing"},
      {doc("{\"key\": \"A\", \"type\": \"Font\", \"value\": {\"name\": \"T\", \"size\": 8, "
           "\"bold\": 1}}"),
       "(key \"A\"): the font's bold is true or false"},
      {doc("{\"key\": \"A\", \"type\": \"Picture\", \"value\": \"iVBOR*==\"}"),
       "(key \"A\"): the picture is not valid base64"},
      {doc("{\"key\": \"A\", \"type\": \"Picture\", \"value\": \"AAAA\"}"),
       "(key \"A\"): the picture is corrupt"},
  };
  for (const auto& [text, where] : cases) {
    SCOPED_TRACE(text);
    try {
      PropertyStore::fromJson(text);
      ADD_FAILURE() << "accepted";
    } catch (const StoreFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
  }
}

// A file that cannot be opened throws HostError, and a file that opens but does not parse throws
// StoreFormatError; both messages name the file.
TEST(PropertyStoreFile, LoadNamesAFileThatCannotBeReadOrParsed) {
  TempDir dir;
  try {
    PropertyStore::load(dir.file("missing.json"));
    ADD_FAILURE() << "loaded";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.json"), std::string::npos) << e.what();
  }
  std::ofstream(dir.file("broken.json")) << "{\"format\": 1";
  try {
    PropertyStore::load(dir.file("broken.json"));
    ADD_FAILURE() << "loaded";
  } catch (const StoreFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
  }
}

// The limit is the old file's size plus 16 bytes, far below what a 4096-character caption needs.
// The failed save must throw and leave the old bytes in place with no other file beside them.
TEST(PropertyStoreFile, AFailedSaveLeavesTheOldFileAndNothingElse) {
  TempDir dir;
  const std::string path = dir.file("button.set");
  PropertyStore small("MarvoltButton3");
  small.set("Caption", "old");
  small.save(path);
  const std::string before = fileText(path);

  PropertyStore large("MarvoltButton3");
  large.set("Caption", std::string(4096, 'x'));
  {
    const FileSizeLimit limit(before.size() + 16);
    EXPECT_THROW(large.save(path), HostError);
  }
  EXPECT_EQ(fileText(path), before);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"button.set"});

  // Without the limit the same save replaces the file.
  large.save(path);
  // Caption is the store's only key, so it is at index 0.
  EXPECT_EQ(PropertyStore::load(path).values()[0].second.toText(), std::string(4096, 'x'));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"button.set"});
}

// Saving to a path under folders that do not exist throws, and the test folder stays empty: no
// folders are created on the way.
TEST(PropertyStoreFile, SavingIntoAMissingFolderFailsAndCreatesNothing) {
  TempDir dir;
  EXPECT_THROW(PropertyStore("X").save(dir.file("no/such/folder.set")), HostError);
  EXPECT_TRUE(dir.names().empty());
}

}  // namespace
}  // namespace zolb::host_test
