// Input: random host event sequences with coordinates and codes from the whole range, delivered
// through the host's routing to a control in a look the input chooses, while the host's event
// handler sets properties of the raising control (re-entering it before the raising call
// returns) and changes by-reference arguments; at the end, the stored set's round trip.
#include <cstdio>
#include <vector>

#include "harness.h"
#include "round_trip.h"

namespace {
using namespace zolb;
using namespace zolb::headless;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string_view className = fuzz::pickClass(in);
  const fuzz::Size made = fuzz::pickSize(in);
  const std::int32_t look = fuzz::pickLook(in);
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
      // A host error goes back to the raising routine, as a host's handler error would; the
      // name is the class's own, so an unknown member is a finding here and now.
      try {
        source.control().setProperty(member.name, value);
      } catch (const UnknownMemberError& e) {
        fuzz::fail(std::string("a declared property cannot be set: ") + e.what());
      }
    }
    --depth;
  });

  control.initProperties();
  // The look the input chose goes through its own setter, as a host assigns it, before the
  // first event: every look must hold up to every event.
  if (fuzz::tracing())
    std::fprintf(stderr, "%.*s %dx%d: %.*s = %d\n", static_cast<int>(className.size()),
                 className.data(), made.w, made.h,
                 static_cast<int>(fuzz::lookProperty(className).size()),
                 fuzz::lookProperty(className).data(), look);
  fuzz::setMember(control.control(), fuzz::lookProperty(className), Variant(look));
  control.deliver("Resize");
  fuzz::checkControl(control, made);
  for (int step = 0; step < 48 && in.remaining_bytes() > 0; ++step) {
    const fuzz::Event event = fuzz::pickEvent(in, control.site().accessKeys());
    if (fuzz::tracing())
      std::fprintf(stderr, "%.*s %dx%d: %s\n", static_cast<int>(className.size()),
                   className.data(), made.w, made.h, event.text.c_str());
    fuzz::deliverEvent(control, event);
    fuzz::checkControl(control, made);
  }
  // The handler would set properties of the control that reads the set as well.
  host.setEventHandler({});
  if (const std::optional<std::string> written = fuzz::writeSet(host, control))
    fuzz::checkRoundTrip(host, control, *written);
  return 0;
}
