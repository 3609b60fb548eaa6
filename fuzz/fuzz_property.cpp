// Property assignment: any property of any class, by name, with any value the host can pass,
// each followed by the setter's redraw, between host events (keys and access-key presses that
// click the control among them); then every getter, and the stored set's round trip.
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
  Host host;
  HostedControl& control = host.create(className, "fuzz", made.w, made.h);
  control.initProperties();
  control.deliver("Resize");
  fuzz::checkControl(control, made);

  std::vector<const MemberInfo*> properties;
  for (const MemberInfo& m : control.control().classInfo().members)
    if (m.kind == MemberInfo::Kind::Property) properties.push_back(&m);

  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    if (in.ConsumeIntegralInRange(0, 3) == 0) {
      const fuzz::Event event = fuzz::pickEvent(in, control.site().accessKeys());
      if (fuzz::tracing())
        std::fprintf(stderr, "%.*s %dx%d: %s\n", static_cast<int>(className.size()),
                     className.data(), made.w, made.h, event.text.c_str());
      fuzz::deliverEvent(control, event);
    } else {
      const MemberInfo& member =
          *properties[in.ConsumeIntegralInRange<std::size_t>(0, properties.size() - 1)];
      const Variant value = fuzz::pickValue(in);
      if (fuzz::tracing())
        std::fprintf(stderr, "%.*s %dx%d: %.*s = %s\n", static_cast<int>(className.size()),
                     className.data(), made.w, made.h, static_cast<int>(member.name.size()),
                     member.name.data(), fuzz::describe(value).c_str());
      fuzz::setMember(control.control(), member.name, value);
    }
    fuzz::checkControl(control, made);
  }
  for (const MemberInfo* member : properties) fuzz::getMember(control.control(), member->name);

  if (const std::optional<std::string> written = fuzz::writeSet(host, control))
    fuzz::checkRoundTrip(host, control, *written);
  return 0;
}
