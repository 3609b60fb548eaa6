// The headless host: creates controls as a form host does, gives each a site and a surface,
// delivers host events, records what the controls tell it, and composes their images.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "zolb/foundation/control.h"
#include "zolb/foundation/site.h"
#include "zolb/platform/image.h"
#include "zolb/platform/raster_surface.h"
#include "zolb/platform/text.h"

namespace zolb::headless {

class HostedControl;

// Makes chosen host operations fail, for tests that prove which routines skip a failing step
// and which report it. Operation names are the Site and Surface member names ("propertyChanged",
// "line", "setBackColor", "read", "write", ...).
class FailureInjector {
 public:
  // The nth call (1-based, counted from now) of the operation throws HostError.
  void failNth(std::string_view operation, std::int64_t n);
  // Every call of the operation from now on throws HostError.
  void failAlways(std::string_view operation);
  void clear();
  // Called by the host before each operation; throws when the operation is set to fail.
  void check(std::string_view operation);

 private:
  struct Rule {
    std::string operation;
    std::int64_t remaining;  // calls until the failing one; -1: always
  };
  std::vector<Rule> rules_;
};

class Host {
 public:
  explicit Host(std::shared_ptr<platform::TextEngine> text = platform::systemTextEngine());
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The ambient font handed to every control ("MS Sans Serif" 8.25 points unless set).
  void setAmbientFont(Font font);
  Font ambientFont() const;
  // When set, every can-property-change request is answered with No.
  void setRefuseBinding(bool refuse);
  bool refuseBinding() const;

  // Trace lines, in the order they happen: "changed NAME", "event NAME", "event RClick B X Y",
  // "capture on", "capture off", "dialog NAME", "message TITLE: TEXT", "error WHERE: MESSAGE".
  // With a prefix set on a control, its lines start with "PREFIX:".
  const std::vector<std::string>& trace() const;
  void clearTrace();

  // Handlers the host runs when a control raises an event (before the raising call returns).
  using EventHandler = std::function<void(HostedControl& source, std::string_view event,
                                          std::span<std::int32_t> byRefArgs)>;
  void setEventHandler(EventHandler handler);

  FailureInjector& failures();

  // Creates a control of the class with a surface of w x h pixels. Throws UnknownMemberError
  // for a class this library does not have. The control gets no InitProperties or
  // ReadProperties yet: the caller sends one of them, then Resize.
  HostedControl& create(std::string_view className, std::string name, std::int32_t widthPx,
                        std::int32_t heightPx);
  std::vector<HostedControl*> controls();

  // The control holding the mouse capture, if any (embedded controls included).
  HostedControl* captureHolder() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend class HostedControl;
};

// One control in the host, with its site, its surface and its embedded controls.
class HostedControl {
 public:
  virtual ~HostedControl() = default;
  virtual Control& control() = 0;
  virtual Site& site() = 0;
  virtual platform::RasterSurface& surface() = 0;
  virtual std::string_view name() const = 0;

  // Delivers a host event by its command-line form ("Click", "MouseDown:1,0,5,5",
  // "LeftClick:5,5", "self:KeyDown:13,0", ...), routing it to an embedded control where a
  // window system would. A handler that reports an error is traced as "error WHERE: MESSAGE"
  // and the host carries on. Throws std::invalid_argument for an unknown or malformed event.
  virtual void deliver(std::string_view event) = 0;

  // The control's image: its surface with its embedded controls and visible image elements
  // composed over it in their stacking order.
  virtual platform::Image compose() = 0;
};

}  // namespace zolb::headless
