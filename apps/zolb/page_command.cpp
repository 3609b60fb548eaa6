// zolb page PAGE [steps]: shows a property page headlessly, as a designer does, and drives it
// step by step.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands.h"
#include "core/property_store.h"
#include "headless/host.h"
#include "headless/page_host.h"
#include "outputs.h"
#include "session.h"
#include "usage_error.h"
#include "zolb/foundation/errors.h"
#include "zolb/pages/page_list.h"
#include "zolb/pages/pages.h"

namespace zolb::cli {
namespace {

// One parsed page option in command-line order; kind decides which of the other fields it uses.
// Options without a value leave element, text, number and store at their defaults.
struct PageStep {
  enum class Kind { Select, Separator, Show, Text, Type, Check, Choose, Click, Apply, Print, Save };
  PageStep(Kind k, std::string given) : kind(k), where(std::move(given)) {}
  Kind kind;
  std::string where;    // the step as given, for messages
  std::string element;  // --text, --type, --check, --choose, --click
  std::string text;     // --text TEXT, --type KEYS (decoded), --select FILE, --save DIR
  std::int32_t number = 0;  // --check value, --choose index
  char separator = '.';
  std::shared_ptr<host::PropertyStore> store;  // --select
};

// Answers a page's questions while the command checks its element names; it is never asked.
class NoSite final : public PageSite {
 public:
  std::size_t selectedCount() override { return 0; }
  Control& selectedControl(std::size_t) override { throw HostError("no selection"); }
  void setChanged(bool) override {}
  void messageBox(std::string_view, MessageBoxIcon, std::string_view) override {}
  char decimalSeparator() override { return '.'; }
  void showModalDialog(DialogKind, std::string_view) override {}
};

// Quotes and escapes the text as a JSON string, and replaces bytes that are not valid UTF-8
// instead of throwing. For example, say "hi" prints as "say \"hi\"", so spaces and quotes in a
// printed value stay unambiguous.
std::string jsonText(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// KEYS of --type: "\b" is a backspace and "\\" a backslash; any other character stands for
// itself.
std::string decodeKeys(std::string_view keys) {
  std::string out;
  // For example, ab\bc gives a, b, backspace, c. A backslash before any other character, or at the
  // very end, is kept as a plain backslash.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '\\' && i + 1 < keys.size() && (keys[i + 1] == 'b' || keys[i + 1] == '\\')) {
      out += keys[i + 1] == 'b' ? '\b' : '\\';
      ++i;
    } else {
      out += keys[i];
    }
  }
  return out;
}

// Accepts only a whole non-negative decimal that fits in 32 bits. "" fails the empty check, "3x"
// the end check, "99999999999" the error code, and "-1" parses but fails value < 0.
std::int32_t parseIndex(std::string_view text, std::string_view where) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
    throw UsageError("malformed number \"" + std::string(text) + "\" (" + std::string(where) + ")");
  return value;
}

// Parses every option in the constructor and checks element names against a design copy of the
// page, so a bad argument stops the command before anything runs. run() then creates the real page
// on the page host and carries out the steps in order. Printed lines wait in out_ and saved sets
// in saves_ until the last step is done.
class PageCommand {
 public:
  // parse runs in the constructor body, after every member is built, so loadSelection can already
  // use host_.
  explicit PageCommand(Arguments args) { parse(args); }

  // The trace is flushed after each step, so its lines follow the step that caused them. Files are
  // written before anything is printed, so a failed write prints only its error.
  int run() {
    // parse already created this page once and rejected a name for which createPage gives nothing.
    page_ = createPage(pageName_, site_);
    for (const PageStep& step : steps_) {
      runStep(step);
      flushTrace();
    }
    writeFiles(saves_);
    std::cout << out_.str();
    return 0;
  }

