// The stored-set reader of every class: a document is parsed, read into a control of its class
// (or of a class picked by its length when it names none of ours), redrawn and written back.
// What is written must read back. A set can name one setting twice (the font object and the
// single font properties), and a read that stopped leaves the rest at the creation state, so
// the first round trip may settle such a set; from the second on it must stay unchanged.
#include <string>
#include <string_view>

#include "harness.h"
#include "headless/property_store.h"
#include "zolb/foundation/members.h"

namespace {

using namespace zolb;
using namespace zolb::headless;

// Reads the set into a new control of the class at its design size, redraws it and returns
// the set it writes.
std::string settle(std::string_view className, PropertyStore& stored) {
  const ClassInfo* info = findClass(className);
  const fuzz::Size design{info->designWidthPx, info->designHeightPx};
  Host host;
  HostedControl& control = host.create(className, "fuzz", design.w, design.h);
  control.readProperties(stored);
  fuzz::tolerateHostErrors([&] { control.deliver("Resize"); });
  fuzz::checkControl(control, design);
  const platform::Image image = control.compose();
  if (image.width != control.surface().widthPx() || image.height != control.surface().heightPx())
    fuzz::fail("the composed image is not the surface's size");
  PropertyStore written(std::string(className), host.ambientFont());
  control.writeProperties(written);
  return written.toJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  PropertyStore stored;
  try {
    stored = PropertyStore::fromJson(json);
  } catch (const StoreFormatError&) {
    return 0;
  }
  static constexpr std::string_view kClasses[] = {"MarvoltButton3", "SwitchingButton3",
                                                   "MarvoltCheckbox3", "MarvoltUpDownControl3",
                                                   "MarvoltProgressbar3"};
  const std::string_view className =
      findClass(stored.className()) ? std::string_view(stored.className()) : kClasses[size % 5];

  const auto reread = [](const std::string& json) {
    try {
      return PropertyStore::fromJson(json);
    } catch (const StoreFormatError& e) {
      fuzz::fail(std::string("a written set does not read back: ") + e.what());
    }
  };
  PropertyStore once = reread(settle(className, stored));
  const std::string twice = settle(className, once);
  PropertyStore again = reread(twice);
  if (settle(className, again) != twice) fuzz::fail("a settled set changed on its next round trip");
  return 0;
}
