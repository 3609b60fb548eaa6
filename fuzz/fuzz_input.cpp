// Input: random host event sequences with coordinates and codes from the whole range, delivered
// through the host's routing, while the host's event handler sets properties of the raising
// control (re-entering it before the raising call returns) and changes by-reference arguments.
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "harness.h"

namespace {
using namespace zolb;
using namespace zolb::headless;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string_view className = fuzz::pickClass(in);
  const fuzz::Size made = fuzz::pickSize(in);
  Host host;
  HostedControl& control = host.create(className, "fuzz", made.w, made.h);

  std::vector<const MemberInfo*> properties;
  for (const MemberInfo& m : control.control().classInfo().members)
    if (m.kind == MemberInfo::Kind::Property) properties.push_back(&m);

  int depth = 0;
  host.setEventHandler([&](HostedControl& source, std::string_view event,
                           std::span<std::int32_t> args) {
    if (depth >= 3 || in.remaining_bytes() == 0) return;
    ++depth;
    for (std::int32_t& arg : args)
      if (in.ConsumeBool()) arg = in.ConsumeIntegral<std::int32_t>();
    const int assignments = in.ConsumeIntegralInRange(0, 2);
    for (int i = 0; i < assignments; ++i) {
      const MemberInfo& member =
          *properties[in.ConsumeIntegralInRange<std::size_t>(0, properties.size() - 1)];
      const Variant value = fuzz::pickValue(in);
      if (fuzz::tracing())
        std::fprintf(stderr, "  handler of %.*s: %.*s = %s\n", static_cast<int>(event.size()),
                     event.data(), static_cast<int>(member.name.size()), member.name.data(),
                     fuzz::describe(value).c_str());
      // The error goes back to the raising routine, as a host's handler error would.
      source.control().setProperty(member.name, value);
    }
    --depth;
  });

  control.initProperties();
  fuzz::tolerateHostErrors([&] { control.deliver("Resize"); });
  for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
    const std::string event = fuzz::pickEvent(in);
    if (fuzz::tracing())
      std::fprintf(stderr, "%.*s %dx%d: %s\n", static_cast<int>(className.size()),
                   className.data(), made.w, made.h, event.c_str());
    try {
      control.deliver(event);
    } catch (const std::invalid_argument&) {
      // A coordinate the event syntax does not take (the host refuses the whole event).
    } catch (const HostError&) {
    } catch (const UnknownMemberError&) {
    }
    fuzz::checkControl(control, made);
  }
  (void)control.compose();
  return 0;
}
