// Opening addresses with the desktop's opener, started directly (never through a shell).
#include "zolb/platform/opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <string>
#include <thread>

#include "text_utf8.h"

extern char** environ;

namespace zolb::platform {

namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto", "news"};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Frees the spawn attributes on every way out.
struct FileActions {
  posix_spawn_file_actions_t actions;
  bool ready = posix_spawn_file_actions_init(&actions) == 0;
  ~FileActions() {
    if (ready) posix_spawn_file_actions_destroy(&actions);
  }
};

}  // namespace

bool isOpenableAddress(std::string_view address) {
  // A leading "-" would be read by the opener as an option.
  if (address.empty() || address.front() == '-') return false;
  // Control characters (C0, DEL and C1) could end the address early or be taken as commands
  // by whatever shows it. Malformed UTF-8 is refused too, since a reader lenient about an
  // overlong or truncated sequence could find a control character in it; the reader stands
  // U+FFFD in for each such sequence, so that character is refused as well, which no real
  // address needs.
  for (Utf8Reader reader(address); !reader.done();) {
    const char32_t c = reader.next();
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == kReplacementChar) return false;
  }
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon + 1 == address.size()) return false;
  const std::string_view scheme = address.substr(0, colon);
  for (std::string_view allowed : kSchemes)
    if (equalsIgnoringCase(scheme, allowed)) return true;
  return false;
}

bool openAddress(std::string_view address) {
  if (!isOpenableAddress(address)) return false;
  FileActions files;
  if (!files.ready) return false;
  // The opener's own output must not mix with the host's (the command line prints results
  // on its standard output), so all three standard streams go to /dev/null.
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (posix_spawn_file_actions_addopen(&files.actions, fd, "/dev/null",
                                         fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0) != 0)
      return false;
  }
  std::string arg(address);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, &files.actions, nullptr, argv, environ) != 0) return false;
  // The opener may run for as long as the desktop takes; a detached thread reaps it so that
  // no zombie is left and the caller does not wait.
  try {
    std::thread([pid] {
      int status = 0;
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // Without a thread the child is left to be reaped when the process ends.
  }
  return true;
}

}  // namespace zolb::platform
