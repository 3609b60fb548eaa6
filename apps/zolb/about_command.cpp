// zolb about CLASS: prints a class's About dialog as it stands after loading.
#include <iostream>
#include <string>

#include "commands.h"
#include "headless/dialogs.h"
#include "usage_error.h"
#include "zolb/foundation/members.h"

namespace zolb::cli {

int runAbout(Arguments args) {
  if (args.empty() || args[0].starts_with("-")) throw UsageError("missing CLASS (zolb about CLASS)");
  if (args.size() > 1) throw UsageError("unexpected argument \"" + std::string(args[1]) + "\"");
  const std::string_view dialogName = aboutDialogOf(args[0]);
  if (findClass(args[0]) == nullptr || dialogName.empty())
    throw UsageError("unknown class \"" + std::string(args[0]) + "\"");

  headless::Dialogs dialogs;
  AboutDialog& dialog = *dialogs.about().dialog(dialogName);
  dialog.load();
  std::string out;
  out += "caption: " + std::string(dialog.caption()) + "\n";
  out += "title: " + dialog.title() + "\n";
  out += "version: " + dialog.versionLine() + "\n";
  // The history keeps its CR LF line breaks and ends with one.
  out += "history:\n" + dialog.history();
  for (const DialogElement& e : dialog.elements())
    if (e.kind == DialogElementKind::LinkLabel)
      out += "link " + std::string(e.name) + ": " + e.text + " -> " + e.address + "\n";
  std::cout << out;
  return 0;
}

}  // namespace zolb::cli
