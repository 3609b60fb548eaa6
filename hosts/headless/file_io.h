// Reading and writing the host's documents as files.
#pragma once

#include <string>
#include <string_view>

namespace zolb::headless {

// The whole content of a file. Throws HostError naming the file and the reason.
std::string readTextFile(const std::string& path);

// A file's new content, written completely and synced to a new file of a name no other file
// has, in the target's folder. Only commit() puts it in place, by renaming it over the target;
// a staged file that is never committed is removed, so the old file stays as it was and no new
// file is left behind. Several outputs can thus all be written before any of them replaces
// its target. Throws HostError naming the target and the reason.
class StagedFile {
 public:
  StagedFile(const std::string& path, std::string_view content);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  void commit();

 private:
  std::string path_;
  std::string temp_;
  bool committed_ = false;
};

// Stages the content and commits it at once.
void writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace zolb::headless
