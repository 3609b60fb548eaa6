/*
 * Checks half-to-even rounding and Variant conversions: ties go to the even neighbour, and
 * out-of-range doubles clamp to the Long limits. Text, numbers, Booleans and colours convert into
 * one another, and values that cannot convert raise ConversionError. tryRoundHalfEven reports
 * overflow through its result where roundHalfEven clamps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zolb/foundation/errors.h"
#include "zolb/foundation/variant.h"

namespace zolb {
namespace {

TEST(RoundHalfEven, TiesGoToTheEvenNeighbourAndRangesSaturate) {
  EXPECT_EQ(roundHalfEven(40.5), 40);
  EXPECT_EQ(roundHalfEven(41.5), 42);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(16.5), 16);
  // Values beyond the Long range clamp to its ends, and NaN gives 0 rather than an error.
  EXPECT_EQ(roundHalfEven(1e30), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(roundHalfEven(-1e30), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(roundHalfEven(std::nan("")), 0);
  std::int32_t out = 7;
  // 2147483647.5 ties to 2147483648, one past the Long maximum, so the try form fails.
  // 2147483646.5 ties to the even 2147483646, which fits.
  EXPECT_FALSE(tryRoundHalfEven(2147483647.5, out));
  EXPECT_TRUE(tryRoundHalfEven(2147483646.5, out));
  EXPECT_EQ(out, 2147483646);
}

TEST(Variant, ConvertsByTheHostRules) {
  EXPECT_EQ(Variant("5").toLong(), 5);
  EXPECT_EQ(Variant(" 0x1F ").toLong(), 31);
  EXPECT_EQ(Variant("&HFF").toLong(), 255);
  // The text "2.5" ties down to the even 2, while the Single 3.5 ties up to the even 4.
  EXPECT_EQ(Variant("2.5").toLong(), 2);
  EXPECT_EQ(Variant(3.5f).toLong(), 4);
  // True is -1 as a Long, and raw() shows the same -1 and 0 forms.
  EXPECT_EQ(Variant(true).toLong(), -1);
  // Colours and Longs convert as the same 32 bits, so -1 becomes a colour with all bits set.
  EXPECT_EQ(Variant(Colour{0x80000010u}).toLong(), static_cast<std::int32_t>(0x80000010u));
  EXPECT_EQ(Variant(std::int32_t{-1}).toColour(), 0xFFFFFFFFu);
  EXPECT_EQ(Variant("4294967295").toColour(), 0xFFFFFFFFu);
  EXPECT_TRUE(Variant("true").toBoolean());
  EXPECT_FALSE(Variant("False").toBoolean());
  EXPECT_TRUE(Variant(std::int32_t{-1}).toBoolean());
  EXPECT_EQ(Variant(true).toBoolean().raw(), -1);
  EXPECT_EQ(Variant(false).toBoolean().raw(), 0);
  EXPECT_EQ(Variant("8.25").toSingle(), 8.25f);
  EXPECT_EQ(Variant(8.25f).toText(), "8.25");
  EXPECT_EQ(Variant(0.1f).toText(), "0.1");
  EXPECT_EQ(Variant(true).toText(), "True");
  EXPECT_EQ(Variant().toLong(), 0);
  EXPECT_EQ(Variant().toPicture(), nullptr);
}

TEST(Variant, RefusesWhatCannotBeConverted) {
  EXPECT_THROW(Variant("five").toLong(), ConversionError);
  EXPECT_THROW(Variant("").toLong(), ConversionError);
  // 1e12 lies outside the Long range and is refused, not clamped as roundHalfEven does.
  EXPECT_THROW(Variant("1e12").toLong(), ConversionError);
  EXPECT_THROW(Variant("maybe").toBoolean(), ConversionError);
  EXPECT_THROW(Variant("1e300").toSingle(), ConversionError);
  EXPECT_THROW(Variant(makeFont({})).toLong(), ConversionError);
  EXPECT_THROW(Variant(std::int32_t{3}).toFont(), ConversionError);
  EXPECT_THROW(Variant("x").toPicture(), ConversionError);
  // A NaN Single is refused as a Long, unlike roundHalfEven, which gives 0.
  EXPECT_THROW(Variant(std::nanf("")).toLong(), ConversionError);
}

}  // namespace
}  // namespace zolb
