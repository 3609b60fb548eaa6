// Runs the built zolb command with arguments and captures its exit status and output, and
// gives each test a scratch folder of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zolb::testing {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  std::vector<std::string> outLines() const;
  std::vector<std::string> errLines() const;
};

RunResult runZolb(const std::vector<std::string>& args);

// Runs zolb as a user's shell does after "ulimit LIMIT" (e.g. "-f 1" for files of at most one
// 512-byte block, "-v 131072" for 128 MiB of address space), with every signal at its default
// action whatever this process ignores.
RunResult runZolbUnderLimit(const std::string& limit, const std::vector<std::string>& args);

// A folder that exists for the lifetime of the object.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // The names of the files in the folder, sorted.
  std::vector<std::string> files() const;
  void write(const std::string& name, const std::string& text) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace zolb::testing
