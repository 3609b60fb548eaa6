#include "round_trip.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>

#include "button/marvolt_button3.h"
#include "checkbox/marvolt_checkbox3.h"
#include "core/property_store.h"
#include "switching/switching_button3.h"

namespace zolb::fuzz {
namespace {

using headless::HostedControl;
using host::PropertyStore;

// The interaction flags of the button-like classes, or nothing for the others.
const button::InteractionState* interactionOf(Control& control) {
  if (auto* b = dynamic_cast<MarvoltButton3*>(&control)) return &b->interaction();
  if (auto* t = dynamic_cast<SwitchingButton3*>(&control)) return &t->interaction();
  if (auto* c = dynamic_cast<MarvoltCheckbox3*>(&control)) return &c->interaction();
  return nullptr;
}

bool controlAtRest(HostedControl& control) {
  if (const button::InteractionState* s = interactionOf(control.control())) {
    // The last mouse-down's button and place and the hover of the previous move only decide
    // what the next event does; they are not drawn.
    if (s->Pressed || s->HasFocus || s->Hovering || s->KeyClickPending || s->MoveRedrawPending)
      return false;
  }
  for (HostedControl* inner : control.embeddedControls())
    if (!controlAtRest(*inner)) return false;
  return true;
}

bool atRest(headless::Host& host, HostedControl& control) {
  return host.captureHolder() == nullptr && controlAtRest(control);
}

// Whether a text can stand in a JSON document as it is: only valid UTF-8 can.
bool storable(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// The keys of the settings that reading the control's set gives a value of its own, by the
// rules of reading:
// - The toggle button and the check box take their value from Wert (setting Wert copies it
//   into the value), so a value that a click or an assignment made differ from Wert comes
//   back as Wert. The value is drawn, so the images then differ too.
// - The push button and the check box read the stored Font after the six single font keys,
//   and the Font they write is the surface's, which draws a FontSize of 0 at 8 points and an
//   empty FontName as "MS Sans Serif"; those come back as drawn, which draws the same. (The
//   toggle reads the single keys last and keeps them.)
// And what is drawn from earlier redraws, which no set holds, so the images may differ:
// - an up/down control with an Orientation or a Focusrahmen outside its members leaves its
//   inner buttons where and as they were arranged before;
// - a disabled check box sets no back colour and draws on the one its last enabled redraw
//   left on the surface.
// And a text that is not valid UTF-8, which is stored with its broken bytes replaced, so the
// control that reads it draws the replacement characters.
struct Unrestored {
  std::vector<std::string_view> keys;
  bool drawnAlike = true;
};
Unrestored unrestored(Control& control) {
  Unrestored out;
  const std::string_view name = control.classInfo().name;
  const auto property = [&](std::string_view key) { return control.getProperty(key); };
  if (name == "SwitchingButton3" || name == "MarvoltCheckbox3") {
    if (bool(property("Steuerelementinhalt").toBoolean()) != bool(property("Wert").toBoolean())) {
      out.keys.push_back("Steuerelementinhalt");
      out.drawnAlike = false;
    }
  }
  if (name == "MarvoltCheckbox3" && !property("Enabled").toBoolean()) out.drawnAlike = false;
  if (name == "MarvoltButton3" || name == "MarvoltCheckbox3") {
    if (property("FontSize").toSingle() == 0) out.keys.push_back("FontSize");
    if (property("FontName").toText().empty()) out.keys.push_back("FontName");
  }
  for (const MemberInfo& member : control.classInfo().members)
    if (member.kind == MemberInfo::Kind::Property && member.type == VarType::String &&
        !storable(property(member.name).toText()))
      out.drawnAlike = false;
  if (name == "MarvoltUpDownControl3") {
    const auto member = [&](std::string_view key) {
      const std::int32_t code = property(key).toLong();
      return code == 0 || code == 1;
    };
    if (!member("Orientation") || !member("Focusrahmen")) out.drawnAlike = false;
  }
  return out;
}

// The document without the given keys.
std::string withoutKeys(const std::string& json, const std::vector<std::string_view>& keys) {
  if (keys.empty()) return json;
  const PropertyStore full = PropertyStore::fromJson(json);
  PropertyStore rest(full.className());
  for (const auto& [name, value] : full.values())
    if (std::find(keys.begin(), keys.end(), name) == keys.end()) rest.set(name, value);
  return rest.toJson();
}

// Fails unless the two documents are the same, naming the first line where they differ.
void checkSameSet(const std::string& expected, const std::string& actual) {
  if (actual == expected) return;
  std::size_t start = 0;
  while (start < expected.size() && start < actual.size()) {
    const std::size_t a = expected.find('\n', start), b = actual.find('\n', start);
    if (a != b || expected.compare(start, a - start, actual, start, b - start) != 0) break;
    start = a + 1;
  }
  const auto line = [start](const std::string& doc) {
    return doc.substr(start, std::min<std::size_t>(doc.find('\n', start) - start, 200));
  };
  fail("a stored set changed on its round trip: " + line(expected) + " became " + line(actual));
}

// Whether a value read back is the one written: Singles by value (NaN being NaN), Booleans
// by truth, fonts by their attributes and pictures by their size and pixels, as objects are
// new after a read. (A picture's kind, icon or bitmap, is not stored, as a PNG holds none,
// and nothing draws by it.) A text comes back as it was when it is valid UTF-8; the broken bytes
// of any other are replaced when the set is written, so it must come back valid.
bool sameValue(const Variant& a, const Variant& b) {
  if (a.type() != b.type()) return false;
  const auto sameSingle = [](float x, float y) { return x == y || (x != x && y != y); };
  const auto sameText = [](const std::string& x, const std::string& y) {
    return x == y || (!storable(x) && storable(y));
  };
  switch (a.type()) {
    case VarType::String: return sameText(a.toText(), b.toText());
    case VarType::Boolean: return bool(a.toBoolean()) == bool(b.toBoolean());
    case VarType::Single: return sameSingle(a.toSingle(), b.toSingle());
    case VarType::Font: {
      const Font x = a.toFont(), y = b.toFont();
      if (!x || !y) return !x && !y;
      return sameText(x->name, y->name) && sameSingle(x->size, y->size) && x->bold == y->bold &&
             x->italic == y->italic && x->underline == y->underline &&
             x->strikethrough == y->strikethrough;
    }
    case VarType::Picture: {
      const Picture x = a.toPicture(), y = b.toPicture();
      if (!x || !y) return !x && !y;
      return x->widthPx == y->widthPx && x->heightPx == y->heightPx &&
             x->argb == y->argb;
    }
    default: return a.storage() == b.storage();
  }
}

// Every property but the given ones reads the same from the control that read the set as
// from the control that wrote it; a writer that loses part of a value (a Single rounded, a
// text cut short) shows here even when the set it writes again is the same.
void checkSameProperties(Control& original, Control& reread,
                         const std::vector<std::string_view>& skip) {
  for (const MemberInfo& member : original.classInfo().members) {
    if (member.kind != MemberInfo::Kind::Property ||
        std::find(skip.begin(), skip.end(), member.name) != skip.end())
      continue;
    Variant before, after;
    try {
      before = original.getProperty(member.name);
      after = reread.getProperty(member.name);
    } catch (const HostError&) {
      continue;  // a getter that asks the host may fail; there is nothing to compare
    }
    if (!sameValue(before, after))
      fail("a stored set lost " + std::string(member.name) + ": " + describe(before) +
           " read back as " + describe(after));
  }
}

void checkSameImage(HostedControl& original, HostedControl& reread) {
  original.deliver("Resize");
  reread.deliver("Resize");
  const platform::Image a = original.compose();
  const platform::Image b = reread.compose();
  if (a.width != b.width || a.height != b.height)
    fail("a control that read the stored set is not the size of the one that wrote it");
  if (a.px == b.px) return;
  for (std::int32_t y = 0; y < a.height; ++y)
    for (std::int32_t x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        char where[96];
        std::snprintf(where, sizeof where, " (%d, %d): %08X, read back %08X", x, y, a.at(x, y),
                      b.at(x, y));
        fail(std::string("a control that read the stored set draws another image") + where);
      }
}

}  // namespace

std::optional<std::string> writeSet(headless::Host& host, HostedControl& control) {
  PropertyStore written(std::string(control.control().classInfo().name), host.ambientFont());
  if (!control.writeProperties(written)) fail("a control failed to write its stored set");
  try {
    return written.toJson();
  } catch (const HostError&) {
    return std::nullopt;
  }
}

HostedControl& readBack(headless::Host& host, std::string_view className, Size size,
                        const std::string& json) {
  PropertyStore stored;
  try {
    stored = PropertyStore::fromJson(json);
  } catch (const host::StoreFormatError& e) {
    fail(std::string("a written set does not read back: ") + e.what());
  }
  HostedControl& fresh = host.create(className, "reread", size.w, size.h);
  if (!fresh.readProperties(stored)) fail("a written set stopped its reading");
  fresh.deliver("Resize");
  checkControl(fresh, size);
  return fresh;
}

void checkRoundTrip(headless::Host& host, HostedControl& control, const std::string& written) {
  const std::string_view className = control.control().classInfo().name;
  HostedControl& fresh = readBack(host, className, surfaceSize(control), written);
  const std::optional<std::string> again = writeSet(host, fresh);
  if (!again) fail("a control that read a stored set cannot write it");
  const Unrestored skip = unrestored(control.control());
  checkSameSet(withoutKeys(written, skip.keys), withoutKeys(*again, skip.keys));
  checkSameProperties(control.control(), fresh.control(), skip.keys);
  if (skip.drawnAlike && atRest(host, control)) checkSameImage(control, fresh);
}

}  // namespace zolb::fuzz
