// Conversion to a Single at its range limit: the shortest decimal form of the largest Single
// ("3.4028235e+38", as the command prints it and the stored sets write it) lies a little above
// the largest Single itself and must still read back as that Single.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zolb/foundation/errors.h"
#include "zolb/foundation/types.h"
#include "zolb/foundation/variant.h"

namespace zolb {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();

TEST(SingleRange, NumbersThatRoundToAFiniteSingleFit) {
  struct Case {
    double value;
    bool fits;
  };
  const Case cases[] = {
      {kMax, true},
      {3.4028235e38, true},       // shortest form of the largest Single
      {-3.4028235e38, true},
      {3.4028235677e38, true},    // just below the midpoint to 2^128
      {3.4028236e38, false},      // beyond the midpoint: rounds to infinity
      {-3.4028236e38, false},
      {1e39, false},
      {std::numeric_limits<double>::max(), false},
      {std::numeric_limits<double>::infinity(), true},
      {-std::numeric_limits<double>::infinity(), true},
      {std::numeric_limits<double>::quiet_NaN(), true},
      {0.0, true},
  };
  for (const Case& c : cases) EXPECT_EQ(fitsSingle(c.value), c.fits) << c.value;
}

TEST(SingleRange, TextOfTheLargestSingleConvertsToIt) {
  EXPECT_EQ(Variant("3.4028235e+38").toSingle(), kMax);
  EXPECT_EQ(Variant("-3.4028235E+38").toSingle(), -kMax);
  EXPECT_THROW((void)Variant("3.4028236e+38").toSingle(), ConversionError);
}

}  // namespace
}  // namespace zolb
