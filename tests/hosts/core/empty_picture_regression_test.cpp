// A picture without pixels (program code can make one; picture files without pixels are
// refused) has no PNG form: saving a set that holds one fails with a host error naming its
// key, instead of an error of the image encoder that a host does not expect.
#include <gtest/gtest.h>

#include <string>

#include "core/property_store.h"
#include "zolb/foundation/errors.h"

namespace zolb::host_test {
namespace {

TEST(EmptyPictureStore, SavingNamesTheKeyOfAPictureWithoutPixels) {
  for (const auto& [w, h] : {std::pair{0, 48}, std::pair{48, 0}, std::pair{0, 0}}) {
    host::PropertyStore store("MarvoltButton3");
    store.set("Caption", "kept");
    store.set("Picture", makePicture(PictureData::Kind::Bitmap, w, h, {}));
    try {
      (void)store.toJson();
      ADD_FAILURE() << w << "x" << h << " was written";
    } catch (const HostError& e) {
      EXPECT_NE(std::string(e.what()).find("\"Picture\""), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace zolb::host_test
