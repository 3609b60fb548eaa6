// The headless host: creates controls as a form host does, gives each a site and a surface,
// delivers host events, records what the controls tell it, and composes their images.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/dialogs.h"
#include "zolb/foundation/control.h"
#include "zolb/foundation/property_bag.h"
#include "zolb/foundation/site.h"
#include "zolb/platform/image.h"
#include "zolb/platform/raster_surface.h"
#include "zolb/platform/text.h"

namespace zolb::headless {

class HostedControl;

// Makes chosen host operations fail, for tests that prove which routines skip a failing step
// and which report it. Operation names are the Site and Surface member names ("propertyChanged",
// "line", "setBackColor", ...), the store operations "read" and "write" of the hosted control's
// property calls (their failure names the key), and the names of the EmbeddedControl members
// for place and size ("setWidth", "left", ...). Both overloads of "gradientFill" share one
// name.
class FailureInjector {
 public:
  // The nth call (1-based, counted from now) of the operation throws HostError; the calls
  // before and after it succeed. Throws std::invalid_argument when n is below 1.
  void failNth(std::string_view operation, std::int64_t n);
  // Every call of the operation from now on throws HostError.
  void failAlways(std::string_view operation);
  // Drops every rule and every count.
  void clear();
  // Called by the host before each operation; counts it and throws when it is set to fail.
  void check(std::string_view operation);
  // How often the operation was called since the injector was made or cleared, failing calls
  // included.
  std::int64_t calls(std::string_view operation) const;

  // One operation's call count and rules, found once by name and kept by a caller that checks
  // the operation often (the surface checks every drawing call). The rules are kept as the call
  // numbers they fail at, so that a check costs an increment and one compare until a rule is
  // due. The reference stays valid as long as the injector.
  class Counter {
   private:
    friend class FailureInjector;
    static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    std::string_view name_;  // the injector's own copy of the operation's name
    std::int64_t calls_ = 0;
    // The call number from which checks ask the rules: the earliest failing call of a failNth
    // rule, the next call for failAlways, kNever without rules.
    std::int64_t failsAt_ = kNever;
    bool always_ = false;
    std::vector<std::int64_t> failingCalls_;  // of the failNth rules not yet reached
  };
  Counter& counter(std::string_view operation);
  static void check(Counter& operation) {
    if (++operation.calls_ >= operation.failsAt_) applyRules(operation);
  }

 private:
  // Runs on a call a rule is due at: drops the failNth rules it reaches, works out the next
  // call to look at, and throws when a rule says the call fails.
  static void applyRules(Counter& operation);

  // Entries are never erased (clear() resets them), so counters handed out stay valid.
  std::map<std::string, Counter, std::less<>> counters_;
};

// A message box a control showed, as the host recorded it.
struct MessageRecord {
  std::string title;
  std::string text;
  MessageBoxIcon icon = MessageBoxIcon::None;
};

class Host {
 public:
  explicit Host(std::shared_ptr<platform::TextEngine> text = platform::systemTextEngine());
  ~Host();
  // The engine every surface of this host realises its fonts with.
  const std::shared_ptr<platform::TextEngine>& textEngine() const;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The ambient font handed to every control ("MS Sans Serif" 8.25 points unless set). Each
  // request gets its own copy, so a control cannot change the host's font.
  void setAmbientFont(Font font);
  Font ambientFont() const;
  // When set, every can-property-change request is answered with No.
  void setRefuseBinding(bool refuse);
  bool refuseBinding() const;

  // Trace lines, in the order they happen: "changed NAME", "event NAME", "event RClick B X Y",
  // "capture on", "capture off", "dialog NAME", "message TITLE: TEXT", "error WHERE: MESSAGE".
  // With a prefix set on a control, its lines (and those of its embedded controls) read
  // "PREFIX: LINE".
  const std::vector<std::string>& trace() const;
  void clearTrace();

  // The handler the host runs when a control raises an event (before the raising call
  // returns). It may change the by-reference arguments and set properties of the control.
  // Events of embedded controls go to their container instead and never reach it.
  using EventHandler = std::function<void(HostedControl& source, std::string_view event,
                                          std::span<std::int32_t> byRefArgs)>;
  void setEventHandler(EventHandler handler);

  // Runs when a control shows a modal dialog, after the dialog was loaded and the "dialog NAME"
  // line traced; headless dialogs close as soon as it returns.
  using DialogHandler =
      std::function<void(HostedControl& owner, DialogKind kind, std::string_view className)>;
  void setDialogHandler(DialogHandler handler);

