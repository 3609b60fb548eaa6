// The host container of one control: its surface, ambient settings, property-change
// notifications, access keys, events, mouse capture, dialogs, and the child elements of the
// control's fixed layout. Every operation may throw HostError.
//
// What every host guarantees its controls, and what a new host must keep:
// - The site is made before the control and outlives it. surface() returns the same object for
//   the control's whole life, so a control may keep the reference; its size changes only
//   through the host (a resize or setWidthTwips/setHeightTwips), never behind a drawing call.
// - A control builds its fixed layout (image elements and embedded controls) in its
//   constructor, once; nothing is added later. A reference returned by addImageElement or
//   addEmbeddedControl stays valid as long as the control.
// - Every call arrives on one thread, one at a time; a raised event runs the host's handler
//   before raiseEvent returns, and that handler may call back into the control.
// - A failing operation throws HostError and changes nothing the control can see.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "zolb/foundation/surface.h"
#include "zolb/foundation/types.h"

namespace zolb {

class Control;
class PropertyBag;

// An image element of a control's fixed layout: a picture shown above the drawn surface at a
// place given in twips of the control, at natural size or stretched to the element's size.
struct ImageElement {
  std::string name;
  std::string tag;
  Picture picture;
  float left = 0, top = 0, width = 0, height = 0;  // twips
  bool stretch = false;
  bool visible = true;
};

// A control embedded in another one (the inner buttons of the up/down control). Its place and
// size are in the container's own scale units; setting its size delivers Resize to it.
class EmbeddedControl {
 public:
  virtual ~EmbeddedControl() = default;
  virtual Control& control() = 0;
  virtual std::string_view name() const = 0;
  virtual float left() const = 0;
  virtual float top() const = 0;
  virtual float width() const = 0;
  virtual float height() const = 0;
  virtual void setLeft(float v) = 0;
  virtual void setTop(float v) = 0;
  virtual void setWidth(float v) = 0;
  virtual void setHeight(float v) = 0;
};

// An event raised by an embedded control, as its container receives it. The arguments are
// the by-reference Longs of the event (RClick: Button, ButtonX, ButtonY).
using EmbeddedEventHandler =
    std::function<void(std::string_view event, std::span<std::int32_t> byRefArgs)>;

enum class MessageBoxIcon : std::int32_t { None = 0, Critical = 16 };

// The modal dialogs a control asks its host to show.
enum class DialogKind { About };

class Site {
 public:
  virtual ~Site() = default;

  virtual Surface& surface() = 0;
  virtual Font ambientFont() = 0;

  // Property store notifications.
  virtual void propertyChanged(std::string_view name) = 0;
  virtual bool canPropertyChange(std::string_view name) = 0;

  // The host's access-key string of the control.
  virtual std::string accessKeys() = 0;
  virtual void setAccessKeys(std::string_view keys) = 0;

  // Raises an event to the host: its handler runs before the call returns and may change the
  // by-reference arguments.
  virtual void raiseEvent(std::string_view name, std::span<std::int32_t> byRefArgs = {}) = 0;

  // Mouse capture for the control's window.
  virtual void setCapture() = 0;
  virtual void releaseCapture() = 0;

  // The control's extent in twips; setting it resizes the surface and delivers Resize at once.
  virtual float widthTwips() = 0;
  virtual float heightTwips() = 0;
  virtual void setWidthTwips(float v) = 0;
  virtual void setHeightTwips(float v) = 0;

  // Child elements of the fixed layout, created once when the control is built. Image
  // elements stack above the drawn surface; imageElements() lists them topmost first, in a list
  // the site keeps until the next element is added (a control lists them on every redraw).
  virtual ImageElement& addImageElement(ImageElement element) = 0;
  virtual std::span<ImageElement* const> imageElements() = 0;
  // Creates an embedded control of the given class; its events go to onEvent. With a stored
  // set it is loaded from it by ReadProperties, as a form host loads a designed layout;
  // without one it gets InitProperties. Resize follows either way.
  virtual EmbeddedControl& addEmbeddedControl(std::string_view className, std::string_view name,
                                              EmbeddedEventHandler onEvent,
                                              PropertyBag* storedSet = nullptr) = 0;
  // The embedded control that holds the focus, or nullptr.
  virtual EmbeddedControl* focusedEmbeddedControl() = 0;

  // Modal services. A control asks for its dialog by its own class name (the name of its
  // member table); the host knows which dialog belongs to which class.
  virtual void showModalDialog(DialogKind kind, std::string_view className) = 0;
  virtual void messageBox(std::string_view text, MessageBoxIcon icon, std::string_view title) = 0;
  virtual void setScreenMousePointer(std::int32_t pointer) = 0;
};

}  // namespace zolb
