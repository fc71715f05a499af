// NODRA_THREADS: a whole number from 1 to the most; anything else is named
// and the default used.

#include "fractal/thread_setting.h"

#include <gtest/gtest.h>

namespace nodra {
namespace {

TEST(ThreadSettingTest, CountsAreTakenAndEverythingElseIsNamed) {
  struct Case {
    const char* setting;
    int threads;  // with a default of 6
    bool warned;
  };
  const Case cases[] = {
      {"", 6, false},  {"1", 1, false},   {"8", 8, false},          {"256", 256, false},
      {"0", 6, true},  {"-2", 6, true},   {"257", 6, true},         {"4x", 6, true},
      {" 4", 6, true}, {"four", 6, true}, {"99999999999", 6, true}, {"2.5", 6, true},
  };
  for (const Case& c : cases) {
    std::string warning;
    EXPECT_EQ(ThreadsFromSetting(c.setting, 6, warning), c.threads) << '"' << c.setting << '"';
    EXPECT_EQ(!warning.empty(), c.warned) << '"' << c.setting << '"';
    if (c.warned) {
      EXPECT_NE(warning.find(std::string("NODRA_THREADS=") + c.setting), std::string::npos);
    }
  }
}

TEST(ThreadSettingTest, ThereIsAlwaysACoreToRunOn) {
  EXPECT_GE(AvailableCores(), 1);
  EXPECT_LE(AvailableCores(), kMostThreads);
}

}  // namespace
}  // namespace nodra
