// The threads kept from painting to painting: every job runs once on each
// of them, Finish waits for all, and the signals from outside are left to
// the painter's thread.

#include "fractal/worker_crew.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace nodra {
namespace {

TEST(WorkerCrewTest, EveryJobRunsOnceOnEveryThreadAndFinishWaitsForAll) {
  for (int threads : {0, 1, 3, 8}) {
    WorkerCrew crew(threads);
    ASSERT_EQ(crew.Size(), threads);
    for (int job = 0; job < 200; ++job) {
      std::atomic<int> runs{0};
      std::atomic<int> back{0};
      std::mutex mutex;
      std::set<std::thread::id> ran_on;
      crew.Begin([&] {
        ++runs;
        {
          const std::lock_guard<std::mutex> lock(mutex);
          ran_on.insert(std::this_thread::get_id());
        }
        // Now and then a thread is slow to come back.
        if (job % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++back;
      });
      crew.Finish();
      ASSERT_EQ(back.load(), threads) << threads << " threads, job " << job;
      ASSERT_EQ(runs.load(), threads);
      ASSERT_EQ(ran_on.size(), static_cast<std::size_t>(threads));
      EXPECT_EQ(ran_on.count(std::this_thread::get_id()), 0u);
    }
  }
}

TEST(WorkerCrewTest, SignalsFromOutsideAreBlockedInTheWorkersButFaultsAreNot) {
  WorkerCrew crew(2);
  std::atomic<int> interrupt_blocked{0};
  std::atomic<int> resize_blocked{0};
  std::atomic<int> fault_blocked{0};
  crew.Begin([&] {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    interrupt_blocked += sigismember(&mask, SIGINT);
    resize_blocked += sigismember(&mask, SIGWINCH);
    fault_blocked += sigismember(&mask, SIGSEGV);
  });
  crew.Finish();
  EXPECT_EQ(interrupt_blocked.load(), 2);
  EXPECT_EQ(resize_blocked.load(), 2);
  EXPECT_EQ(fault_blocked.load(), 0);
  // The thread that started the crew keeps its own mask.
  sigset_t mine;
  pthread_sigmask(SIG_BLOCK, nullptr, &mine);
  EXPECT_EQ(sigismember(&mine, SIGINT), 0);
}

}  // namespace
}  // namespace nodra
