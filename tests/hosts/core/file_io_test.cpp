// Replacing files: the permission bits of the file replaced are kept, symbolic links are written
// through, and several files are put in place all together or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

namespace fs = std::filesystem;
using host::StagedFile;
using Names = std::vector<std::string>;

// Gives each test its own scratch folder: mkdtemp creates a uniquely named folder by filling in
// the XXXXXX, and the destructor removes the folder with everything in it.
class FileReplacing : public ::testing::Test {
 protected:
  FileReplacing() {
    std::string pattern = (fs::temp_directory_path() / "zolb-file-io-XXXXXX").string();
    // mkdtemp writes the chosen name into the buffer it is given, so the string's own data is
    // passed.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    dir_ = pattern;
  }
  ~FileReplacing() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  }
  // Uses lstat, so a symbolic link reports its own type and not its target's, which lets tests
  // check that links stay links. The zeroed stat gives 0 for a missing name.
  mode_t mode(const std::string& name) const {
    struct stat st {};
    ::lstat(path(name).c_str(), &st);
    return st.st_mode;
  }
  // Lists only the top level of the scratch folder, sorted so comparisons with literal lists do
  // not depend on iteration order.
  Names files() const {
    Names names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path dir_;
};

TEST_F(FileReplacing, KeepsThePermissionBitsOfTheFileReplaced) {
  write("private.json", "old");
  fs::permissions(path("private.json"), fs::perms::owner_read | fs::perms::owner_write);
  host::writeFileAtomically(path("private.json"), "new");
  EXPECT_EQ(read("private.json"), "new");
  EXPECT_EQ(mode("private.json") & 07777, 0600u);

  // The expected 0640 shows that a new file follows the process umask. The old mask is restored at
  // once so nothing else runs under 027.
  const mode_t oldMask = ::umask(027);
  host::writeFileAtomically(path("fresh.json"), "new");
  ::umask(oldMask);
  EXPECT_EQ(mode("fresh.json") & 07777, 0640u);
}

struct LinkCase {
  const char* label;
  // The first link is the one written through, and later entries continue the chain.
  std::vector<std::pair<std::string, std::string>> links;  // name, what it points to
  bool targetExists;
};

class WritingThroughLinks : public FileReplacing,
                            public ::testing::WithParamInterface<LinkCase> {};

TEST_P(WritingThroughLinks, ReplacesTheFileAtTheEndOfTheChainAndKeepsTheLinks) {
  // The target sits in a subfolder, so the check at the end can see that nothing else was left
  // beside it.
  ASSERT_EQ(::mkdir(path("sub").c_str(), 0777), 0);
  if (GetParam().targetExists) {
    write("sub/target.json", "old");
    fs::permissions(path("sub/target.json"), fs::perms::owner_read | fs::perms::owner_write);
  }
  for (const auto& [name, to] : GetParam().links) {
    // A leading "/" becomes an absolute path in the scratch folder. Any other target stays
    // relative and resolves against the link's own folder.
    const std::string pointsTo = to.starts_with("/") ? path(to.substr(1)) : to;
    ASSERT_EQ(::symlink(pointsTo.c_str(), path(name).c_str()), 0);
  }
  // The top-level listing must be the same after writing, so no link was replaced by a file and no
  // temporary name was left.
  const Names before = files();

  host::writeFileAtomically(path(GetParam().links.front().first), "new");
  EXPECT_EQ(read("sub/target.json"), "new");
  if (GetParam().targetExists) {
    EXPECT_EQ(mode("sub/target.json") & 07777, 0600u);
  }
  for (const auto& link : GetParam().links) EXPECT_TRUE(S_ISLNK(mode(link.first))) << link.first;
  EXPECT_EQ(files(), before);
  // In the dangling case the write creates target.json. Either way it must be the only entry in
  // the subfolder.
  EXPECT_EQ(fs::directory_iterator(path("sub"))->path().filename(), "target.json");
  EXPECT_EQ(std::distance(fs::directory_iterator(path("sub")), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WritingThroughLinks,
    ::testing::Values(
        LinkCase{"RelativeLink", {{"link.json", "sub/target.json"}}, true},
        // "/name" stands for the absolute path of name in the scratch folder.
        LinkCase{"ChainOfRelativeAndAbsoluteLinks",
                 {{"first.json", "second.json"}, {"second.json", "/sub/target.json"}},
                 true},
        LinkCase{"DanglingLink", {{"link.json", "sub/target.json"}}, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Two links pointing at each other never reach a file. The write must throw and leave just the two
// links.
TEST_F(FileReplacing, RefusesALoopOfLinksWithoutWritingAnything) {
  ASSERT_EQ(::symlink("b", path("a").c_str()), 0);
  ASSERT_EQ(::symlink("a", path("b").c_str()), 0);
  EXPECT_THROW(host::writeFileAtomically(path("a"), "new"), HostError);
  EXPECT_EQ(files(), (Names{"a", "b"}));
}

// A folder and a named pipe are refused as targets. first.json is staged ahead of each yet must
// still read "old", so every target is checked before any file is put in place. The error names
// the refused path.
TEST_F(FileReplacing, RefusesATargetThatIsNoRegularFileBeforeReplacingAny) {
  write("first.json", "old");
  ASSERT_EQ(::mkdir(path("out.png").c_str(), 0777), 0);
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0666), 0);
  for (const char* refused : {"out.png", "pipe"}) {
    std::vector<StagedFile> staged;
    staged.emplace_back(path("first.json"), "new");
    staged.emplace_back(path(refused), "new");
    try {
      host::commitAll(staged);
      ADD_FAILURE() << refused << " was replaced";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find(path(refused)), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(read("first.json"), "old");
  EXPECT_TRUE(fs::is_directory(path("out.png")));
  EXPECT_EQ(files(), (Names{"first.json", "out.png", "pipe"}));
}

// Staging leaves a temporary file named after its target plus a suffix, which is why removing
// names that start with "last.json." makes the final rename fail.
TEST_F(FileReplacing, AFailedCommitGivesTheFilesAlreadyInPlaceBack) {
  write("replaced.json", "old");
  std::vector<StagedFile> staged;
  staged.emplace_back(path("replaced.json"), "new");
  staged.emplace_back(path("created.json"), "new");
  staged.emplace_back(path("last.json"), "new");
  // The last staged file vanishes, so its rename fails after the others are in place.
  for (const std::string& name : files())
    if (name.starts_with("last.json.")) fs::remove(path(name));

  EXPECT_THROW(host::commitAll(staged), HostError);
  // The replaced file must hold its old text again, and created.json must not exist.
  EXPECT_EQ(read("replaced.json"), "old");
  staged.clear();
  // Once the staged entries are destroyed, nothing but the original file may remain.
  EXPECT_EQ(files(), Names{"replaced.json"});
}

// After a successful commit, and once the staged entries go out of scope, only the two targets
// remain, with no temporary or backup names beside them.
TEST_F(FileReplacing, CommittedFilesKeepNoSecondNames) {
  write("a.json", "old a");
  write("b.json", "old b");
  {
    std::vector<StagedFile> staged;
    staged.emplace_back(path("a.json"), "new a");
    staged.emplace_back(path("b.json"), "new b");
    host::commitAll(staged);
  }
  EXPECT_EQ(read("a.json"), "new a");
  EXPECT_EQ(read("b.json"), "new b");
  EXPECT_EQ(files(), (Names{"a.json", "b.json"}));
}

}  // namespace
}  // namespace zolb::host_test
