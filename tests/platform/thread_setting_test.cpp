// VELMOR_THREADS: a whole number of threads, every core otherwise.
#include "platform/system/thread_setting.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ThreadSetting, WholeNumbersAskForThatManyThreads) {
  struct Case {
    std::string value;
    int cores;
    int want;
  };
  // The cores are a fallback, not a limit: "16" on 8 cores gives 16, while "5000" is held to 1024.
  // Text that is not wholly a positive number gives the cores, at least 1.
  const Case cases[] = {
      {"1", 8, 1},  {"3", 8, 3},   {"16", 8, 16}, {"5000", 8, 1024}, {"", 8, 8}, {"0", 8, 8},
      {"-2", 8, 8}, {"two", 8, 8}, {"4x", 8, 8},  {" 4", 8, 8},      {"", 0, 1}, {"2.5", 6, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThreadSetting(c.value, c.cores), c.want) << '"' << c.value << '"';
}

}  // namespace
}  // namespace platform
