/*
 * Reads files through POSIX descriptors and writes them by staging: the content goes to a fresh
 * temporary file beside the target, is synced and closed, and only commit renames it over the
 * target, while the destructor unlinks a temporary that was never committed. Every failure becomes
 * a HostError carrying the system's error text.
 */
#include "headless/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "zolb/foundation/errors.h"

namespace zolb::headless {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw HostError(what + " \"" + path + "\": " + std::strerror(error));
}

// Creates a new file beside the target, so that the rename stays within one file system;
// returns its descriptor and stores its name.
int createBeside(const std::string& path, std::string& temp) {
  // The process id and a shared atomic counter make names differ across processes and threads;
  // O_EXCL turns a clash into EEXIST, which retries with the next number, giving up after 101
  // attempts.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0;; ++attempt) {
    temp = path + ".tmp-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST || attempt == 100) fail("cannot write", path, errno);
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
      // errno is saved before close, which may overwrite it.
      const int error = errno;
      ::close(fd);
      fail("cannot read", path, error);
    }
    content.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

StagedFile::StagedFile(const std::string& path, std::string_view content) : path_(path) {
  const int fd = createBeside(path, temp_);
  int error = 0;
  std::size_t written = 0;
  while (error == 0 && written < content.size()) {
    const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    if (n >= 0)
      written += static_cast<std::size_t>(n);
    else if (errno != EINTR)
      error = errno;
  }
  // Syncing before close and rename means the data is on disk before the rename can expose it; the
  // first error found wins.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temp_.c_str());
    fail("cannot write", path, error);
  }
}

StagedFile::~StagedFile() {
  if (!committed_) ::unlink(temp_.c_str());
}

void StagedFile::commit() {
  if (::rename(temp_.c_str(), path_.c_str()) != 0) fail("cannot replace", path_, errno);
  // The flag is set only after a successful rename, so a failed commit still leaves the destructor
  // to remove the temporary.
  committed_ = true;
}

void writeFileAtomically(const std::string& path, std::string_view content) {
  StagedFile(path, content).commit();
}

}  // namespace zolb::headless
