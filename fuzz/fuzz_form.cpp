// The form reader: any document as a form. A form that parses loads into a host (each control
// read, resized and sent its events), composes at the form's size, and is written back to a
// document that parses again.
#include "harness.h"
#include "headless/form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zolb;
  using namespace zolb::headless;
  using namespace zolb::host;
  FormDocument document;
  try {
    document = parseForm(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const FormFormatError&) {
    return 0;
  }
  // Forms up to the full limits load correctly but slowly; the fuzzer keeps to areas it can
  // run many times a second (the cost of large areas is measured by the benchmarks).
  std::int64_t area = static_cast<std::int64_t>(document.width) * document.height;
  for (const FormControl& c : document.controls)
    area += static_cast<std::int64_t>(c.width) * c.height;
  if (area > (std::int64_t{1} << 22)) return 0;

  const std::int32_t width = document.width, height = document.height;
  Host host;
  std::optional<LoadedForm> form;
  try {
    form.emplace(host, std::move(document), true);
  } catch (const FormFormatError&) {
    return 0;
  }
  const platform::Image image = form->compose();
  if (image.width != width || image.height != height)
    fuzz::fail("the composed form is not the form's size");
  FormDocument saved;
  try {
    saved = form->savedDocument();
  } catch (const HostError&) {
    return 0;  // a control reported an error while writing its set: saving is refused
  }
  try {
    (void)parseForm(formToJson(saved));
  } catch (const FormFormatError& e) {
    fuzz::fail(std::string("a saved form does not read back: ") + e.what());
  }
  return 0;
}
