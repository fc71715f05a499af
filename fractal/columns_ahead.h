#pragma once
// Worker threads that count the columns of a painting ahead of the painter,
// which takes them strictly in order, left to right. The workers stay at
// most a window of columns ahead of the column the painter holds, and stop
// claiming columns while they are held (the painting is suspended); ending
// the painting stops them at the next column they would begin.
//
// The columns are small (a column of a full view takes microseconds), so
// the hand-over is made with atomics: a claim counter, a ready mark per
// slot of the window, and a progress count the idle workers sleep on.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>
#include <vector>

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

  // Starts threads workers over columns 0 to columns - 1.
  ColumnsAhead(int threads, int columns, int rows, CountColumn count);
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
  void Work();
  // Wakes the idle workers to look again.
  void Progress();
  std::int32_t* Slot(int column) {
    return slots_.data() + static_cast<std::size_t>(column % window_) * rows_;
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
  std::vector<std::int32_t> slots_;        // window_ columns of rows_ counts
  std::unique_ptr<ReadyMark[]> ready_;     // one per slot
  alignas(64) std::atomic<int> next_{0};   // the next column to claim
  alignas(64) std::atomic<int> taken_{0};  // the column the painter holds
  std::atomic<bool> held_{false};
  std::atomic<bool> stopping_{false};
  // Changes whenever a claim may have become possible.
  alignas(64) std::atomic<unsigned> progress_{0};
  // The column taken when the workers were last woken (painter only).
  alignas(64) int woken_at_ = 0;
  std::vector<std::thread> workers_;
};

}  // namespace nodra
