// A form document loaded into the headless host as a form host loads a saved form, composed
// into one image, and written back.
#pragma once

#include <optional>
#include <vector>

#include "core/form_document.h"
#include "core/property_store.h"
#include "headless/host.h"
#include "zolb/platform/image.h"

namespace zolb::headless {

// A form loaded into a host: the host takes the form's ambient font, then each control in tab
// order is created at its place, named as the prefix of its trace lines, sent ReadProperties
// with its stored set and Resize, and then its events.
class LoadedForm {
 public:
  // With keepStoredSets, each control's stored set is written (WriteProperties) right after
  // Resize, before its events, so that saving the form keeps the states the events show for
  // the next load instead of baking them in. Throws host::FormFormatError for a class the host
  // does not know, a method the class does not have, or a size beyond the surface limits.
  LoadedForm(Host& host, host::FormDocument form, bool keepStoredSets = false);

  const std::vector<HostedControl*>& controls() const { return controls_; }

  // The form's image: its back colour, its title at (8, 6) in the ambient font made bold, and
  // each control's composed image at its place, later controls above earlier ones.
  platform::Image compose();

  // The document with the stored sets kept after Resize. Throws HostError when the form was
  // loaded without keepStoredSets, or when a control reported an error while writing its set
  // (an incomplete set would lose settings).
  host::FormDocument savedDocument() const;

 private:
  Host& host_;
  host::FormDocument form_;
  std::vector<HostedControl*> controls_;
  // Per control; empty when writing its set failed.
  std::vector<std::optional<host::PropertyStore>> kept_;
  bool keepStoredSets_;
};

}  // namespace zolb::headless