 private:
  void parse(Arguments args) {
    if (args.empty() || args[0].starts_with("-"))
      throw UsageError("missing PAGE (zolb page PAGE [steps])");
    pageName_ = std::string(args[0]);
    // The design page only answers elements() while parse runs; this site and that page end with
    // parse.
    NoSite noSite;
    const auto design = createPage(pageName_, noSite);
    if (!design) throw UsageError("unknown page \"" + pageName_ + "\"");

    using K = PageStep::Kind;
    for (std::size_t i = 1; i < args.size(); ++i) {
      const std::string_view option = args[i];
      // --trace is a setting, not a step, so where it stands makes no difference. --show, --apply
      // and --print are steps and run in the order given.
      if (option == "--trace") { trace_ = true; continue; }
      if (option == "--show") { steps_.push_back({K::Show, "--show"}); continue; }
      if (option == "--apply") { steps_.push_back({K::Apply, "--apply"}); continue; }
      if (option == "--print") { steps_.push_back({K::Print, "--print"}); continue; }
      static constexpr std::string_view kWithValue[] = {
          "--select", "--decimal-separator", "--text", "--type", "--check", "--choose",
          "--click",  "--save"};
      if (std::find(std::begin(kWithValue), std::end(kWithValue), option) == std::end(kWithValue))
        throw UsageError("unknown option \"" + std::string(option) + "\"");
      // A valued option given as the last argument.
      if (i + 1 == args.size()) throw UsageError(std::string(option) + " needs a value");
      const std::string_view value = args[++i];
      // Select is only a starting kind: every branch except --select sets its own.
      PageStep step{K::Select, std::string(option) + " " + std::string(value)};
      if (option == "--select") {
        step.text = value;
        // The stored set is read and checked now, while the options are parsed, not when the step
        // runs.
        step.store = loadSelection(value);
      } else if (option == "--decimal-separator") {
        if (value != "." && value != ",")
          throw UsageError("the decimal separator is \".\" or \",\", not \"" + std::string(value) +
                           "\"");
        step.kind = K::Separator;
        step.separator = value[0];
      } else if (option == "--save") {
        std::error_code ec;
        // The error_code overload turns a failed check into "not a directory" instead of an
        // exception. The files themselves are written only after the last step.
        if (!std::filesystem::is_directory(std::string(value), ec))
          throw UsageError("cannot save into \"" + std::string(value) + "\": not a directory");
        step.kind = K::Save;
        step.text = value;
      } else if (option == "--click") {
        step.kind = K::Click;
        step.element = value;
        checkElement(*design, step, ElementKind::CommandButton);
      } else {
        // Splits at the first '=', so the value may contain '=' but the element name may not. For
        // example, --text Name=a=b targets Name with the text a=b.
        const auto eq = value.find('=');
        if (eq == std::string_view::npos)
          throw UsageError("malformed " + step.where + " (expected ELEMENT=VALUE)");
        step.element = value.substr(0, eq);
        const std::string_view argument = value.substr(eq + 1);
        if (option == "--text") {
          step.kind = K::Text;
          step.text = argument;
          checkElement(*design, step, ElementKind::TextBox);
        } else if (option == "--type") {
          step.kind = K::Type;
          step.text = decodeKeys(argument);
          checkElement(*design, step, ElementKind::TextBox);
        } else if (option == "--check") {
          step.kind = K::Check;
          if (argument != "0" && argument != "1")
            throw UsageError("malformed " + step.where + " (a check box takes 0 or 1)");
          // Stores 1 for "1" and 0 for "0".
          step.number = argument == "1";
          checkElement(*design, step, ElementKind::CheckBox);
        } else {
          step.kind = K::Choose;
          step.number = parseIndex(argument, step.where);
          checkElement(*design, step, ElementKind::ComboBox);
        }
      }
      steps_.push_back(std::move(step));
    }
  }

  // The first element with the name decides. A wrong kind and a missing name give different
  // messages, both quoting the step.
  void checkElement(const PropertyPage& design, const PageStep& step, ElementKind kind) {
    for (const PageElement& e : design.elements()) {
      if (e.name != step.element) continue;
      if (e.kind != kind)
        throw UsageError(step.element + " is a " + std::string(kindName(e.kind)) + ", not a " +
                         std::string(kindName(kind)) + " (" + step.where + ")");
      return;
    }
    throw UsageError(pageName_ + " has no element \"" + step.element + "\" (" + step.where + ")");
  }

