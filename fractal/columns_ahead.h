#pragma once
// Worker threads that count the columns of a painting ahead of the painter,
// which takes them strictly in order, left to right. The workers stay at
// most a window of columns ahead of the column the painter holds, and stop
// claiming columns while they are held (the painting is suspended); ending
// the painting stops them at the next column they would begin. A painter
// whose next column is not ready yet counts a column nobody has begun, so
// it is one of the counting threads itself.
//
// The columns are small (a column of a full view takes microseconds), so
// the hand-over is made with atomics: a claim counter and a ready mark per
// slot of the window. A thread with nothing to do looks again for a while
// before it sleeps on a condition variable.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "fractal/worker_crew.h"

namespace nodra {

// What a suspended painting needs of the workers: that they stop claiming
// columns until it goes on.
class WorkerHold {
 public:
  virtual ~WorkerHold() = default;
  virtual void Hold(bool hold) = 0;
};

class ColumnsAhead : public WorkerHold {
 public:
  // Fills the counts of one column (rows of them).
  using CountColumn = std::function<void(int column, std::int32_t* counts)>;

  // Counts columns 0 to columns - 1 on the threads of crew, which is busy
  // until this is gone, and on the painter's.
  ColumnsAhead(WorkerCrew& crew, int columns, int rows, CountColumn count);
  // The same on workers threads started for this painting alone.
  ColumnsAhead(int workers, int columns, int rows, CountColumn count);
  // Stops the workers; columns not begun are never counted.
  ~ColumnsAhead() override;
  ColumnsAhead(const ColumnsAhead&) = delete;
  ColumnsAhead& operator=(const ColumnsAhead&) = delete;

  // The counts of column, waiting for them. Columns are taken in order
  // from 0; the counts stay valid until the next Take.
  std::span<const std::int32_t> Take(int column);
  void Hold(bool hold) override;
  // How many columns may be counted or held at once.
  int Window() const { return window_; }

 private:
  // Counts on lent, or on own when lent is null.
  ColumnsAhead(std::unique_ptr<WorkerCrew> own, WorkerCrew* lent, int columns, int rows,
               CountColumn count);
  void Work();
  // Claims the next column if the window and a hold allow it, counts it and
  // marks it ready; false if there was none to claim.
  bool CountNext();
  // Wakes the idle workers to look again.
  void Progress();
  // Sleeps until Progress is called after seen was read from progress_.
  void AwaitProgress(unsigned seen);
  std::int32_t* Slot(int column) {
    return slots_.get() + static_cast<std::size_t>(column % window_) * rows_;
  }

  const int columns_;
  const std::size_t rows_;
  const int window_;      // columns counted or held at once
  const int wake_batch_;  // slots freed before idle workers are woken
  CountColumn count_;
  // Each value that threads write is on a cache line of its own, so that a
  // write by one does not slow the others' reads of their neighbours.
  struct alignas(64) ReadyMark {
    std::atomic<int> column{-1};  // the column the slot holds, or -1
  };
  // window_ columns of rows_ counts, left as they come: every count is
  // written before it is read, and clearing a window of a large picture
  // would take as long as counting a few columns.
  std::unique_ptr<std::int32_t[]> slots_;
  std::unique_ptr<ReadyMark[]> ready_;     // one per slot
  alignas(64) std::atomic<int> next_{0};   // the next column to claim
  alignas(64) std::atomic<int> taken_{0};  // the column the painter holds
  std::atomic<bool> held_{false};
  std::atomic<bool> stopping_{false};
  // Changes whenever a claim may have become possible.
  alignas(64) std::atomic<unsigned> progress_{0};
  // The painter sleeps until its column is ready (see Take).
  alignas(64) std::atomic<bool> painter_asleep_{false};
  // The column taken when the workers were last woken (painter only).
  int woken_at_ = 0;
  std::mutex sleep_mutex_;
  std::condition_variable progress_made_;  // for the workers
  std::condition_variable column_ready_;   // for the painter
  std::unique_ptr<WorkerCrew> own_crew_;   // threads of this painting alone
  WorkerCrew* crew_;                       // the threads counting: own or lent
};

}  // namespace nodra
