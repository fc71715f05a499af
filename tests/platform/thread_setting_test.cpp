// The thread-count setting of both programs: a whole number from 1 to the
// most; anything else is named and the default used.
#include "platform/system/thread_setting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

TEST(ThreadSetting, CountsAreTakenAndEverythingElseIsNamed) {
  struct Case {
    const char* setting;
    int threads;  // with a default of 6
    bool warned;
  };
  // An empty setting counts as not given: the default of 6 applies without a warning. The range is
  // tested on both sides of its ends (1 and 256 taken, 0 and 257 refused), and "4x", " 4" and
  // "2.5" show that a number with anything around it is refused whole, not read as far as it goes.
  const Case cases[] = {
      {"", 6, false},    {"1", 1, false},   {"8", 8, false},          {"256", 256, false},
      {"0", 6, true},    {"-2", 6, true},   {"257", 6, true},         {"4x", 6, true},
      {" 4", 6, true},   {"four", 6, true}, {"99999999999", 6, true}, {"2.5", 6, true},
      {"5000", 6, true},
  };
  for (const char* name : {"NODRA_THREADS", "VELMOR_THREADS"}) {
    for (const Case& c : cases) {
      // Fresh for each case, so a warning left by an earlier setting cannot pass for this one's.
      std::string warning;
      EXPECT_EQ(ThreadsFromSetting(name, c.setting, 6, warning), c.threads)
          << '"' << c.setting << '"';
      EXPECT_EQ(!warning.empty(), c.warned) << '"' << c.setting << '"';
      if (c.warned) {
        EXPECT_EQ(warning, std::string(name) + "=" + c.setting +
                               " is not a thread count from 1 to 256; using 6");
      }
    }
  }
}

TEST(ThreadSetting, TheDefaultIsEveryCoreThisProcessMayRunOn) {
  EXPECT_GE(AvailableCores(), 1);
  EXPECT_LE(AvailableCores(), kMostThreads);
  // A value inherited from the shell would otherwise decide the result of the unset case.
  unsetenv("VELMOR_TEST_THREADS");
  std::string warning;
  EXPECT_EQ(ThreadsFromEnvironment("VELMOR_TEST_THREADS", warning), AvailableCores());
  EXPECT_EQ(warning, "");
  setenv("VELMOR_TEST_THREADS", "3", 1);
  EXPECT_EQ(ThreadsFromEnvironment("VELMOR_TEST_THREADS", warning), 3);
  setenv("VELMOR_TEST_THREADS", "x", 1);
  EXPECT_EQ(ThreadsFromEnvironment("VELMOR_TEST_THREADS", warning), AvailableCores());
  EXPECT_NE(warning, "");
  // The environment belongs to the whole test process, so the variable is removed again.
  unsetenv("VELMOR_TEST_THREADS");
}

}  // namespace
}  // namespace platform
