/*
 * Implements the shared fuzz helpers declared in harness.h. Fixed tables of classes and edge
 * numbers feed the pickers, which turn the fuzzer's bytes into classes, sizes, values, events and
 * look codes. The setters, getters and event delivery then apply these to a hosted control, and
 * every broken expectation ends in fail, which aborts. Each picker reads from the same
 * FuzzedDataProvider in a fixed order, so a given input replays the same choices. checkControl
 * reaches the interaction flags of the button-like classes through dynamic_cast, and it leaves the
 * other classes with the size check alone.
 */
#include "harness.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "button/marvolt_button3.h"
#include "checkbox/marvolt_checkbox3.h"
#include "switching/switching_button3.h"
#include "zolb/platform/image.h"

namespace zolb::fuzz {
namespace {

// pickClass indexes this list by position, so reordering it changes which class a given input
// builds; fuzz_stored_set keeps the same five names in the same order and picks from them by size
// % 5.
constexpr std::array<std::string_view, 5> kClasses = {
    "MarvoltButton3", "SwitchingButton3", "MarvoltCheckbox3", "MarvoltUpDownControl3",
    "MarvoltProgressbar3"};

// pickValue and pickCoordinate index this table with the fixed range 0..11, so a new entry also
// needs those ranges widened.
constexpr std::array<std::int32_t, 12> kEdgeLongs = {
    0, 1, -1, 2, 5, 9, 100, 255, 65535, std::numeric_limits<std::int32_t>::max(),
    std::numeric_limits<std::int32_t>::min(), -100000};

// Callers index 0..9, except pickCoordinate, which takes 3..9 and so skips NaN and both
// infinities. 2147483648 is 2^31, one past the int32 maximum, and -2147483904 is the next float
// below the int32 minimum.
constexpr std::array<float, 10> kEdgeSingles = {
    std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
    2147483648.0f, -2147483904.0f, 0.5f, 1e-3f};

std::string pickText(FuzzedDataProvider& in) {
  // Cases 3 to 7 all fall to default, so five of the eight choices are random strings of up to 64
  // bytes.
  switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: {
      // A long caption: a short pattern repeated, up to a mebibyte.
      std::string pattern = in.ConsumeRandomLengthString(8);
      // Without a non-empty pattern, the loop below would never grow the text and would never end.
      if (pattern.empty()) pattern = "W&";
      // The loop appends whole patterns, so it can overshoot: a 3-byte pattern with length 10
      // gives 12 bytes.
      const std::size_t length = in.ConsumeIntegralInRange<std::size_t>(0, 1u << 20);
      std::string text;
      text.reserve(length);
      while (text.size() < length) text += pattern;
      return text;
    }
    case 1: return "&";
    case 2: return "&&&&";
    default: return in.ConsumeRandomLengthString(64);
  }
}

Font pickFont(FuzzedDataProvider& in) {
  // Half the fonts are null, the value that describe prints as Font Nothing.
  if (in.ConsumeBool()) return nullptr;
  FontDesc d;
  switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: d.name = "Tahoma"; break;
    case 1: d.name = ""; break;
    case 2: d.name = "Courier"; break;
    default: d.name = in.ConsumeRandomLengthString(40);
  }
  // The size is either an edge single, NaN and infinities included, or any value in -100..400,
  // negatives and zero among them.
  d.size = in.ConsumeBool() ? kEdgeSingles[in.ConsumeIntegralInRange<std::size_t>(0, 9)]
                            : in.ConsumeFloatingPointInRange(-100.0f, 400.0f);
  d.bold = in.ConsumeBool();
  d.italic = in.ConsumeBool();
  d.underline = in.ConsumeBool();
  d.strikethrough = in.ConsumeBool();
  return makeFont(std::move(d));
}

