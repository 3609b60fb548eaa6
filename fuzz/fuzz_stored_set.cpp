// The stored-set reader of every class: a document is parsed, read into a control of its class
// (or of a class picked by its length when it names none of ours) at the class's design size,
// redrawn and written back. What is written must read back, and a new control that reads it
// must write it again byte for byte and draw the same image.
//
// A read that stopped at a value it could not convert settles on the first round trip
// instead: the settings after that value keep what the control had before InitProperties,
// and what it draws need not agree with them in ways no set holds (the inner buttons of an
// up/down control were made enabled, while the control's own Enabled is still False and was
// never handed on to them). A stopped read is therefore checked from the second round trip
// on, where the set it wrote is read to the end.
#include <string>
#include <string_view>

#include "core/property_store.h"
#include "harness.h"
#include "round_trip.h"
#include "zolb/foundation/members.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolb;
  using namespace zolb::headless;
  using namespace zolb::host;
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
  const ClassInfo* info = findClass(className);
  const fuzz::Size design{info->designWidthPx, info->designHeightPx};

  Host host;
  HostedControl* control = &host.create(className, "stored", design.w, design.h);
  const bool complete = control->readProperties(stored);
  control->deliver("Resize");
  fuzz::checkControl(*control, design);
  const platform::Image image = control->compose();
  if (image.width != control->surface().widthPx() || image.height != control->surface().heightPx())
    fuzz::fail("the composed image is not the surface's size");

  // A set read from a document has no picture without pixels, so it can always be written.
  const auto write = [&host](HostedControl& from) {
    const std::optional<std::string> written = fuzz::writeSet(host, from);
    if (!written) fuzz::fail("a control that read a stored set cannot write it");
    return *written;
  };
  std::string written = write(*control);
  if (!complete) {
    control = &fuzz::readBack(host, className, fuzz::surfaceSize(*control), written);
    written = write(*control);
  }
  fuzz::checkRoundTrip(host, *control, written);
  return 0;
}
