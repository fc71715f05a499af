// The threads kept from painting to painting: every job runs once on each
// of them, Finish waits for all, and the signals from outside are left to
// the painter's thread.

#include "fractal/worker_crew.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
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

// The threads (tasks) whose real user is user, as the system's limit on a
// user's threads counts them.
rlim_t TasksOf(uid_t user) {
  rlim_t tasks = 0;
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    // The processes by their numbers, not the links to this one (self).
    const std::string name = process.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code task_error;
    for (const auto& task :
         std::filesystem::directory_iterator(process.path() / "task", task_error)) {
      std::ifstream status(task.path() / "status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("Uid:", 0) != 0) continue;
        if (std::stoul(line.substr(4)) == user) ++tasks;
        break;
      }
    }
  }
  return tasks;
}

// What the children below report on their way out.
enum ChildEnd {
  kServed = 0,
  kNoLimitHere = 2,
  kWrongSize,
  kJobsNotRun,
  kSignalsLeftBlocked,
  kExceptionEscaped
};

// Runs body in a child process of its own (it ends with _exit): its exit
// status, or ended is false when a signal ended it.
int ExitOfChild(void (*body)(), bool& ended) {
  const pid_t child = fork();
  if (child == 0) body();
  int status = 0;
  ended = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
  return ended ? WEXITSTATUS(status) : (child > 0 ? WTERMSIG(status) : -1);
}

// The painter's thread has its signals back.
[[noreturn]] void ExitWithTheMask() {
  sigset_t mine;
  pthread_sigmask(SIG_BLOCK, nullptr, &mine);
  _exit(sigismember(&mine, SIGINT) != 0 ? kSignalsLeftBlocked : kServed);
}

// In a child process: become a user allowed two threads beside the one it
// has, ask for a crew of eight, and see that the two started serve it.
[[noreturn]] void ServeOnAPartCrew() {
  // A Finish waiting for a thread never started ends the child here.
  alarm(10);
  // A user of this child alone, so that children of other runs of the
  // test do not count against its limit.
  const uid_t user = 200000 + static_cast<uid_t>(getpid());
  if (setgid(user) != 0 || setuid(user) != 0) _exit(kNoLimitHere);
  const rlim_t allowed = TasksOf(user) + 2;
  const rlimit limit{allowed, allowed};
  if (setrlimit(RLIMIT_NPROC, &limit) != 0) _exit(kNoLimitHere);
  {
    WorkerCrew crew(8);
    if (crew.Size() != 2) _exit(kWrongSize);
    for (int job = 0; job < 100; ++job) {
      std::atomic<int> runs{0};
      crew.Begin([&] { ++runs; });
      crew.Finish();
      if (runs.load() != 2) _exit(kJobsNotRun);
    }
  }
  ExitWithTheMask();
}

TEST(WorkerCrewTest, ACrewThatGetsOnlySomeOfItsThreadsServesOnThose) {
  // The system refuses threads midway: the crew is the ones it got, every
  // job runs on each of them, Finish does not wait for the ones missing.
  if (geteuid() != 0) GTEST_SKIP() << "only root can become a user with a thread limit";
  bool ended = false;
  const int status = ExitOfChild(ServeOnAPartCrew, ended);
  ASSERT_TRUE(ended) << "ended by signal " << status;
  if (status == kNoLimitHere) GTEST_SKIP() << "cannot become another user here";
  EXPECT_NE(status, kWrongSize) << "not the two threads the limit allows";
  EXPECT_NE(status, kJobsNotRun);
  EXPECT_NE(status, kSignalsLeftBlocked);
  EXPECT_EQ(status, kServed);
}

// A sanitizer's allocator (GCC says so by its macros, clang by
// __has_feature) keeps a heap of its own that runs out before the system's.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeap = true;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer) || \
    __has_feature(memory_sanitizer)
constexpr bool kSanitizerHeap = true;
#else
constexpr bool kSanitizerHeap = false;
#endif
#else
constexpr bool kSanitizerHeap = false;
#endif

// In a child process: take every byte the heap can give (the address space
// limited to what is mapped now), then ask for a crew.
[[noreturn]] void StartACrewWithoutMemory() {
  alarm(10);
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  const rlimit limit{pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)), RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(kNoLimitHere);
  // Every size, again until none is given, so that no free block of any
  // size is left behind. The blocks are kept in a chain (a block dropped at
  // once may never be asked for) and never given back: the child ends with
  // _exit.
  void* volatile chain = nullptr;
  const auto take_all = [&](std::size_t size) {
    bool given = false;
    while (void* block = std::malloc(size)) {
      *static_cast<void**>(block) = chain;
      chain = block;
      given = true;
    }
    return given;
  };
  for (bool given = true; given;) {
    given = false;
    for (std::size_t size = std::size_t{1} << 20; size >= sizeof(void*); size /= 2)
      given |= take_all(size);
    for (std::size_t size = sizeof(void*); size <= 1100; size += 8) given |= take_all(size);
  }
  try {
    const WorkerCrew crew(8);
    if (crew.Size() != 0) _exit(kWrongSize);
  } catch (...) {
    _exit(kExceptionEscaped);
  }
  ExitWithTheMask();
}

TEST(WorkerCrewTest, NoMemoryToStartThreadsLeavesACrewOfNone) {
  // The same as no threads to be had: no exception out of the crew (one
  // thrown after some threads started would leave them joinable, which
  // ends the program), and the mask back on this thread.
  if (kSanitizerHeap)
    GTEST_SKIP() << "the sanitizer's own heap does not run out as the system's does";
  bool ended = false;
  const int status = ExitOfChild(StartACrewWithoutMemory, ended);
  ASSERT_TRUE(ended) << "ended by signal " << status;
  if (status == kNoLimitHere) GTEST_SKIP() << "cannot limit the address space here";
  EXPECT_NE(status, kExceptionEscaped);
  EXPECT_NE(status, kSignalsLeftBlocked);
  EXPECT_EQ(status, kServed);
}

}  // namespace
}  // namespace nodra
