/*
 * Starts the built zolb executable with posix_spawn, either directly or through /bin/sh after a
 * ulimit, waits for it, and returns its exit status with everything it wrote to standard output
 * and standard error. The two streams go to files in a private ScratchDir, which are read back
 * once the process has ended. ScratchDir makes a uniquely named folder under the system temporary
 * directory and removes it with all its contents when destroyed. Tests create files there with
 * write, and check them with read and files.
 */
#include "apps/zolb_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

// The POSIX environment array, passed on so that zolb sees the same environment as the test.
extern char** environ;

namespace zolb::testing {
namespace {

// std::getline drops each newline and still returns a last line that has none, so "a\nb" and
// "a\nb\n" both give {"a", "b"}, and empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A file that cannot be opened leaves the stream buffer with nothing to copy, so the result is an
// empty string.
std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Starts program with argv, standard input from /dev/null, and captures its status and output.
RunResult run(const char* program, std::vector<std::string> argvText, bool defaultSignals) {
  // The output goes to files outside any test's scratch folder, so that a test can check that
  // its folder holds nothing but what the command wrote.
  const ScratchDir capture;
  const std::string outPath = capture.path("stdout"), errPath = capture.path("stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is /dev/null, so a command that reads input gets end-of-file at once instead of
  // waiting.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Signals that this process ignores would stay ignored in the child. Resetting them all lets a
  // signal such as SIGXFSZ end zolb the way it would under a user's shell.
  if (defaultSignals) {
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without this flag posix_spawn does not apply the default set.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }
  std::vector<char*> argv;
  // The pointers point into argvText, which is taken by value so that data() is writable and
  // outlives the spawn.
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns an error number rather than setting errno, and both attribute objects are
  // destroyed before any throw.
  const int spawned = posix_spawn(&pid, program, &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + program);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  RunResult result;
  // A process ended by a signal gets 128 plus the signal number, as in a shell, so SIGKILL (9)
  // gives 137.
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  return result;
}

}  // namespace

std::vector<std::string> RunResult::outLines() const { return splitLines(out); }
std::vector<std::string> RunResult::errLines() const { return splitLines(err); }

RunResult runZolb(const std::vector<std::string>& args) {
  std::vector<std::string> argv{ZOLB_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(ZOLB_EXE, std::move(argv), false);
}

RunResult runZolbUnderLimit(const std::string& limit, const std::vector<std::string>& args) {
  // The shell passes its own arguments on to zolb, so they need no quoting.
  std::vector<std::string> argv{"sh", "-c", "ulimit " + limit + " && exec \"$@\"", "sh", ZOLB_EXE};
  argv.insert(argv.end(), args.begin(), args.end());
  return run("/bin/sh", std::move(argv), true);
}

ScratchDir::ScratchDir() {
  // mkdtemp replaces the trailing XXXXXX in the string itself.
  std::string pattern = (std::filesystem::temp_directory_path() / "zolb-apps-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  dir_ = pattern;
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing, and a failed removal is ignored.
  std::filesystem::remove_all(dir_, ignored);
}

std::vector<std::string> ScratchDir::files() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void ScratchDir::write(const std::string& name, const std::string& text) const {
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the next call reads it. An existing file is truncated.
  std::ofstream(dir_ / name, std::ios::binary) << text;
}

std::string ScratchDir::read(const std::string& name) const { return slurp(dir_ / name); }

}  // namespace zolb::testing
