/*
 * Builds an About dialog as a list of elements and drives what happens when it loads or is
 * clicked. designOf lays out every element from a fixed design, filling the texts from the
 * dialog's AboutText and the shared links. load rebuilds that list and fills in the version line
 * and history. click either unloads the dialog or opens a link through the host's AboutServices,
 * with the hourglass shown while it opens.
 */
#include "zolb/about/about_dialog.h"

#include <stdexcept>
#include <string>

#include "about_texts.h"
#include "zolb/about/pictures.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

using K = DialogElementKind;

// Only link labels get kLinkColour; the line uses kLineColour and the history box kHistoryBack.
constexpr OLE_COLOR kLinkColour = RGB(0, 0, 192);
constexpr OLE_COLOR kLineColour = RGB(128, 128, 128);
constexpr OLE_COLOR kHistoryBack = RGB(255, 255, 255);
// The text the version label carries in the design; every load replaces it.
constexpr std::string_view kDesignVersionText = "Version: 1.02";

FontDesc fontOf(std::string name, float size, bool bold = false) {
  FontDesc f;
  f.name = std::move(name);
  f.size = size;
  f.bold = bold;
  return f;
}

// Linear search over the shared links by element name; an element with no link entry shows an
// empty text.
std::string_view linkShown(std::string_view element) {
  for (const auto& link : aboutLinks())
    if (link.element == element) return link.shown;
  return {};
}

// Same search as linkShown, returning the address instead; empty for an element without a link
// entry.
std::string_view linkAddress(std::string_view element) {
  for (const auto& link : aboutLinks())
    if (link.element == element) return link.address;
  return {};
}

// The dialog's design: every element with its place in twips, in the order of the layout.
std::vector<DialogElement> designOf(const AboutText& text) {
  // Each element is pushed in layout order, and element() finds a name by scanning in that order.
  std::vector<DialogElement> elements;
  // The returned reference points into the vector, so it stays valid only until the next add grows
  // it; each caller finishes with it before adding again.
  auto add = [&](std::string_view name, K kind, std::int32_t left, std::int32_t top,
                 std::int32_t width, std::int32_t height,
                 std::string_view content = {}) -> DialogElement& {
    DialogElement& e = elements.emplace_back();
    e.name = name;
    e.kind = kind;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.text = content;
    return e;
  };
  auto addLink = [&](std::string_view name, std::int32_t top) {
    // Every link label sits at left 2280 with width 1935 and height 255; only its top differs.
    DialogElement& e = add(name, K::LinkLabel, 2280, top, 1935, 255, linkShown(name));
    e.address = linkAddress(name);
    e.foreColor = kLinkColour;
  };

  add("lblTitle", K::Label, 120, 120, 3885, 360, text.title).font = fontOf("Tahoma", 11.25f, true);
  add("lblVersion", K::Label, 120, 480, 3765, 225, kDesignVersionText).font = fontOf("Tahoma", 8.25f);
  add("Picture2", K::PictureBox, 5160, 120, 495, 495).picture = aboutLogo();
  // The history box has no text in the design; load fills it.
  DialogElement& history = add("txtHistorie", K::TextBox, 120, 840, 5535, 2295);
  history.font = fontOf("Courier", 9.75f);
  history.backColor = kHistoryBack;
  add("Picture1", K::PictureBox, 120, 3360, 1095, 255).picture = aboutBanner();
  add("Label5", K::Label, 120, 3600, 2655, 255, kMakerName);
  add("lblDescription", K::Label, 3600, 3600, 2085, 210, kMakerNotice);
  // Height 0 makes a horizontal line: it runs from x 90 to 90 + 5564 = 5654 at y 3885.
  add("Line1", K::Line, 90, 3885, 5654 - 90, 0).foreColor = kLineColour;
  add("Label1", K::Label, 120, 4080, 2055, 255, "Verbesserungvorschläge an:");
  addLink("Label2", 4080);
  add("Label4", K::Label, 120, 4320, 2055, 255, "Homepage:");
  addLink("Label3", 4320);
  add("Label6", K::Label, 120, 4560, 2055, 255, "Support Newsgroup:");
  addLink("Label7", 4560);
  add("cmdOK", K::CommandButton, 4440, 4440, 1260, 345, "OK");
  return elements;
}