  // Reads a stored set and checks that its class names this page.
  std::shared_ptr<host::PropertyStore> loadSelection(std::string_view path) {
    const std::string file(path);
    std::shared_ptr<host::PropertyStore> store;
    try {
      store = std::make_shared<host::PropertyStore>(
          host::PropertyStore::fromJson(readFile(file), host_.ambientFont()));
    } catch (const host::StoreFormatError& e) {
      throw UsageError("\"" + file + "\" is not a well-formed stored set: " + e.what());
    }
    const std::string& className = store->className();
    bool named = false;
    // The set must name a class that lists this page. A set with an empty class name gets its own
    // wording in the message.
    for (std::string_view page : propertyPages(className)) named = named || page == pageName_;
    if (!named)
      throw UsageError("\"" + file + "\" holds a " +
                       (className.empty() ? std::string("set without a class") : className) +
                       ", which has no page " + pageName_);
    return store;
  }

  // A step only reaches runStep after parse has accepted it.
  void runStep(const PageStep& step) {
    using K = PageStep::Kind;
    switch (step.kind) {
      case K::Select: return select(step);
      case K::Separator: return site_.setDecimalSeparator(step.separator);
      case K::Show:
        // Initialize runs on the first --show only, and SelectionChanged on every --show, so a
        // later --show after another --select updates the page. initialised_ is set before the
        // call, so a page whose Initialize reports an error still counts as shown.
        if (!initialised_) {
          initialised_ = true;
          notify("Initialize", [&] { page_->Initialize(); });
        }
        return notify("SelectionChanged", [&] { page_->SelectionChanged(); });
      case K::Apply:
        // A page applies what it shows; before it is shown its elements are empty, and applying
        // them would write blanks over every selected control.
        requireShown(step);
        return notify("ApplyChanges", [&] { page_->ApplyChanges(); });
      case K::Print: return print();
      case K::Save: return save(step);
      default: return userAction(step);
    }
  }

  // Each selected control is named by its place in the selection ("0", "1", ...), which is also
  // the number save uses for its file. It reads the stored set and gets Resize, the same order
  // render follows, before the page can see it.
  void select(const PageStep& step) {
    const ClassInfo* info = findClass(step.store->className());
    headless::HostedControl* hosted = nullptr;
    try {
      hosted = &host_.create(info->name, std::to_string(site_.selection().size()),
                             info->designWidthPx, info->designHeightPx);
    } catch (const UnknownMemberError&) {
      throw UsageError("the class " + std::string(info->name) +
                       " is not available in this build (" + step.where + ")");
    }
    hosted->readProperties(*step.store);
    hosted->deliver("Resize");
    site_.select(*hosted);
  }

  void requireShown(const PageStep& step) const {
    if (!initialised_)
      throw UsageError(step.where + ": the page is not shown yet (--show first)");
  }

  // A page that is not shown yet rejects user actions. Errors the page reports are traced under
  // ELEMENT_Change for text boxes and ELEMENT_Click otherwise; for example, --type Name=x is
  // traced as Name_Change. A std::invalid_argument from the page's user methods ends the command,
  // naming the step.
  void userAction(const PageStep& step) {
    requireShown(step);
    using K = PageStep::Kind;
    const bool textBox = step.kind == K::Text || step.kind == K::Type;
    const std::string where = step.element + (textBox ? "_Change" : "_Click");
    try {
      notify(where, [&] {
        switch (step.kind) {
          case K::Text: return page_->userSetText(step.element, step.text);
          case K::Type: return page_->userType(step.element, step.text);
          case K::Check: return page_->userCheck(step.element, step.number);
          case K::Choose: return page_->userChoose(step.element, step.number);
          default: return page_->userClick(step.element);
        }
      });
    } catch (const std::invalid_argument& e) {
      throw UsageError(step.where + ": " + e.what());
    }
  }

