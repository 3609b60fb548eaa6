// The round trip of a control's stored set: written by one control, read into a new control of
// the same class and size, and written again; and the images the two controls draw.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "harness.h"

namespace zolb::fuzz {

// The document of the control's stored set; nothing when the host refuses to make one (a
// picture made without pixels has no stored form, so the save is refused).
std::optional<std::string> writeSet(headless::Host& host, headless::HostedControl& control);

// A new control of the class at the given size that read the document and got its Resize,
// checked as after every step. A document a control wrote must parse and read to the end;
// anything else is a finding.
headless::HostedControl& readBack(headless::Host& host, std::string_view className, Size size,
                                  const std::string& json);

// Reads the set the control wrote (written) into a new control and checks that the new one
// writes it again byte for byte, and that the two draw the same image after the same Resize
// when the host and the control keep nothing of an interaction with it (focus, hover, presses
// and the capture are not stored). The only settings allowed to come back otherwise are those
// that reading a set gives a value of its own (see round_trip.cpp), compared without them.
void checkRoundTrip(headless::Host& host, headless::HostedControl& control,
                    const std::string& written);

}  // namespace zolb::fuzz