Picture pickPicture(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return nullptr;
  // Small pictures and strips of the largest side, with any pixels and alpha.
  std::int32_t w = in.ConsumeIntegralInRange(0, 48);
  std::int32_t h = in.ConsumeIntegralInRange(0, 48);
  // One picture in eight becomes a strip with one side at kMaxSide.
  if (in.ConsumeIntegralInRange(0, 7) == 0) {
    if (in.ConsumeBool()) w = platform::kMaxSide; else h = platform::kMaxSide;
  }
  // Only a strip can pass the 65536-pixel cap, since 48 by 48 is 2304. It then keeps its long side
  // and the other side becomes 1, so w = kMaxSide and h = 30 gives h = 1.
  if (static_cast<std::int64_t>(w) * h > 65536) (w > h ? h : w) = 1;
  std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const std::uint32_t seed = in.ConsumeIntegral<std::uint32_t>();
  for (std::size_t i = 0; i < argb.size(); ++i)
    argb[i] = seed * static_cast<std::uint32_t>(i + 1) ^ (seed >> 7);
  const auto kind = in.ConsumeBool() ? PictureData::Kind::Icon : PictureData::Kind::Bitmap;
  return makePicture(kind, w, h, std::move(argb));
}

std::string number(double v) {
  char buf[64];
  // Nine significant digits are enough to print any float so that it parses back to the same
  // value.
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

float pickCoordinate(FuzzedDataProvider& in) {
  // Cases 3 to 5 give mostly small pixel positions: whole or half steps from -4 to 200.5.
  switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0: return kEdgeSingles[in.ConsumeIntegralInRange<std::size_t>(3, 9)];
    case 1: return static_cast<float>(kEdgeLongs[in.ConsumeIntegralInRange<std::size_t>(0, 11)]);
    case 2: return in.ConsumeFloatingPointInRange(-1e6f, 1e6f);
    default: return static_cast<float>(in.ConsumeIntegralInRange(-4, 200)) +
                    (in.ConsumeBool() ? 0.5f : 0.0f);
  }
}

std::int32_t pickSmallOrAny(FuzzedDataProvider& in, std::int32_t smallMax) {
  // One time in eight any int32, otherwise 0..smallMax.
  return in.ConsumeIntegralInRange(0, 7) == 0 ? in.ConsumeIntegral<std::int32_t>()
                                               : in.ConsumeIntegralInRange(0, smallMax);
}

}  // namespace

std::string_view pickClass(FuzzedDataProvider& in) {
  return kClasses[in.ConsumeIntegralInRange<std::size_t>(0, kClasses.size() - 1)];
}

Size pickSize(FuzzedDataProvider& in) {
  // One size in 32 is a strip: one side is 0..kMaxSide and the other 0..8, with the orientation
  // chosen by a bool.
  if (in.ConsumeIntegralInRange(0, 31) == 0) {
    const std::int32_t along = in.ConsumeIntegralInRange(0, platform::kMaxSide);
    const std::int32_t across = in.ConsumeIntegralInRange(0, 8);
    return in.ConsumeBool() ? Size{along, across} : Size{across, along};
  }
  return {in.ConsumeIntegralInRange(0, 300), in.ConsumeIntegralInRange(0, 120)};
}

Size surfaceSize(headless::HostedControl& control) {
  return {control.surface().widthPx(), control.surface().heightPx()};
}

Variant pickValue(FuzzedDataProvider& in) {
  // Nine cases, one for each kind of value, with Empty first; every case past 7 is a picture.
  switch (in.ConsumeIntegralInRange(0, 8)) {
    case 0: return Variant();
    case 1: return Variant(Boolean::fromRaw(in.ConsumeIntegral<std::int16_t>()));
    case 2: return Variant(kEdgeLongs[in.ConsumeIntegralInRange<std::size_t>(0, 11)]);
    case 3: return Variant(in.ConsumeIntegral<std::int32_t>());
    case 4:
      return Variant(in.ConsumeBool()
                         ? kEdgeSingles[in.ConsumeIntegralInRange<std::size_t>(0, 9)]
                         : in.ConsumeFloatingPoint<float>());
    case 5: return Variant(Colour{in.ConsumeIntegral<std::uint32_t>()});
    case 6: return Variant(pickText(in));
    case 7: return Variant(pickFont(in));
    default: return Variant(pickPicture(in));
  }
}

