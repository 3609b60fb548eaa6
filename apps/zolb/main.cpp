// zolb: the command-line host of the controls. Dispatches to one sub-command per source file.
#include <algorithm>
#include <csignal>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "commands.h"
#include "usage_error.h"
#include "zolb/about/version.h"

namespace {

using zolb::cli::Arguments;

struct Command {
  std::string_view name;
  int (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"render", zolb::cli::runRender},
    {"form", zolb::cli::runForm},
    {"about", zolb::cli::runAbout},
    {"page", zolb::cli::runPage},
    {"members", zolb::cli::runMembers},
};

constexpr std::string_view kUsage =
    "usage: zolb render CLASS [--size WxH] [--ambient-font FONT] [--load FILE]\n"
    "                         [--set NAME=VALUE] [--do EVENT] [--get NAME]...\n"
    "                         [--refuse-binding] [--trace] [--out FILE.png] [--save FILE]\n"
    "       zolb form FILE [--out FILE.png] [--trace] [--save FILE]\n"
    "       zolb about CLASS\n"
    "       zolb page PAGE [steps]\n"
    "       zolb members CLASS\n"
    "       zolb --version\n"
    "CLASS: MarvoltButton3, SwitchingButton3, MarvoltCheckbox3, MarvoltUpDownControl3,\n"
    "       MarvoltProgressbar3. FONT: NAME,SIZE[,bold][,italic][,underline][,strikethru].\n";

// The error line stays one line whatever the message holds.
std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file size limit a write beyond it would stop the process with SIGXFSZ, leaving a
  // half-written file behind; ignored, the write fails with EFBIG and is reported like any
  // other failed write.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    std::cout << kUsage;
    return 0;
  }
  // The line the About dialogs show, unchanged, so that it compares with theirs.
  if (args[0] == "--version") {
    std::cout << zolb::versionLine(zolb::libraryVersion()) << "\n";
    return 0;
  }
  for (const Command& command : kCommands) {
    if (command.name != args[0]) continue;
    try {
      return command.run(Arguments(args).subspan(1));
    } catch (const zolb::cli::UsageError& e) {
      std::cout.flush();
      std::cerr << "zolb " << command.name << ": " << oneLine(e.what()) << "\n";
      return 2;
    } catch (const std::bad_alloc&) {
      // By now the stack is unwound: the memory is given back and staged files are removed.
      std::cout.flush();
      std::cerr << "zolb " << command.name << ": out of memory\n";
      return 3;
    } catch (const std::exception& e) {
      std::cout.flush();
      std::cerr << "zolb " << command.name << ": internal error: " << oneLine(e.what()) << "\n";
      return 3;
    }
  }
  std::cerr << "zolb: unknown command \"" << args[0] << "\" (try zolb --help)\n";
  return 2;
}
