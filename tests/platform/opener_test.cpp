// Which addresses may be opened, and that opening starts the opener with the address as its
// one argument. A stand-in opener on PATH takes the place of the desktop's, so no browser is
// ever started.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "zolb/platform/opener.h"

namespace zolb::platform {
namespace {

TEST(Opener, AddressRules) {
  struct Case {
    std::string address;
    bool openable;
  };
  const Case cases[] = {
      {"http://www.example.com/", true},
      {"https://example.com/a?b=c&d=e", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"mailto:someone@example.com", true},
      {"news:comp.lang.basic", true},
      {"http://example.com/with space; $(rm -rf ~)", true},  // no shell ever sees it
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"www.example.com", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"-http://example.com", false},
      {"http:", false},
      {"", false},
      {"http://example.com/\n--version", false},
      {std::string("http://example.com/\0x", 20), false},
      {"http://example.com/\x7F", false},
      {"http://example.com/\t", false},
      // C1 controls (U+0080 to U+009F) are refused like C0 ones; the characters beside them
      // and other UTF-8 text pass.
      {"http://example.com/\xC2\x80", false},
      {"http://example.com/\xC2\x85--version", false},
      {"http://example.com/\xC2\x9F", false},
      {"http://example.com/\xC2\xA0", true},
      {"https://b\xC3\xBC" "cher.example/caf\xC3\xA9", true},
      {"https://\xE4\xBE\x8B\xE3\x81\x88.jp/\xF0\x9F\x98\x80", true},
      // Malformed UTF-8: overlong forms (here of a line feed and of U+0085), a truncated
      // sequence, a stray continuation byte, a surrogate, beyond U+10FFFF, bytes never used.
      // U+FFFD itself stands for malformed input and is refused as well.
      {"http://example.com/\xC0\x8A", false},
      {"http://example.com/\xE0\x82\x85", false},
      {"http://example.com/\xC2", false},
      {"http://example.com/\xE2\x82", false},
      {"http://example.com/\x80", false},
      {"http://example.com/\xED\xA0\x80", false},
      {"http://example.com/\xF4\x90\x80\x80", false},
      {"http://example.com/\xFE\xFF", false},
      {"http://example.com/\xEF\xBF\xBD", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.openable) << c.address;
}

// Puts a directory first on PATH for the life of the object.
class PathOverride {
 public:
  explicit PathOverride(const std::string& dir) {
    const char* old = std::getenv("PATH");
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("PATH", dir.c_str(), 1);
  }
  ~PathOverride() {
    if (had_) ::setenv("PATH", old_.c_str(), 1);
    else ::unsetenv("PATH");
  }

 private:
  bool had_ = false;
  std::string old_;
};

class OpenerSpawn : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zolb-opener-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

TEST_F(OpenerSpawn, StartsTheOpenerWithTheAddressAsItsOnlyArgument) {
  const auto record = dir_ / "args";
  const auto done = dir_ / "done";
  {
    std::ofstream script(dir_ / "xdg-open");
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << "'\n"
           << "echo should-not-show\n: > '" << done.string() << "'\n";
  }
  std::filesystem::permissions(dir_ / "xdg-open", std::filesystem::perms::owner_all);
  PathOverride path(dir_.string() + ":/usr/bin:/bin");
  const std::string address = "https://example.com/a b;$(touch x)";
  ASSERT_TRUE(openAddress(address));
  // The opener runs on its own; wait until it has finished writing (bounded, not timed).
  for (int i = 0; i < 2000 && !std::filesystem::exists(done); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(std::filesystem::exists(done));
  std::ifstream in(record);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1|" + address + "|");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "x"));
}

TEST_F(OpenerSpawn, ReportsRefusedAddressesAndAMissingOpener) {
  PathOverride path(dir_.string());  // no xdg-open there
  EXPECT_FALSE(openAddress("https://example.com"));
  EXPECT_FALSE(openAddress("-https://example.com"));
  EXPECT_FALSE(openAddress("file:///"));
}

}  // namespace
}  // namespace zolb::platform