std::string_view lookProperty(std::string_view className) {
  return className == "MarvoltProgressbar3" ? "BarBorderStyle" : "BtnStyle";
}

std::int32_t pickLook(FuzzedDataProvider& in) {
  // The range -1..6 covers the codes the classes draw and one past each end.
  return in.ConsumeIntegralInRange(0, 7) == 0 ? in.ConsumeIntegral<std::int32_t>()
                                               : in.ConsumeIntegralInRange(-1, 6);
}

Event pickEvent(FuzzedDataProvider& in, std::string_view accessKeys) {
  static constexpr std::array<std::string_view, 17> kEvents = {
      "GotFocus", "LostFocus", "Resize", "Click", "DblClick", "MouseDown", "MouseMove",
      "MouseUp", "KeyDown", "KeyUp", "AccessKeyPress", "Tab", "InitProgressmeter",
      "ShowAboutBox", "LeftClick", "RightClick", "DoubleClick"};
  // The branches below depend on positions in kEvents: 5 to 7 are mouse events, 8 to 10 are keys,
  // 14 to 16 are clicks with coordinates. Reordering the list changes which arguments each event
  // gets.
  const std::size_t kind = in.ConsumeIntegralInRange<std::size_t>(0, kEvents.size() - 1);
  // One event in eight carries the "self:" prefix. name views the static kEvents, so it stays
  // valid after the function returns.
  Event event{in.ConsumeIntegralInRange(0, 7) == 0 ? "self:" : "", kEvents[kind]};
  std::string& text = event.text;
  text += event.name;
  if (kind >= 5 && kind <= 7) {
    // Two small-or-any codes, up to 4 and 7, then two coordinates, for example
    // "MouseDown:1,0,12.5,40".
    text += ":" + std::to_string(pickSmallOrAny(in, 4)) + "," +
            std::to_string(pickSmallOrAny(in, 7)) + "," + number(pickCoordinate(in)) + "," +
            number(pickCoordinate(in));
  } else if (kind >= 8 && kind <= 10) {
    // Enter and Space, an access-key letter as written and as its upper case (the push
    // button compares the key code with the letter as written), Tab and Escape, or any code.
    const std::int32_t accessKey =
        accessKeys.empty() ? 'A' : static_cast<unsigned char>(accessKeys.front());
    // With access key 'k', slots 2 and 3 hold 107 and 75. A key that is not a lower-case letter
    // fills both slots with the same code.
    const std::array<std::int32_t, 6> keys = {13, 32, accessKey,
                                              accessKey >= 'a' && accessKey <= 'z'
                                                  ? accessKey - ('a' - 'A')
                                                  : accessKey,
                                              9, 27};
    const std::int32_t code = in.ConsumeBool()
                                  ? keys[in.ConsumeIntegralInRange<std::size_t>(0, 5)]
                                  : pickSmallOrAny(in, 255);
    text += ":" + std::to_string(code);
    // AccessKeyPress (kind 10) takes only the code; KeyDown and KeyUp add a second value of up to
    // 7.
    if (kind != 10) text += "," + std::to_string(pickSmallOrAny(in, 7));
  } else if (kind >= 14) {
    // Kinds 0 to 4 and 11 to 13 are sent bare, by name alone.
    text += ":" + number(pickCoordinate(in)) + "," + number(pickCoordinate(in));
  }
  return event;
}

std::string describe(const Variant& value) {
  switch (value.type()) {
    // Texts are described by byte count only, so the trace of a mebibyte caption stays one short
    // line.
    case VarType::String: return "String of " + std::to_string(value.toText().size()) + " bytes";
    case VarType::Picture: {
      const Picture p = value.toPicture();
      return p ? "Picture " + std::to_string(p->widthPx) + "x" + std::to_string(p->heightPx)
               : "Picture Nothing";
    }
    case VarType::Font: {
      const Font f = value.toFont();
      return f ? "Font \"" + f->name.substr(0, 20) + "\" " + number(f->size) : "Font Nothing";
    }
    case VarType::Empty: return "Empty";
    default: return std::string(typeName(value.type())) + " " + value.toText();
  }
}

