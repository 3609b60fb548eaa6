// Every Single a control can hold survives the stored set's JSON text, the largest ones
// included: they are written in their shortest decimal form, which lies just above the largest
// Single and used to be refused on reading.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "core/property_store.h"

namespace zolb::host_test {
namespace {

using host::PropertyStore;

TEST(SingleRangeRoundTrip, ExtremeSinglesReadBackBitForBit) {
  using L = std::numeric_limits<float>;
  const float values[] = {L::max(),        L::lowest(),       L::min(),    L::denorm_min(),
                          -L::denorm_min(), L::infinity(),     -L::infinity(),
                          L::quiet_NaN(),  16777217.0f,        -0.0f};
  PropertyStore store("MarvoltButton3");
  for (std::size_t i = 0; i < std::size(values); ++i)
    store.set("S" + std::to_string(i), values[i]);

  const PropertyStore back = PropertyStore::fromJson(store.toJson());
  ASSERT_EQ(back.values().size(), std::size(values));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const float read = std::get<float>(back.values()[i].second.storage());
    if (std::isnan(values[i])) {
      EXPECT_TRUE(std::isnan(read)) << i;
    } else {
      EXPECT_EQ(std::memcmp(&read, &values[i], sizeof read), 0) << i << ": " << read;
    }
  }
}

TEST(SingleRangeRoundTrip, ANumberBeyondTheLargestSingleIsStillRefused) {
  EXPECT_THROW(PropertyStore::fromJson(R"({"format": 1, "class": "MarvoltButton3", "values": [
                   {"key": "FontSize", "type": "Single", "value": 3.5e38}]})"),
               host::StoreFormatError);
}

}  // namespace
}  // namespace zolb::host_test
