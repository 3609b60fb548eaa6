// The image elements of the Vista look in their stacking order, topmost first: the four
// visible parts, then the hidden sources whose pictures the visible parts take.
#pragma once

#include <cstddef>

namespace zolb::progressbar {

enum VistaPart : std::size_t {
  Barmain,
  Barright,
  BarLeft,
  Barback,
  BarmainGreen,  // fill strips, in the order of `BarColor` 0..4
  BarmainBlue,
  BarmainRed,
  BarmainSilber,
  BarmainGold,
  lefton,  // left caps lit, in the order of `BarColor` 0..4
  leftonBlue,
  leftonRed,
  leftonSilber,
  leftonGold,
  leftoff,
  righton,  // right caps lit, in the order of `BarColor` 0..4
  rightonBlue,
  rightonRed,
  rightonSilber,
  rightonGold,
  rightoff,
  kVistaPartCount
};

}  // namespace zolb::progressbar
