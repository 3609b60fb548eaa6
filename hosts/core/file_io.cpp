#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "zolb/foundation/errors.h"

namespace zolb::host {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw HostError(what + " \"" + path + "\": " + std::strerror(error));
}

std::atomic<unsigned> namesMade{0};

// Makes a file beside target under a name no other file has, so that renaming it stays within
// one folder and file system. make(name) creates the file and returns 0 or the error number;
// a name already taken is passed over. Returns make's last result, with the name it was given.
template <typename Make>
int makeBeside(const std::string& target, std::string& name, Make make) {
  for (int attempt = 0;; ++attempt) {
    name = target + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(namesMade.fetch_add(1));
    const int error = make(name);
    if (error != EEXIST || attempt == 100) return error;
  }
}

// The file a path names at the end of its chain of symbolic links, even when the last link
// points to a file that does not exist yet. A chain is followed as far as the system follows
// one (40 links) before it is refused as a loop.
std::string followLinks(const std::string& path) {
  std::filesystem::path current = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current.string();
    if (links == 40) fail("cannot write", path, ELOOP);
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(current, ec);
    if (ec) fail("cannot write", path, ec.value());
    // A relative link is read from the link's own folder; an absolute one replaces the path.
    current = current.parent_path() / next;
  }
}

}  // namespace

std::string readTextFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("cannot read", path, errno);
  std::string content;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail("cannot read", path, error);
    }
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

StagedFile::StagedFile(const std::string& path, std::string_view content)
    : path_(path), target_(followLinks(path)) {
  int fd = -1;
  const int opened = makeBeside(target_, temp_, [&](const std::string& name) {
    fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd >= 0 ? 0 : errno;
  });
  if (opened != 0) {
    temp_.clear();
    fail("cannot write", path_, opened);
  }
  int error = 0;
  // The file replaced lends its permission bits before anything is written, so a private file
  // stays private and its new content is never readable by others.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(fd, old.st_mode & 07777) != 0)
    error = errno;
  std::size_t written = 0;
  while (error == 0 && written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n >= 0)
      written += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      error = errno;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temp_.c_str());
    temp_.clear();
    fail("cannot write", path_, error);
  }
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : path_(std::move(other.path_)),
      target_(std::move(other.target_)),
      temp_(std::exchange(other.temp_, {})),
      previous_(std::exchange(other.previous_, {})) {}

StagedFile::~StagedFile() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  if (!previous_.empty()) ::unlink(previous_.c_str());
}

void StagedFile::checkReplaceable() const {
  struct stat st {};
  // A target that does not exist is created by the rename; any other failure is the rename's
  // to report.
  if (::lstat(target_.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) fail("cannot replace", path_, EISDIR);
  if (!S_ISREG(st.st_mode))
    throw HostError("cannot replace \"" + path_ + "\": it is not a regular file");
}

void StagedFile::commit(bool keepPrevious) {
  if (keepPrevious) {
    // A second name for the file about to be replaced, so it can be given back.
    const int linked = makeBeside(target_, previous_, [&](const std::string& name) {
      return ::link(target_.c_str(), name.c_str()) == 0 ? 0 : errno;
    });
    if (linked != 0) {
      previous_.clear();
      if (linked != ENOENT) fail("cannot replace", path_, linked);
    }
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    if (!previous_.empty()) ::unlink(previous_.c_str());
    previous_.clear();
    fail("cannot replace", path_, error);
  }
  temp_.clear();
}

void StagedFile::restore() noexcept {
  if (previous_.empty()) {
    ::unlink(target_.c_str());
    return;
  }
  // Should the rename fail, the earlier content stays under its second name rather than being
  // removed with it.
  ::rename(previous_.c_str(), target_.c_str());
  previous_.clear();
}

void commitAll(std::span<StagedFile> files) {
  for (const StagedFile& file : files) file.checkReplaceable();
  std::size_t done = 0;
  try {
    // Only a file with others after it may have to be given back, so only those keep the file
    // they replace.
    for (; done < files.size(); ++done) files[done].commit(done + 1 < files.size());
  } catch (...) {
    while (done > 0) files[--done].restore();
    throw;
  }
}

void writeFileAtomically(const std::string& path, std::string_view content) {
  StagedFile staged(path, content);
  commitAll(std::span(&staged, 1));
}

}  // namespace zolb::host
