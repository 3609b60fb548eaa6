// Property assignment: any property of any class, by name, with any value the host can pass,
// each followed by the setter's redraw; then every getter, and the stored set written and read
// into a fresh control.
#include <cstdio>
#include <vector>

#include "harness.h"
#include "headless/property_store.h"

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
  fuzz::tolerateHostErrors([&] { control.deliver("Resize"); });
  fuzz::checkControl(control, made);

  std::vector<const MemberInfo*> properties;
  for (const MemberInfo& m : control.control().classInfo().members)
    if (m.kind == MemberInfo::Kind::Property) properties.push_back(&m);

  for (int step = 0; step < 24 && in.remaining_bytes() > 0; ++step) {
    const MemberInfo& member =
        *properties[in.ConsumeIntegralInRange<std::size_t>(0, properties.size() - 1)];
    const Variant value = fuzz::pickValue(in);
    if (fuzz::tracing())
      std::fprintf(stderr, "%.*s %dx%d: %.*s = %s\n", static_cast<int>(className.size()),
                   className.data(), made.w, made.h, static_cast<int>(member.name.size()),
                   member.name.data(), fuzz::describe(value).c_str());
    fuzz::tolerateHostErrors([&] { control.control().setProperty(member.name, value); });
    fuzz::checkControl(control, made);
  }
  for (const MemberInfo* member : properties)
    fuzz::tolerateHostErrors([&] { (void)control.control().getProperty(member->name); });
  (void)control.compose();

  PropertyStore written(std::string(className), host.ambientFont());
  control.writeProperties(written);
  std::string json;
  try {
    json = written.toJson();
  } catch (const HostError&) {
    return 0;  // a picture made without pixels has no stored form; the save is refused
  }
  PropertyStore reread;
  try {
    reread = PropertyStore::fromJson(json);
  } catch (const StoreFormatError& e) {
    fuzz::fail(std::string("a written set does not read back: ") + e.what());
  }
  HostedControl& fresh = host.create(className, "fresh", made.w, made.h);
  fresh.readProperties(reread);
  fuzz::tolerateHostErrors([&] { fresh.deliver("Resize"); });
  fuzz::checkControl(fresh, made);
  return 0;
}