  // Runs a notification as the host sends it: an error it reports is traced and the host
  // carries on.
  template <typename F>
  void notify(std::string_view where, F&& notification) {
    // Only HostError and UnknownMemberError are absorbed. Any other exception passes through and
    // ends the command.
    try {
      notification();
    } catch (const HostError& e) {
      errorLine(where, e.what());
    } catch (const UnknownMemberError& e) {
      errorLine(where, e.what());
    }
  }

  void errorLine(std::string_view where, std::string_view message) {
    // Pending trace lines go out first, so the error line comes after what led up to it.
    flushTrace();
    if (trace_) out_ << "error " << where << ": " << message << "\n";
  }

  // Prints what the page asked of its host and the errors the controls reported to it.
  void flushTrace() {
    // From the host only the error lines are printed; from the site, every line. Both traces are
    // cleared even without --trace, so they never carry over into the next step.
    if (trace_) {
      for (const std::string& line : host_.trace())
        if (line.starts_with("error ")) out_ << line << "\n";
      for (const std::string& line : site_.trace()) out_ << line << "\n";
    }
    host_.clearTrace();
    site_.clearTrace();
  }

  void print() {
    // One line per element, with the fields its kind holds. A picture box without a picture prints
    // no picture field.
    for (const PageElement& e : page_->elements()) {
      out_ << "element " << e.name << " " << kindName(e.kind)
                << " visible=" << (e.visible ? "True" : "False");
      switch (e.kind) {
        case ElementKind::TextBox:
          out_ << " text=" << jsonText(e.text);
          break;
        case ElementKind::CheckBox:
          out_ << " value=" << e.value << " caption=" << jsonText(e.caption);
          break;
        case ElementKind::ComboBox: {
          out_ << " index=" << e.listIndex << " entries=[";
          for (std::size_t i = 0; i < e.entries.size(); ++i)
            out_ << (i ? ", " : "") << jsonText(e.entries[i]);
          out_ << "]";
          break;
        }
        case ElementKind::PictureBox:
          if (e.picture)
            out_ << " picture=" << e.picture->widthPx << "x" << e.picture->heightPx;
          break;
        default:
          out_ << " caption=" << jsonText(e.caption);
          break;
      }
      out_ << "\n";
    }
  }

  // Collects each selected control's stored set now; the files are written when every step
  // has run, so a failing step leaves none of them written.
  void save(const PageStep& step) {
    const auto& selection = site_.selection();
    // Each file is DIR/N.set, where N is the control's place in the selection. A control whose
    // WriteProperties reports an error stops the command before any file is written.
    for (std::size_t i = 0; i < selection.size(); ++i) {
      headless::HostedControl& hosted = *selection[i];
      host::PropertyStore store(std::string(hosted.control().classInfo().name),
                                host_.ambientFont());
      if (!hosted.writeProperties(store))
        throw UsageError("not saved: WriteProperties of selected control " + std::to_string(i) +
                         " reported an error (" + step.where + ")");
      saves_.emplace_back((std::filesystem::path(step.text) / (std::to_string(i) + ".set")).string(),
                          store.toJson());
    }
  }

  std::string pageName_;
  bool trace_ = false;
  std::vector<PageStep> steps_;
  headless::Host host_;
  // Built from host_, so host_ must be declared before it.
  headless::PageHost site_{host_};
  // Declared after site_ and host_, so it is destroyed before them.
  std::unique_ptr<PropertyPage> page_;
  bool initialised_ = false;
  std::vector<std::pair<std::string, std::string>> saves_;
  // What the command prints, held back until every step has run: a failing step prints
  // nothing but its error line.
  std::ostringstream out_;
};

}  // namespace

// Parses all arguments in the constructor, then runs the steps.
int runPage(Arguments args) { return PageCommand(args).run(); }

}  // namespace zolb::cli
