/*
 * Loads a form document into a host control by control, turning creation and event-replay errors
 * into FormFormatError naming the control's position and name. It then composes the form's image
 * and rebuilds the document from the stored sets kept at load.
 */
#include "headless/form.h"

#include <utility>

#include "zolb/foundation/errors.h"
#include "zolb/platform/system_colors.h"
#include "zolb/platform/text.h"

namespace zolb::headless {

using host::controlWhere;
using host::FormControl;
using host::FormDocument;
using host::FormFormatError;

LoadedForm::LoadedForm(Host& host, FormDocument form, bool keepStoredSets)
    : host_(host), form_(std::move(form)), keepStoredSets_(keepStoredSets) {
  host_.setAmbientFont(makeFont(form_.ambientFont));
  for (std::size_t i = 0; i < form_.controls.size(); ++i) {
    FormControl& c = form_.controls[i];
    const std::string where = controlWhere(i, c.name);
    HostedControl* hosted = nullptr;
    try {
      // Only these two errors are rewritten with the control's location; anything else thrown by
      // create passes through unchanged.
      hosted = &host_.create(c.className, c.name, c.width, c.height);
    } catch (const UnknownMemberError&) {
      throw FormFormatError(where + ".class: unknown class \"" + c.className + "\"");
    } catch (const platform::SizeLimitError& e) {
      throw FormFormatError(where + ": " + e.what());
    }
    controls_.push_back(hosted);
    hosted->setTracePrefix(c.name);
    hosted->setPlace(c.left, c.top);
    hosted->readProperties(c.properties);
    hosted->deliver("Resize");
    if (keepStoredSets_) {
      host::PropertyStore stored(c.className, host_.ambientFont());
      // kept_ gets exactly one entry per control in form order, nullopt when WriteProperties
      // reported a failure, because savedDocument indexes it by control position.
      kept_.push_back(hosted->writeProperties(stored) ? std::optional(std::move(stored))
                                                      : std::nullopt);
    }
    if (!c.events) continue;
    for (std::size_t e = 0; e < c.events->size(); ++e) {
      try {
        // Only UnknownMemberError is rewritten; std::invalid_argument for a malformed event string
        // passes through as thrown.
        hosted->deliver((*c.events)[e]);
      } catch (const UnknownMemberError& error) {
        throw FormFormatError(where + ".events[" + std::to_string(e) + "]: " + error.what());
      }
    }
  }
}

platform::Image LoadedForm::compose() {
  platform::Image image(form_.width, form_.height,
                        platform::toPixel(platform::resolveColor(form_.backColor)));
  if (form_.title) {
    FontDesc font = form_.ambientFont;
    font.bold = true;
    const auto real = host_.textEngine()->realise(font);
    // The title box runs from x 8 to width - 8 and from y 6 down to the form's bottom, drawn on
    // one line, left-aligned, with no access-key prefix handling.
    platform::drawText(image, *real, *form_.title, Rect{8, 6, form_.width - 8, form_.height},
                       DT_LEFT | DT_SINGLELINE | DT_NOPREFIX, 0);
  }
  // Controls are blitted in creation order, so a later control overwrites an earlier one where
  // they overlap.
  for (HostedControl* control : controls_)
    platform::blit(image, control->compose(), control->placeLeft(), control->placeTop());
  return image;
}

FormDocument LoadedForm::savedDocument() const {
  if (!keepStoredSets_)
    throw HostError("the form was loaded without keeping its stored sets for saving");
  // Starting from a copy of the loaded document means only the property sets differ; size, title,
  // places and events are kept as loaded.
  FormDocument saved = form_;
  for (std::size_t i = 0; i < saved.controls.size(); ++i) {
    if (!kept_[i])
      throw HostError("not saved: WriteProperties of " + saved.controls[i].name +
                      " reported an error");
    saved.controls[i].properties = *kept_[i];
  }
  return saved;
}

}  // namespace zolb::headless
