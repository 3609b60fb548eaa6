// zolb form FILE [--out FILE.png] [--trace] [--save FILE]: loads a form as a form host does and
// writes the whole form's image or the form document back.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "form_file.h"
#include "outputs.h"
#include "session.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/platform/system_colors.h"
#include "zolb/platform/text.h"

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

// The title stands at the form's top left in the ambient font, bold, as a caption label would.
void drawTitle(platform::Image& image, const Form& form) {
  FontDesc font = form.ambientFont;
  font.bold = true;
  const auto real = platform::systemTextEngine()->realise(font);
  const Rect rect{8, 6, form.width - 8, form.height};
  platform::drawText(image, *real, *form.title, rect, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX, 0);
}

}  // namespace

int runForm(Arguments args) {
  const FormOptions o = parseOptions(args);
  Form form = parseForm(readFile(o.file), o.file);

  headless::Host host;
  const Font ambient = makeFont(form.ambientFont);
  host.setAmbientFont(ambient);
  TracePrinter trace(host, o.trace);
  std::vector<headless::HostedControl*> hosted;
  std::vector<headless::PropertyStore> stored;
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    FormControl& c = form.controls[i];
    const std::string where = "\"" + o.file + "\": controls[" + std::to_string(i) + "]";
    headless::HostedControl* control = nullptr;
    try {
      control = &host.create(c.className, c.name, c.width, c.height);
    } catch (const UnknownMemberError&) {
      throw UsageError(where + ": unknown class \"" + c.className +
                       "\": this build does not have it yet");
    }
    hosted.push_back(control);
    control->setTracePrefix(c.name);
    control->setPlace(c.left, c.top);
    control->readProperties(c.properties);
    trace.flush();
    deliverEvent(*control, "Resize", trace);
    // The form is written back as it was loaded, so its events replay the same states when
    // the saved form is loaded again.
    if (o.outputs.save) stored.push_back(collectProperties(*control, ambient, trace));
    if (c.events)
      for (const std::string& event : *c.events) deliverEvent(*control, event, trace);
  }

  std::optional<platform::Image> image;
  if (o.outputs.png) {
    image.emplace(form.width, form.height, platform::toPixel(platform::resolveColor(form.backColor)));
    if (form.title) drawTitle(*image, form);
    for (std::size_t i = 0; i < hosted.size(); ++i)
      platform::blit(*image, hosted[i]->compose(), form.controls[i].left, form.controls[i].top);
  }
  trace.flush();
  std::cout.flush();
  writeOutputs(o.outputs, image ? &*image : nullptr, [&](const std::string& path) {
    writeFileAtomically(path, formToJson(form, stored));
  });
  return 0;
}

}  // namespace zolb::cli