bool tracing() {
  // The environment is read once, on the first call; later changes to it are not seen.
  static const bool on = std::getenv("ZOLB_FUZZ_TRACE") != nullptr;
  return on;
}

void fail(std::string_view what) {
  std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(what.size()), what.data());
  // abort makes libFuzzer record the input as a crash.
  std::abort();
}

void setMember(Control& control, std::string_view name, const Variant& value) {
  try {
    // A HostError is swallowed as expected. Exceptions other than the two caught here propagate,
    // and libFuzzer reports them too.
    control.setProperty(name, value);
  } catch (const HostError&) {
  } catch (const UnknownMemberError& e) {
    fail(std::string("a declared property cannot be set: ") + e.what());
  }
}

void getMember(Control& control, std::string_view name) {
  try {
    (void)control.getProperty(name);
  } catch (const HostError&) {
  } catch (const UnknownMemberError& e) {
    fail(std::string("a declared property cannot be read: ") + e.what());
  }
}

void deliverEvent(headless::HostedControl& control, const Event& event) {
  // Both flags are computed before delivery, because the outcome of a method event is judged by
  // whether the class declares that method.
  const bool methodEvent = event.name == "InitProgressmeter" || event.name == "ShowAboutBox";
  const MemberInfo* member = control.control().classInfo().find(event.name);
  const bool declared = member != nullptr && member->kind == MemberInfo::Kind::Method;
  try {
    control.deliver(event.text);
  } catch (const std::invalid_argument&) {
    return;  // a coordinate the event syntax does not take
  } catch (const UnknownMemberError& e) {
    // An undeclared method event must be refused this way, so this case returns quietly; any other
    // refusal is a finding.
    if (methodEvent && !declared) return;
    fail(std::string("an event the class handles was refused: ") + e.what());
  }
  // Reaching this line means delivery succeeded, which for a method the class does not declare is
  // a finding.
  if (methodEvent && !declared) fail("a method the class lacks was run: " + event.text);
}

void checkControl(headless::HostedControl& hosted, Size made) {
  const platform::RasterSurface& surface = hosted.surface();
  const bool progressBar = hosted.control().classInfo().name == "MarvoltProgressbar3";
  // The progress bar's Vista look sets its own height to 15 pixels, and keeps it.
  if (surface.widthPx() != made.w ||
      (surface.heightPx() != made.h && !(progressBar && surface.heightPx() == 15)))
    fail("the surface is not the size the host made it");

  // The XP (0) and Vista (2) looks release a keyboard click; any other code draws the Normal
  // look, which leaves it pending.
  const auto releasing = [](auto style) {
    // The cast lets one lambda take the style enum of either button class.
    const auto code = static_cast<std::int32_t>(style);
    return code == 0 || code == 2;
  };
  Control& control = hosted.control();
  if (auto* button = dynamic_cast<MarvoltButton3*>(&control)) {
    if (releasing(button->BtnStyle()) && button->interaction().KeyClickPending)
      fail("a push button's keyboard click was not released by its redraw");
  } else if (auto* toggle = dynamic_cast<SwitchingButton3*>(&control)) {
    if (releasing(toggle->BtnStyle()) && toggle->interaction().KeyClickPending)
      fail("a toggle button's keyboard click was not released by its redraw");
    // The toggle button redraws when Enabled changes, and every step that sets its focus
    // ends with a redraw, which clears the focus of a disabled control. (The push button
    // stores Enabled without a redraw, so its focus may stay drawn until the next one.)
    if (!toggle->Enabled() && toggle->interaction().HasFocus)
      fail("a disabled toggle button was left drawn as focused");
  } else if (auto* box = dynamic_cast<MarvoltCheckbox3*>(&control)) {
    // The check box is checked whatever its look: its keyboard click must always be released by
    // the redraw.
    if (box->interaction().KeyClickPending)
      fail("a check box's keyboard click was not released by its redraw");
  }
}

}  // namespace zolb::fuzz
