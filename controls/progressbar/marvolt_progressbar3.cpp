/*
 * Implements the host-facing side of the control: property access by name through a static
 * dispatch table, method calls by name, the setters with their clamping rules, and the defaulting,
 * loading and saving of properties. Every setter stores its value, reports the change to the site
 * and then redraws, either directly or after clearing the surface through ClearAndRedraw.
 * ReadProperties applies stored values through the same setters, in an order that matters for Min
 * and Max. The constructor creates the Vista image elements before any property is set.
 */
#include "progressbar/marvolt_progressbar3.h"

#include <utility>

#include "zolb/foundation/dispatch.h"
#include "zolb/foundation/errors.h"

namespace zolb {
namespace {

// The values of a freshly placed control.
constexpr OLE_COLOR kFreshBackColor = 0xE3DFE0;  // RGB(224,223,227)
constexpr OLE_COLOR kFreshBarColorUser = 0xFF0000;  // RGB(0,0,255)
constexpr std::int32_t kFreshWert = 50;
constexpr std::int32_t kFreshMax = 100;
constexpr std::int32_t kFreshBarBreite = 2;  // pb_Default

// The defaults the property store compares with; only "Wert" differs from the fresh value.
constexpr std::int32_t kStoreBackColor = 14933984;
constexpr std::int32_t kStoreWert = 0;
constexpr std::int32_t kStoreBarBreite = 2;
constexpr std::int32_t kStoreBarColor = 0;
constexpr std::int32_t kStoreMin = 0;
constexpr std::int32_t kStoreMax = 100;
constexpr std::int32_t kStoreBarBorderStyle = 0;
constexpr std::int32_t kStoreBarColorUser = 16711680;
constexpr std::int32_t kStoreBarBorderColor = 0;

// The largest code setBarBreite keeps; larger codes are lowered to it.
constexpr std::int32_t kWidestBarBreite = 5;  // pb_Komplett

// Colours are stored as signed Longs carrying the same bits.
std::int32_t asLong(OLE_COLOR c) { return static_cast<std::int32_t>(c); }
OLE_COLOR asColour(std::int32_t v) { return static_cast<OLE_COLOR>(v); }

using Bar = MarvoltProgressbar3;

// Built on the first call and kept from then on. Each entry pairs a property name with a getter
// that wraps the value in a Variant and a setter that converts the Variant and calls the public
// setter, so host writes get the same rules and redraws.
const PropertyDispatch<Bar>& dispatch() {
  static const PropertyDispatch<Bar> table{
      marvoltProgressbar3Info(),
      {
          {"BackColor", [](Bar& b) { return Variant(Colour{b.BackColor()}); },
           [](Bar& b, const Variant& v) { b.setBackColor(v.toColour()); }},
          {"Wert", [](Bar& b) { return Variant(b.Wert()); },
           [](Bar& b, const Variant& v) { b.setWert(v.toLong()); }},
          {"BarColor", [](Bar& b) { return Variant(b.BarColor()); },
           [](Bar& b, const Variant& v) { b.setBarColor(v.toLong()); }},
          {"BarBorderColor", [](Bar& b) { return Variant(Colour{b.BarBorderColor()}); },
           [](Bar& b, const Variant& v) { b.setBarBorderColor(v.toColour()); }},
          {"BarBreite", [](Bar& b) { return Variant(b.BarBreite()); },
           [](Bar& b, const Variant& v) { b.setBarBreite(v.toLong()); }},
          {"Min", [](Bar& b) { return Variant(b.Min()); },
           [](Bar& b, const Variant& v) { b.setMin(v.toLong()); }},
          {"Max", [](Bar& b) { return Variant(b.Max()); },
           [](Bar& b, const Variant& v) { b.setMax(v.toLong()); }},
          {"BarBorderStyle", [](Bar& b) { return Variant(b.BarBorderStyle()); },
           [](Bar& b, const Variant& v) { b.setBarBorderStyle(v.toLong()); }},
          {"BarColorUser", [](Bar& b) { return Variant(Colour{b.BarColorUser()}); },
           [](Bar& b, const Variant& v) { b.setBarColorUser(v.toColour()); }},
          {"BarUsePicture", [](Bar& b) { return Variant(b.BarUsePicture()); },
           [](Bar& b, const Variant& v) { b.setBarUsePicture(v.toBoolean()); }},
          {"BarPicture", [](Bar& b) { return Variant(b.BarPicture()); },
           [](Bar& b, const Variant& v) { b.setBarPicture(v.toPicture()); }},
      }};
  return table;
}

}  // namespace

// The Vista parts are added to the site here, once per control; RedrawBar only shows, hides and
// moves them.
MarvoltProgressbar3::MarvoltProgressbar3(Site& site) : site_(site) { CreateVistaParts(); }

const ClassInfo& MarvoltProgressbar3::classInfo() const { return marvoltProgressbar3Info(); }

Variant MarvoltProgressbar3::getProperty(std::string_view name) {
  return dispatch().get(*this, name);
}

void MarvoltProgressbar3::setProperty(std::string_view name, const Variant& value) {
  dispatch().set(*this, name, value);
}

void MarvoltProgressbar3::invoke(std::string_view method) {
  if (method == "InitProgressmeter") return InitProgressmeter();
  if (method == "ShowAboutBox") return ShowAboutBox();
  throw UnknownMemberError("MarvoltProgressbar3 has no method \"" + std::string(method) + "\"");
}

// The clear is not wrapped in skipOnFailure, so a failing clear reaches the caller and the redraw
// does not run.
void MarvoltProgressbar3::ClearAndRedraw() {
  site_.surface().cls();
  RedrawBar();
}

void MarvoltProgressbar3::setBackColor(OLE_COLOR c) {
  backColor_ = c;
  site_.propertyChanged("BackColor");
  RedrawBar();
}

void MarvoltProgressbar3::setWert(std::int32_t v) {
  // Example: -7 and 0 both store 0; 250 is stored as is, even when Max is 100.
  wert_ = v <= 0 ? 0 : v;
  site_.propertyChanged("Wert");
  RedrawBar();
}

void MarvoltProgressbar3::setBarColor(std::int32_t code) {
  barColor_ = code;
  site_.propertyChanged("BarColor");
  ClearAndRedraw();
}

void MarvoltProgressbar3::setBarBorderColor(OLE_COLOR c) {
  barBorderColor_ = c;
  site_.propertyChanged("BarBorderColor");
  ClearAndRedraw();
}

void MarvoltProgressbar3::setBarBreite(std::int32_t code) {
  // Codes above 5 become 5 and negative codes become 2: 9 stores 5, -1 stores 2. This keeps
  // barBreite_ a valid index for the segment width table.
  std::int32_t v = code > kWidestBarBreite ? kWidestBarBreite : code;
  if (v < 0) v = kFreshBarBreite;
  barBreite_ = v;
  site_.propertyChanged("BarBreite");
  ClearAndRedraw();
}

void MarvoltProgressbar3::setMin(std::int32_t v) {
  // A minimum above the current maximum, or below 0, becomes 0: with Max 100, 150 and -5 both
  // store 0, while 30 stores 30.
  std::int32_t m = v > Max() ? 0 : v;
  if (m < 0) m = 0;
  min_ = m;
  site_.propertyChanged("Min");
  RedrawBar();
}

void MarvoltProgressbar3::setMax(std::int32_t v) {
  // A maximum below the current minimum is raised to it: with Min 30, 10 stores 30.
  max_ = v < Min() ? Min() : v;
  site_.propertyChanged("Max");
  RedrawBar();
}

void MarvoltProgressbar3::setBarBorderStyle(std::int32_t code) {
  barBorderStyle_ = code;
  site_.propertyChanged("BarBorderStyle");
  ClearAndRedraw();
}

void MarvoltProgressbar3::setBarColorUser(OLE_COLOR c) {
  barColorUser_ = c;
  site_.propertyChanged("BarColorUser");
  ClearAndRedraw();
}

void MarvoltProgressbar3::setBarUsePicture(Boolean on) {
  barUsePicture_ = on;
  site_.propertyChanged("BarUsePicture");
  ClearAndRedraw();
}

void MarvoltProgressbar3::setBarPicture(Picture picture) {
  PicPrgBar_ = std::move(picture);
  site_.propertyChanged("BarPicture");
  ClearAndRedraw();
}

void MarvoltProgressbar3::InitProgressmeter() {
  // Clearing first lets the redraws that follow start from an empty surface.
  site_.surface().cls();
  setWert(0);
  RedrawBar();
}

void MarvoltProgressbar3::ShowAboutBox() {
  skipOnFailure([&] { site_.showModalDialog(DialogKind::About, classInfo().name); });
}

void MarvoltProgressbar3::InitProperties() {
  // Each setter is wrapped separately, so a failing one leaves the rest to run; each also redraws
  // with the values set so far.
  skipOnFailure([&] { setBackColor(kFreshBackColor); });
  skipOnFailure([&] { setBarColorUser(kFreshBarColorUser); });
  skipOnFailure([&] { setBarBreite(kFreshBarBreite); });
  skipOnFailure([&] { setBarColor(0); });
  skipOnFailure([&] { setMin(0); });
  skipOnFailure([&] { setMax(kFreshMax); });
  skipOnFailure([&] { setWert(kFreshWert); });
  skipOnFailure([&] { setBarBorderStyle(0); });
  skipOnFailure([&] { setBarBorderColor(0); });
  skipOnFailure([&] { setBarUsePicture(false); });
  skipOnFailure([&] { setBarPicture(nullptr); });
}

void MarvoltProgressbar3::ReadProperties(PropertyBag& bag) {
  // Unlike InitProperties, these setters are not wrapped, so a failure ends the read and the
  // properties after it keep their earlier values.
  setBackColor(asColour(bag.read("BackColor", kStoreBackColor).toLong()));
  setWert(bag.read("Wert", kStoreWert).toLong());
  setBarBreite(bag.read("BarBreite", kStoreBarBreite).toLong());
  setBarColor(bag.read("BarColor", kStoreBarColor).toLong());
  // "Min" comes before "Max" and its rule compares with the maximum in force, which on a new
  // control is still 0; a stored positive minimum is therefore applied once more after the
  // stored maximum, so it comes back intact.
  const std::int32_t storedMin = bag.read("Min", kStoreMin).toLong();
  setMin(storedMin);
  setMax(bag.read("Max", kStoreMax).toLong());
  // Example: with a stored Min of 20 and Max of 100 on a new control, the first setMin sees Max 0
  // and stores 0, setMax stores 100, and this second setMin stores 20.
  if (Min() != storedMin) setMin(storedMin);
  setBarBorderStyle(bag.read("BarBorderStyle", kStoreBarBorderStyle).toLong());
  setBarColorUser(asColour(bag.read("BarColorUser", kStoreBarColorUser).toLong()));
  setBarBorderColor(asColour(bag.read("BarBorderColor", kStoreBarBorderColor).toLong()));
  setBarUsePicture(bag.read("BarUsePicture", Boolean(false)).toBoolean());
  // The picture goes straight to its holder: no setter, no redraw of its own.
  PicPrgBar_ = bag.read("BarPicture", Picture()).toPicture();
}

void MarvoltProgressbar3::WriteProperties(PropertyBag& bag) {
  // Each value is written along with the default that the store compares it with. Colours go out
  // as signed Longs with the same bits.
  bag.write("BackColor", asLong(backColor_), kStoreBackColor);
  bag.write("Wert", wert_, kStoreWert);
  bag.write("BarBreite", barBreite_, kStoreBarBreite);
  bag.write("BarColor", barColor_, kStoreBarColor);
  bag.write("Min", min_, kStoreMin);
  bag.write("Max", max_, kStoreMax);
  bag.write("BarBorderStyle", barBorderStyle_, kStoreBarBorderStyle);
  bag.write("BarColorUser", asLong(barColorUser_), kStoreBarColorUser);
  bag.write("BarBorderColor", asLong(barBorderColor_), kStoreBarBorderColor);
  bag.write("BarUsePicture", barUsePicture_, Boolean(false));
  bag.write("BarPicture", PicPrgBar_, Picture());
}

void MarvoltProgressbar3::Resize() {
  // When the Vista layout changes the height, the host calls this nested inside RedrawBar; the
  // clear still runs, but RedrawBar returns at once while layingOutVista_ is set.
  skipOnFailure([&] { site_.surface().cls(); });
  RedrawBar();
}

}  // namespace zolb
