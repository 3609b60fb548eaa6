// Running out of a resource ends the command with one line and no file left behind. Under a
// file size limit zolb was once stopped by SIGXFSZ with its staged file beside the target, and
// running out of memory was reported as an internal error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/zolb_runner.h"

namespace zolb::testing {
namespace {

TEST(ResourceLimits, AFileSizeLimitFailsTheWriteCleanly) {
  const ScratchDir dir;
  // At most one 512-byte block, which the stored set's caption alone exceeds.
  const RunResult r = runZolbUnderLimit(
      "-f 1", {"render", "MarvoltButton3", "--set", "Caption=" + std::string(3000, 'y'), "--save",
               dir.path("set.json")});
  EXPECT_EQ(r.status, 2) << r.err;
  ASSERT_EQ(r.errLines().size(), 1u) << r.err;
  EXPECT_NE(r.err.find("cannot write \"" + dir.path("set.json") + "\": File too large"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(dir.files(), std::vector<std::string>{});
}

#if defined(__SANITIZE_ADDRESS__)
#define ZOLB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLB_ADDRESS_SANITIZER 1
#endif
#endif

TEST(ResourceLimits, RunningOutOfMemoryEndsWithOneLineAndStatus3) {
#ifdef ZOLB_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer reserves far more address space than the limit allows";
#endif
  const ScratchDir dir;
  // 128 MiB of address space runs the command, but not its 16384 x 4096 surface of 256 MiB.
  const RunResult r = runZolbUnderLimit(
      "-v 131072", {"render", "MarvoltButton3", "--size", "16384x4096", "--out",
                    dir.path("big.png"), "--save", dir.path("set.json")});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.err, "zolb render: out of memory\n");
  EXPECT_EQ(dir.files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zolb::testing
