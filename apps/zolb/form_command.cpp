// zolb form FILE [--out FILE.png] [--trace] [--save FILE]: loads a form as a form host does and
// writes the whole form's image or the form document back.
#include <iostream>
#include <optional>
#include <string>

#include "commands.h"
#include "headless/form.h"
#include "outputs.h"
#include "session.h"
#include "usage_error.h"

namespace zolb::cli {
namespace {

struct FormOptions {
  std::string file;
  bool trace = false;
  OutputPaths outputs;
};

FormOptions parseOptions(Arguments args) {
  if (args.empty() || args[0].starts_with("-"))
    throw UsageError("missing FILE (zolb form FILE [--out FILE.png] [--trace] [--save FILE])");
  FormOptions o;
  o.file = std::string(args[0]);
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--trace") {
      o.trace = true;
      continue;
    }
    std::optional<std::string>* slot = option == "--out"    ? &o.outputs.png
                                       : option == "--save" ? &o.outputs.save
                                                            : nullptr;
    if (slot == nullptr) throw UsageError("unknown option \"" + std::string(option) + "\"");
    if (i + 1 == args.size()) throw UsageError(std::string(option) + " needs a value");
    if (*slot) throw UsageError(std::string(option) + " given twice");
    *slot = std::string(args[++i]);
  }
  return o;
}

}  // namespace

int runForm(Arguments args) {
  const FormOptions o = parseOptions(args);
  const std::string text = readFile(o.file);
  const std::string malformed = "\"" + o.file + "\" is not a well-formed form: ";
  headless::Host host;
  TracePrinter trace(host, o.trace);
  std::optional<headless::LoadedForm> form;
  try {
    // With --save, each control's stored set is kept as loaded, so the saved form replays its
    // events to the same states when it is loaded again.
    form.emplace(host, host::parseForm(text), o.outputs.save.has_value());
  } catch (const host::FormFormatError& e) {
    trace.flush();
    throw UsageError(malformed + e.what());
  }
  std::optional<platform::Image> image;
  if (o.outputs.png) image = form->compose();
  trace.flush();
  std::cout.flush();
  writeOutputs(o.outputs, image ? &*image : nullptr,
               [&] { return host::formToJson(form->savedDocument()); });
  return 0;
}

}  // namespace zolb::cli
