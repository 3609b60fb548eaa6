// The About dialog of a control as a host-independent model: its window, its elements with
// their places in twips, the texts it shows once loaded, and what a click on an element does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "zolb/about/version.h"
#include "zolb/foundation/types.h"

namespace zolb {

// What a dialog asks of its host when a link label is clicked.
class AboutServices {
 public:
  virtual ~AboutServices() = default;
  // The pointer shape of the whole screen: 11 the hourglass, 0 the default.
  virtual void setScreenMousePointer(std::int32_t pointer) = 0;
  // Performs the verb "Open" on the address with the dialog as owner, no parameters, no
  // working directory and the normal show mode. Whether it worked is not examined.
  virtual void openAddress(std::string_view address) = 0;
};

enum class DialogElementKind { Label, LinkLabel, TextBox, PictureBox, Line, CommandButton };

std::string_view kindName(DialogElementKind kind);

struct DialogElement {
  std::string_view name;
  DialogElementKind kind = DialogElementKind::Label;
  // Twips. A line runs from (left, top) to (left + width, top + height).
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  std::string text;
  // The element's own font; without one it uses the dialog's font.
  std::optional<FontDesc> font;
  std::optional<OLE_COLOR> foreColor;
  std::optional<OLE_COLOR> backColor;
  Picture picture;
  // What a click on a link label opens.
  std::string address;
};

// The texts that set one dialog apart from the others.
struct AboutText;

class AboutDialog {
 public:
  static constexpr std::int32_t kClientWidth = 5790;   // twips
  static constexpr std::int32_t kClientHeight = 4875;  // twips
  static constexpr std::int32_t kHourglassPointer = 11;
  static constexpr std::int32_t kDefaultPointer = 0;
  // The pointing hand shown over the link labels: 32 x 32 with its hot spot at (12, 2).
  static constexpr std::int32_t kLinkCursorHotSpotX = 12;
  static constexpr std::int32_t kLinkCursorHotSpotY = 2;

  AboutDialog(const AboutText& text, AboutServices& services, LibraryVersion version);

  std::string_view name() const;
  // The window caption.
  std::string_view caption() const;
  Picture icon() const;
  Picture linkCursor() const;
  // The dialog's own font, used by every element without a font of its own.
  const FontDesc& font() const;

  // Builds the elements anew from the dialog's design, then sets the version line and the
  // history text, as the dialog does each time it is loaded.
  void load();
  // Closes the dialog; the next load starts again from the design.
  void unload();
  bool loaded() const { return loaded_; }

  const std::vector<DialogElement>& elements() const { return elements_; }
  // Throws std::out_of_range for a name the dialog does not have.
  const DialogElement& element(std::string_view name) const;

  const std::string& title() const { return element("lblTitle").text; }
  const std::string& versionLine() const { return element("lblVersion").text; }
  const std::string& history() const { return element("txtHistorie").text; }

  // A click on an element: "cmdOK" unloads the dialog, a link label opens its address with
  // URLGoTo and ignores any failure of it; other elements do nothing.
  void click(std::string_view elementName);

  // Shows the hourglass, opens the address, and restores the default pointer.
  void URLGoTo(std::string_view address);

 private:
  DialogElement& mutableElement(std::string_view name);

  const AboutText& text_;
  AboutServices& services_;
  LibraryVersion version_;
  std::vector<DialogElement> elements_;
  bool loaded_ = false;
};

}  // namespace zolb