// Each line gets CR LF after it, so the lines "a" and "b" give "a\r\nb\r\n"; an empty history
// gives an empty string.
std::string historyText(const AboutText& text) {
  std::string h;
  for (std::string_view line : text.history) {
    h += line;
    h += "\r\n";
  }
  return h;
}

}  // namespace

std::string_view kindName(DialogElementKind kind) {
  switch (kind) {
    case K::Label: return "Label";
    case K::LinkLabel: return "LinkLabel";
    case K::TextBox: return "TextBox";
    case K::PictureBox: return "PictureBox";
    case K::Line: return "Line";
    case K::CommandButton: return "CommandButton";
  }
  // Reached only for a value outside the six enumerators.
  return "?";
}

// The elements exist from construction, so element() works before load, but the version label
// still holds the design text. text_ is held by reference and must outlive the dialog.
AboutDialog::AboutDialog(const AboutText& text, AboutServices& services, LibraryVersion version)
    : text_(text), services_(services), version_(version), elements_(designOf(text)) {}

std::string_view AboutDialog::name() const { return text_.dialogName; }
std::string_view AboutDialog::caption() const { return text_.caption; }
Picture AboutDialog::icon() const { return aboutIcon(); }
Picture AboutDialog::linkCursor() const { return zolb::linkCursor(); }

const FontDesc& AboutDialog::font() const {
  // One function-local font shared by every dialog, built on first use.
  static const FontDesc dialogFont = fontOf("MS Sans Serif", 8.25f);
  return dialogFont;
}

void AboutDialog::load() {
  // Rebuilding from the design discards any change made to the elements since the last load.
  elements_ = designOf(text_);
  mutableElement("lblVersion").text = zolb::versionLine(version_);
  mutableElement("txtHistorie").text = historyText(text_);
  loaded_ = true;
}

// Only the flag changes; the elements keep the texts of the last load until the next one.
void AboutDialog::unload() { loaded_ = false; }

const DialogElement& AboutDialog::element(std::string_view name) const {
  for (const auto& e : elements_)
    if (e.name == name) return e;
  throw std::out_of_range("the About dialog has no element \"" + std::string(name) + "\"");
}

DialogElement& AboutDialog::mutableElement(std::string_view name) {
  // The const_cast is sound because elements_ itself is not const.
  return const_cast<DialogElement&>(element(name));
}

void AboutDialog::click(std::string_view elementName) {
  // An unknown name throws std::out_of_range here, before any kind is looked at.
  const DialogElement& e = element(elementName);
  if (e.kind == K::CommandButton) {
    unload();
  } else if (e.kind == K::LinkLabel) {
    // A link that cannot be opened is no reason to disturb the user.
    const std::string address = e.address;
    // Only HostError is swallowed; any other exception from URLGoTo still reaches the caller.
    try {
      URLGoTo(address);
    } catch (const HostError&) {
    }
  }
}

void AboutDialog::URLGoTo(std::string_view address) {
  // The hourglass is set before the open, so it covers the whole time the host takes.
  services_.setScreenMousePointer(kHourglassPointer);
  try {
    services_.openAddress(address);
  } catch (...) {
    // Leaving the hourglass on the whole screen after a failed open would outlast the dialog.
    skipOnFailure([&] { services_.setScreenMousePointer(kDefaultPointer); });
    // The original exception is rethrown after the pointer is reset, so click can still decide
    // whether to swallow it.
    throw;
  }
  // Reached only when openAddress returned normally.
  services_.setScreenMousePointer(kDefaultPointer);
}

}  // namespace zolb