  // The About dialogs shown by the controls (each made on first use and kept), and the screen
  // mouse pointer the controls and the dialogs' link labels set (0 before any).
  Dialogs& dialogs();
  std::int32_t screenMousePointer() const;

  // Message boxes in the order shown.
  const std::vector<MessageRecord>& messages() const;

  FailureInjector& failures();

  // Makes a class known to this host alone, before the library's own classes (for tests and
  // for hosts that bring classes of their own). Embedded controls are created the same way.
  using ControlFactory = std::function<std::unique_ptr<Control>(Site&)>;
  void registerClass(std::string className, ControlFactory factory);

  // Creates a control of the class with a surface of w x h pixels, in twips (the form
  // default) or, for the progress bar, in pixels. Throws UnknownMemberError for a class this
  // host does not know and platform::SizeLimitError for a size beyond the surface limits. The
  // control gets no InitProperties or ReadProperties yet: the caller sends one of them, then
  // Resize.
  HostedControl& create(std::string_view className, std::string name, std::int32_t widthPx,
                        std::int32_t heightPx);
  // The controls made by create, in creation order (embedded controls are not listed).
  std::vector<HostedControl*> controls();
  HostedControl* find(std::string_view name);

  // The control holding the mouse capture, if any (embedded controls included).
  HostedControl* captureHolder() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend class HostedControl;
};

// One control in the host, with its site, its surface and its embedded controls. Embedded
// controls are hosted controls of their own too (see embeddedControls), placed in their
// container.
class HostedControl {
 public:
  virtual ~HostedControl() = default;
  virtual Control& control() = 0;
  virtual Site& site() = 0;
  // The surface itself, unchecked by the failure injector, for reading pixels.
  virtual platform::RasterSurface& surface() = 0;
  virtual std::string_view name() const = 0;

  // Lines of this control in the host's trace start with "PREFIX: " (none by default).
  virtual void setTracePrefix(std::string prefix) = 0;

  // The place of the control's top-left corner in pixels: on the form for a control made by
  // create (0, 0 unless set), in its container for an embedded one. Mouse events rerouted to
  // the capture holder are translated between controls by these places.
  virtual void setPlace(std::int32_t leftPx, std::int32_t topPx) = 0;
  virtual std::int32_t placeLeft() const = 0;
  virtual std::int32_t placeTop() const = 0;

  // The host's life-cycle calls. A failure the control reports is traced as
  // "error InitProperties: MESSAGE" (ReadProperties, WriteProperties) and the host carries on;
  // the result says whether the call completed. The bag's "read" and "write" go through the
  // failure injector.
  virtual bool initProperties() = 0;
  virtual bool readProperties(PropertyBag& bag) = 0;
  virtual bool writeProperties(PropertyBag& bag) = 0;

  // Delivers a host event by its command-line form ("Click", "MouseDown:1,0,5,5",
  // "LeftClick:5,5", "self:KeyDown:13,0", ...), routing it to an embedded control where a
  // window system would:
  // - mouse events go to the capture holder (translated to its pixels), else to the control
  //   pressed by a mouse button still held, else to the embedded control under the pointer;
  // - Click and DblClick go to the control that received the last mouse-down;
  // - GotFocus gives the focus to the first embedded control in tab order (taking it from
  //   another one that still has it, as a window system never leaves two focused), Tab moves
  //   it to the next one (after the last, back to the first), LostFocus takes it away;
  // - KeyDown and KeyUp go to the embedded control holding the focus;
  // - Resize, AccessKeyPress and the methods go to the control itself, and so does every event
  //   written "self:EVENT".
  // A control without embedded controls gets everything itself, and Tab does nothing to it.
  // A handler that reports an error is traced as "error WHERE: MESSAGE" and the host carries
  // on. Throws std::invalid_argument for a malformed event and UnknownMemberError for a method
  // the class does not have.
  virtual void deliver(std::string_view event) = 0;

  // The control's image: its surface, the visible image elements over it from the bottom one
  // up, and its embedded controls above those (windowed controls stand above the windowless
  // image elements, as on a form), later embedded controls above earlier ones.
  virtual platform::Image compose() = 0;

  // The embedded controls in tab order, as hosted controls.
  virtual std::vector<HostedControl*> embeddedControls() = 0;
};

}  // namespace zolb::headless
