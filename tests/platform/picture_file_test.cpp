// Loading picture files and writing PNG files: errors name the file, and a write that fails
// leaves neither a half-written target nor a temporary behind.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "zolb/platform/pictures.h"

namespace zolb::platform {
namespace {

namespace fs = std::filesystem;

class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zolb-pictures-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

TEST_F(PictureFiles, WrittenPngLoadsBackOpaque) {
  Image img(3, 2, 0xFF102030u);
  img.row(1)[2] = 0xFFFFFFFFu;
  const std::string path = (dir_ / "out.png").string();
  writePng(img, path);
  const Picture p = loadPicture(path);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->widthPx, 3);
  EXPECT_EQ(p->heightPx, 2);
  EXPECT_EQ(p->argb, (std::vector<std::uint32_t>{0xFF102030u, 0xFF102030u, 0xFF102030u,
                                                 0xFF102030u, 0xFF102030u, 0xFFFFFFFFu}));
  // Writing again replaces the file; nothing else is left in the folder.
  writePng(Image(1, 1, 0xFF000000u), path);
  EXPECT_EQ(loadPicture(path)->widthPx, 1);
  EXPECT_EQ(entries(), std::vector<std::string>{"out.png"});
}

TEST_F(PictureFiles, FailedWritesLeaveNothingBehind) {
  // The target is a folder: the rename fails after the data was written.
  fs::create_directory(dir_ / "taken");
  EXPECT_THROW(writePng(Image(2, 2), (dir_ / "taken").string()), std::runtime_error);
  EXPECT_EQ(entries(), std::vector<std::string>{"taken"});
  // The folder does not exist.
  EXPECT_THROW(writePng(Image(2, 2), (dir_ / "missing" / "x.png").string()), std::runtime_error);
  // An image without pixels cannot be a PNG.
  EXPECT_THROW(writePng(Image(), (dir_ / "empty.png").string()), std::runtime_error);
  EXPECT_EQ(entries(), std::vector<std::string>{"taken"});
}

TEST_F(PictureFiles, LoadErrorsNameTheProblem) {
  try {
    loadPicture((dir_ / "nope.png").string());
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("nope.png"), std::string::npos);
  }
  EXPECT_THROW(loadPicture(dir_.string()), std::runtime_error);
  std::ofstream(dir_ / "text.bmp") << "not a bitmap";
  EXPECT_THROW(loadPicture((dir_ / "text.bmp").string()), PictureFormatError);
}

}  // namespace
}  // namespace zolb::platform
