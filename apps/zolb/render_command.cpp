// zolb render CLASS [options]: creates one control, drives it step by step and writes what it
// drew and what it stores.
#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "outputs.h"
#include "session.h"
#include "usage_error.h"
#include "values.h"
#include "zolb/foundation/errors.h"
#include "zolb/foundation/members.h"

namespace zolb::cli {
namespace {

// One --set, --do or --get, in command-line order. Values are read before the control is
// created, so a malformed one stops the command before anything runs.
struct Step {
  // Set carries a property and a parsed value, Get only a property, and Do neither.
  enum class Kind { Set, Do, Get };
  Kind kind;
  // A view into the command-line arguments, not a copy.
  std::string_view text;  // the option's argument as given
  const MemberInfo* property = nullptr;
  Variant value;
};

// Width and height start at the class's design size and the ambient font at MS Sans Serif 8.25.
// --size and --ambient-font may repeat, and the last one given wins.
struct RenderOptions {
  const ClassInfo* info = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  Font ambientFont = parseFont("MS Sans Serif,8.25");
  std::optional<std::string> load;
  bool refuseBinding = false;
  bool trace = false;
  OutputPaths outputs;
  std::vector<Step> steps;
};

// Splits at the first 'x', and each side must be a whole number. "120x40" gives 120 and 40. "120x"
// fails on the empty part, and "1x2x3" fails because "2x3" is not wholly a number. Accepted
// numbers are then checked against the platform's size limit.
void parseSize(std::string_view text, std::int32_t& w, std::int32_t& h) {
  const auto x = text.find('x');
  const auto number = [&](std::string_view part, std::int32_t& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    return !part.empty() && ec == std::errc() && end == part.data() + part.size();
  };
  if (x == std::string_view::npos || !number(text.substr(0, x), w) ||
      !number(text.substr(x + 1), h))
    throw UsageError("malformed size \"" + std::string(text) + "\" (--size WxH, in pixels)");
  try {
    platform::checkSize(w, h, "control");
  } catch (const platform::SizeLimitError& e) {
    throw UsageError("--size " + std::string(text) + ": " + e.what());
  }
}

// Only properties are accepted: a method's name is reported as an unknown property.
const MemberInfo& propertyOf(const ClassInfo& info, std::string_view name, std::string_view where) {
  const MemberInfo* member = info.find(name);
  if (member == nullptr || member->kind != MemberInfo::Kind::Property)
    throw UsageError("unknown property \"" + std::string(name) + "\" of " +
                     std::string(info.name) + " (" + std::string(where) + ")");
  return *member;
}

void setOnce(std::optional<std::string>& slot, std::string_view option, std::string_view value) {
  if (slot) throw UsageError(std::string(option) + " given twice");
  slot = std::string(value);
}

// Every value is parsed and every property and event name is checked here, before a control
// exists.
RenderOptions parseOptions(Arguments args) {
  if (args.empty() || args[0].starts_with("-"))
    throw UsageError("missing CLASS (zolb render CLASS [options])");
  RenderOptions o;
  o.info = findClass(args[0]);
  if (o.info == nullptr) throw UsageError("unknown class \"" + std::string(args[0]) + "\"");
  o.width = o.info->designWidthPx;
  o.height = o.info->designHeightPx;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--trace") { o.trace = true; continue; }
    if (option == "--refuse-binding") { o.refuseBinding = true; continue; }
    static constexpr std::string_view kWithValue[] = {"--size", "--ambient-font", "--load",
                                                      "--set",  "--do",           "--get",
                                                      "--out",  "--save"};
    if (std::find(std::begin(kWithValue), std::end(kWithValue), option) == std::end(kWithValue))
      throw UsageError("unknown option \"" + std::string(option) + "\"");
    if (i + 1 == args.size()) throw UsageError(std::string(option) + " needs a value");
    const std::string_view value = args[++i];
    if (option == "--size") {
      parseSize(value, o.width, o.height);
    } else if (option == "--ambient-font") {
      o.ambientFont = parseFont(value);
    } else if (option == "--load") {
      setOnce(o.load, option, value);
    } else if (option == "--out") {
      setOnce(o.outputs.png, option, value);
    } else if (option == "--save") {
      setOnce(o.outputs.save, option, value);
    } else if (option == "--set") {
      const auto eq = value.find('=');
      if (eq == std::string_view::npos)
        throw UsageError("malformed --set \"" + std::string(value) + "\" (expected NAME=VALUE)");
      const std::string where = "--set " + std::string(value);
      const MemberInfo& property = propertyOf(*o.info, value.substr(0, eq), where);
      // The value is converted to the property's type now, so a malformed value fails before
      // anything runs.
      o.steps.push_back({Step::Kind::Set, value, &property, parseValue(property, value.substr(eq + 1))});
    } else if (option == "--get") {
      o.steps.push_back({Step::Kind::Get, value, &propertyOf(*o.info, value, "--get"), {}});
    } else {
      checkEvent(*o.info, value);
      o.steps.push_back({Step::Kind::Do, value, nullptr, {}});
    }
  }
  return o;
}

// Translates creation failures into UsageErrors: a class listed in the table but not built, or a
// size the platform refuses.
headless::HostedControl& createControl(headless::Host& host, const RenderOptions& o) {
  try {
    return host.create(o.info->name, std::string(o.info->name), o.width, o.height);
  } catch (const UnknownMemberError&) {
    throw UsageError("unknown class \"" + std::string(o.info->name) +
                     "\": this build does not have it yet");
  } catch (const platform::SizeLimitError& e) {
    throw UsageError(e.what());
  }
}

// Runs a property's setter or getter. An error it reports ends the command, naming the
// property; the trace up to that point is printed first.
template <typename F>
void accessProperty(const std::string& name, const char* accessor, TracePrinter& trace,
                    F&& access) {
  // An UnknownMemberError is rethrown without flushing. On a HostError the trace is flushed before
  // the error, so the trace lines of the failed access come first.
  try {
    access();
  } catch (const UnknownMemberError& e) {
    throw UsageError(e.what());
  } catch (const HostError& e) {
    trace.flush();
    throw UsageError("property " + name + ": the " + accessor + " reported an error: " + e.what());
  }
  trace.flush();
}

// A --get line is printed at once, after the getter's trace lines, so the output follows the order
// of the steps.
void runStep(headless::HostedControl& hosted, const Step& step, TracePrinter& trace) {
  if (step.kind == Step::Kind::Do) {
    deliverEvent(hosted, step.text, trace);
    return;
  }
  const std::string name(step.property->name);
  if (step.kind == Step::Kind::Set) {
    accessProperty(name, "setter", trace, [&] { hosted.control().setProperty(name, step.value); });
    return;
  }
  Variant value;
  accessProperty(name, "getter", trace, [&] { value = hosted.control().getProperty(name); });
  std::cout << name << " = " << formatValue(*step.property, value) << "\n";
}

}  // namespace

