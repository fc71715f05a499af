#include "fractal/columns_ahead.h"

#include <algorithm>

namespace nodra {

namespace {

// Enough columns in hand that a slow column, or a worker the system does
// not run for a while, does not leave the others waiting; the window only
// bounds the memory (a held painting stops the claims at once).
int WindowFor(int threads, int columns) {
  return std::max(1, std::min(columns, std::max(64, 32 * threads)));
}

// A column is a matter of microseconds and being woken takes longer than
// that: a thread looks again this many times before it sleeps.
constexpr int kLooksBeforeSleeping = 4000;

// A pause between looks, kind to the other thread of the core.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

ColumnsAhead::ColumnsAhead(WorkerCrew& crew, int columns, int rows, CountColumn count)
    : ColumnsAhead(nullptr, &crew, columns, rows, std::move(count)) {}

ColumnsAhead::ColumnsAhead(int workers, int columns, int rows, CountColumn count)
    : ColumnsAhead(std::make_unique<WorkerCrew>(workers), nullptr, columns, rows,
                   std::move(count)) {}

ColumnsAhead::ColumnsAhead(std::unique_ptr<WorkerCrew> own, WorkerCrew* lent, int columns, int rows,
                           CountColumn count)
    : columns_(columns),
      rows_(static_cast<std::size_t>(std::max(rows, 0))),
      window_(WindowFor((lent != nullptr ? lent->Size() : own->Size()) + 1, columns)),
      wake_batch_(std::max(1, window_ / 4)),
      count_(std::move(count)),
      slots_(std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(window_) *
                                                            rows_)),
      ready_(std::make_unique<ReadyMark[]>(static_cast<std::size_t>(window_))),
      own_crew_(std::move(own)),
      crew_(lent != nullptr ? lent : own_crew_.get()) {
  crew_->Begin([this] { Work(); });
}

ColumnsAhead::~ColumnsAhead() {
  stopping_.store(true);
  Progress();
  crew_->Finish();
}

void ColumnsAhead::Progress() {
  {
    // Under the lock, so that a worker between its last look and its sleep
    // cannot miss the change.
    const std::lock_guard<std::mutex> lock(sleep_mutex_);
    progress_.fetch_add(1);
  }
  progress_made_.notify_all();
}

void ColumnsAhead::AwaitProgress(unsigned seen) {
  for (int look = 0; look < kLooksBeforeSleeping; ++look) {
    if (progress_.load(std::memory_order_acquire) != seen) return;
    Relax();
  }
  std::unique_lock<std::mutex> lock(sleep_mutex_);
  progress_made_.wait(lock, [&] { return progress_.load() != seen; });
}

bool ColumnsAhead::CountNext() {
  int column = next_.load();
  for (;;) {
    if (column >= columns_ || stopping_.load()) return false;
    const int taken = taken_.load(std::memory_order_acquire);
    // Column taken + window_ would share the slot the painter still reads;
    // while held, only the column the painter waits for may be begun.
    const bool may_claim = column < taken + window_ && (!held_.load() || column <= taken);
    if (!may_claim) return false;
    if (next_.compare_exchange_weak(column, column + 1)) break;
  }
  count_(column, Slot(column));
  ready_[column % window_].column.store(column);
  // The painter sets its mark before it last looks at the ready mark, and
  // this looks at the painter's mark after setting the ready mark: one of
  // the two sees the other's.
  if (painter_asleep_.load()) {
    { const std::lock_guard<std::mutex> lock(sleep_mutex_); }
    column_ready_.notify_one();
  }
  return true;
}

void ColumnsAhead::Work() {
  for (;;) {
    // Read before the conditions: a change made after this read shows in
    // progress_, so the wait below cannot miss it.
    const unsigned seen = progress_.load();
    if (stopping_.load() || next_.load() >= columns_) return;
    if (!CountNext()) AwaitProgress(seen);
  }
}

std::span<const std::int32_t> ColumnsAhead::Take(int column) {
  // The slots of the columns before are free again. Idle workers are woken
  // only once a batch of slots is free (waking them for every column costs
  // more than the columns), or at once when the column wanted is not even
  // begun.
  if (column != taken_.load()) {
    taken_.store(column, std::memory_order_release);
    if (column - woken_at_ >= wake_batch_ || next_.load() <= column) {
      woken_at_ = column;
      Progress();
    }
  }
  const std::atomic<int>& ready = ready_[column % window_].column;
  int look = 0;
  while (ready.load(std::memory_order_acquire) != column) {
    // Rather than wait, count a column nobody has begun (the one wanted,
    // when that is the case).
    if (CountNext()) continue;
    if (++look < kLooksBeforeSleeping) {
      Relax();
      continue;
    }
    std::unique_lock<std::mutex> lock(sleep_mutex_);
    painter_asleep_.store(true);
    column_ready_.wait(lock, [&] { return ready.load() == column; });
    painter_asleep_.store(false);
  }
  return {Slot(column), rows_};
}

void ColumnsAhead::Hold(bool hold) {
  held_.store(hold);
  Progress();
}

}  // namespace nodra
