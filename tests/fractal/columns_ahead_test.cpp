// The workers that count columns ahead: every column counted once and taken
// in order, none begun while the painting holds them, and an early end that
// neither hangs nor counts the columns left.

#include "fractal/columns_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace nodra {
namespace {

constexpr int kRows = 3;

// Counts of column c are c, c + 1, c + 2; every start is recorded.
class Recorder {
 public:
  ColumnsAhead::CountColumn Function() {
    return [this](int column, std::int32_t* counts) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        started_.push_back(column);
      }
      for (int row = 0; row < kRows; ++row) counts[row] = column + row;
    };
  }
  std::vector<int> Started() {
    std::lock_guard<std::mutex> lock(mutex_);
    return started_;
  }
  // Waits (a few seconds at most) until count columns were begun.
  bool WaitForStarted(std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Started().size() < count) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::vector<int> started_;
};

void ExpectCounts(std::span<const std::int32_t> counts, int column) {
  ASSERT_EQ(counts.size(), static_cast<std::size_t>(kRows));
  for (int row = 0; row < kRows; ++row) EXPECT_EQ(counts[row], column + row) << column;
}

TEST(ColumnsAheadTest, EveryColumnIsCountedOnceAndTakenInOrder) {
  // 0: no thread could be started, and the painter counts every column.
  for (int threads : {0, 1, 2, 3, 8}) {
    for (int columns : {1, 5, 1000}) {
      Recorder recorder;
      {
        ColumnsAhead ahead(threads, columns, kRows, recorder.Function());
        for (int column = 0; column < columns; ++column) ExpectCounts(ahead.Take(column), column);
      }
      std::vector<int> started = recorder.Started();
      const std::set<int> once(started.begin(), started.end());
      EXPECT_EQ(started.size(), static_cast<std::size_t>(columns)) << threads << " threads";
      EXPECT_EQ(once.size(), started.size());
    }
  }
}

TEST(ColumnsAheadTest, HeldWorkersBeginNoColumnUntilReleased) {
  Recorder recorder;
  ColumnsAhead ahead(4, 10000, kRows, recorder.Function());
  const int window = ahead.Window();
  ExpectCounts(ahead.Take(0), 0);
  // The window is full: columns 0 to window - 1, and no more.
  ASSERT_TRUE(recorder.WaitForStarted(static_cast<std::size_t>(window)));
  ahead.Hold(true);
  // Taking columns frees their slots, but a held painting claims none.
  for (int column = 1; column < 10; ++column) ExpectCounts(ahead.Take(column), column);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(recorder.Started().size(), static_cast<std::size_t>(window));
  ahead.Hold(false);
  for (int column = 10; column < 200; ++column) ExpectCounts(ahead.Take(column), column);
}

TEST(ColumnsAheadTest, TakingAColumnWhileHeldStillGetsIt) {
  Recorder recorder;
  ColumnsAhead ahead(2, 500, kRows, recorder.Function());
  ahead.Hold(true);
  // Whatever was claimed before the hold, the column waited for comes.
  for (int column = 0; column < 100; ++column) ExpectCounts(ahead.Take(column), column);
}

TEST(ColumnsAheadTest, EndingEarlyStopsTheWorkersWithoutCountingTheRest) {
  Recorder recorder;
  int window = 0;
  {
    ColumnsAhead ahead(8, 100000, kRows, recorder.Function());
    window = ahead.Window();
    ExpectCounts(ahead.Take(0), 0);
    ExpectCounts(ahead.Take(1), 1);
  }
  // At most the window beyond the last column taken was ever begun.
  EXPECT_LE(recorder.Started().size(), static_cast<std::size_t>(window + 1));
}

TEST(ColumnsAheadTest, AKeptCrewServesPaintingAfterPainting) {
  WorkerCrew crew(3);
  for (int painting = 0; painting < 300; ++painting) {
    SCOPED_TRACE(painting);
    Recorder recorder;
    const int columns = 1 + painting % 97;
    // Every third painting ends early, after a column or two, or at once.
    const int taken = painting % 3 == 0 ? painting % 4 % columns : columns;
    {
      ColumnsAhead ahead(crew, columns, kRows, recorder.Function());
      for (int column = 0; column < taken; ++column) ExpectCounts(ahead.Take(column), column);
    }
    std::vector<int> started = recorder.Started();
    const std::set<int> once(started.begin(), started.end());
    EXPECT_EQ(once.size(), started.size());
    if (taken == columns) {
      EXPECT_EQ(started.size(), static_cast<std::size_t>(columns));
    }
  }
}

TEST(ColumnsAheadTest, AColumnStaysWhileThePainterLingersOverIt) {
  // The painter lingers over a column while the workers run as far ahead
  // as the window lets them: its counts must not be overwritten before the
  // next Take. Now and then the painting is held meanwhile, or suspended
  // and ended (the workers held when it goes).
  struct Case {
    int workers;
    int columns;
    int hold_every;  // hold over every this many columns (0: never)
    int end_at;      // the column the painting ends before (columns: none)
  };
  const Case cases[] = {
      {1, 300, 0, 300}, {3, 300, 5, 300}, {7, 1000, 0, 1000}, {7, 1000, 3, 600},
      {2, 40, 0, 40},   {5, 64, 7, 64},   {8, 2, 1, 2},       {4, 500, 1, 250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.workers << " workers, " << c.columns << " columns");
    WorkerCrew crew(c.workers);
    for (int painting = 0; painting < 6; ++painting) {
      Recorder recorder;
      {
        ColumnsAhead ahead(crew, c.columns, kRows, recorder.Function());
        for (int column = 0; column < c.end_at; ++column) {
          const std::span<const std::int32_t> counts = ahead.Take(column);
          ExpectCounts(counts, column);
          const bool hold = c.hold_every > 0 && column % c.hold_every == 0;
          if (hold) ahead.Hold(true);
          if (column % 9 == 0) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(30);
            while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
            ExpectCounts(counts, column);
          }
          if (hold && column + 1 < c.end_at) ahead.Hold(false);
        }
      }
      std::vector<int> started = recorder.Started();
      const std::set<int> once(started.begin(), started.end());
      ASSERT_EQ(once.size(), started.size());
      if (c.end_at == c.columns) {
        ASSERT_EQ(started.size(), static_cast<std::size_t>(c.columns));
      }
    }
  }
}

TEST(ColumnsAheadTest, ThePainterCountsWhenItsWorkersAreBusy) {
  // One worker held up in its first column: the painter counts the columns
  // after it itself rather than wait, and gets the slow one when it comes.
  std::atomic<bool> let_go{false};
  std::mutex mutex;
  std::set<std::thread::id> counted_on;
  const std::thread::id painter = std::this_thread::get_id();
  ColumnsAhead ahead(1, 200, kRows, [&](int column, std::int32_t* counts) {
    const bool on_worker = std::this_thread::get_id() != painter;
    {
      const std::lock_guard<std::mutex> lock(mutex);
      counted_on.insert(std::this_thread::get_id());
    }
    if (on_worker) {
      while (!let_go.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    for (int row = 0; row < kRows; ++row) counts[row] = column + row;
  });
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    let_go.store(true);
  });
  for (int column = 0; column < 200; ++column) ExpectCounts(ahead.Take(column), column);
  release.join();
  EXPECT_EQ(counted_on.count(painter), 1u);
}

}  // namespace
}  // namespace nodra