// The stored set is read and its class checked before the host exists. Then the control is
// created, either reads the set or initialises its defaults, gets Resize, and runs the steps.
// Last, its set is collected and its picture composed, and both are written together.
int runRender(Arguments args) {
  const RenderOptions o = parseOptions(args);
  std::optional<host::PropertyStore> loaded;
  if (o.load) {
    try {
      loaded = host::PropertyStore::fromJson(readFile(*o.load), o.ambientFont);
    } catch (const host::StoreFormatError& e) {
      throw UsageError("\"" + *o.load + "\" is not a well-formed stored set: " + e.what());
    }
    if (loaded->className() != o.info->name)
      throw UsageError("\"" + *o.load + "\" holds a stored set of " + loaded->className() +
                       ", not of " + std::string(o.info->name));
  }

  headless::Host host;
  host.setAmbientFont(o.ambientFont);
  host.setRefuseBinding(o.refuseBinding);
  TracePrinter trace(host, o.trace);
  headless::HostedControl& hosted = createControl(host, o);
  trace.flush();
  // A loaded set takes the place of InitProperties; a control gets one or the other.
  if (loaded)
    hosted.readProperties(*loaded);
  else
    hosted.initProperties();
  trace.flush();
  deliverEvent(hosted, "Resize", trace);
  for (const Step& step : o.steps) runStep(hosted, step, trace);

  std::optional<host::PropertyStore> saved;
  // saved is filled only when --save is given, and only then does writeOutputs call the lambda
  // that dereferences it.
  if (o.outputs.save) saved = collectProperties(hosted, o.ambientFont, trace);
  std::optional<platform::Image> image;
  if (o.outputs.png) image = hosted.compose();
  trace.flush();
  // Everything printed so far is out before any file is written.
  std::cout.flush();
  writeOutputs(o.outputs, image ? &*image : nullptr,
               [&] { return saved->toJson(); });
  return 0;
}

}  // namespace zolb::cli
