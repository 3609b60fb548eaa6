// Reading and writing the host's documents as files.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zolb::host {

// The whole content of a file. Throws HostError naming the file and the reason.
std::string readTextFile(const std::string& path);

// A file's new content, written completely and synced to a new file of a name no other file
// has, beside the file it is to replace. Only commitAll() puts it in place, by renaming it over
// that file; a staged file that is never committed is removed, so the old file stays as it was
// and no new file is left behind. Throws HostError naming the path and the reason.
//
// A path that is a symbolic link is written through, as an editor does: the file replaced is
// the one at the end of the chain of links, which is created if it does not exist yet, and the
// links stay links. The new file keeps the permission bits of the file it replaces; a file
// that did not exist gets 0666 less the umask.
class StagedFile {
 public:
  StagedFile(const std::string& path, std::string_view content);
  ~StagedFile();
  StagedFile(StagedFile&& other) noexcept;
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;
  StagedFile& operator=(StagedFile&&) = delete;

 private:
  friend void commitAll(std::span<StagedFile> files);
  void checkReplaceable() const;
  void commit(bool keepPrevious);
  void restore() noexcept;

  std::string path_;      // as given, for messages
  std::string target_;    // the file replaced, after following symbolic links
  std::string temp_;      // the new content until it is put in place
  std::string previous_;  // a second name of the replaced file, kept until all are in place
};

// Puts every staged file in place, or none of them. Each target is checked first: one that is
// not a regular file (a folder, say) is refused before any file is touched. If a target still
// cannot be replaced, the files already put in place get their earlier content back, or are
// removed if they did not exist before. Throws HostError naming the file that failed.
void commitAll(std::span<StagedFile> files);

// Stages the content and commits it at once.
void writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace zolb::host
