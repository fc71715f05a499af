#include "fractal/columns_ahead.h"

#include <signal.h>

#include <algorithm>
#include <system_error>

namespace nodra {

namespace {

// Enough columns in hand that a slow column, or a worker the system does
// not run for a while, does not leave the others waiting; the window only
// bounds the memory (a held painting stops the claims at once).
int WindowFor(int threads, int columns) {
  return std::max(1, std::min(columns, std::max(64, 32 * threads)));
}

constexpr int kLooksBeforeSleeping = 4000;

// A pause between looks, kind to the other thread of the core.
inline void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

ColumnsAhead::ColumnsAhead(int threads, int columns, int rows, CountColumn count)
    : columns_(columns),
      rows_(static_cast<std::size_t>(std::max(rows, 0))),
      window_(WindowFor(threads, columns)),
      wake_batch_(std::max(1, window_ / 4)),
      count_(std::move(count)),
      slots_(static_cast<std::size_t>(window_) * rows_),
      ready_(std::make_unique<ReadyMark[]>(static_cast<std::size_t>(window_))) {
  // Signals from outside (Ctrl-C, a resize, a stop) go to the painter's
  // thread, where the program looks for them: the workers start with them
  // blocked. Faults stay with the thread that makes them.
  sigset_t outside;
  sigfillset(&outside);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT})
    sigdelset(&outside, fault);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &outside, &before);
  workers_.reserve(static_cast<std::size_t>(threads));
  try {
    for (int t = 0; t < threads; ++t) workers_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones started do the work, and with
    // none the painter counts each column itself (see Take).
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

ColumnsAhead::~ColumnsAhead() {
  stopping_.store(true);
  Progress();
  for (std::thread& worker : workers_) worker.join();
}

void ColumnsAhead::Progress() {
  progress_.fetch_add(1, std::memory_order_release);
  progress_.notify_all();
}

void ColumnsAhead::Work() {
  for (;;) {
    // Read before the conditions: a change made after this read shows in
    // progress_, so the wait below cannot miss it.
    const unsigned seen = progress_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    int column = next_.load();
    if (column >= columns_) return;  // every column is claimed
    const int taken = taken_.load(std::memory_order_acquire);
    // Column taken + window_ would share the slot the painter still reads;
    // while held, only the column the painter waits for may be begun.
    const bool may_claim = column < taken + window_ && (!held_.load() || column <= taken);
    if (!may_claim) {
      progress_.wait(seen, std::memory_order_acquire);
      continue;
    }
    if (!next_.compare_exchange_weak(column, column + 1)) continue;
    count_(column, Slot(column));
    std::atomic<int>& ready = ready_[column % window_].column;
    ready.store(column, std::memory_order_release);
    ready.notify_one();
  }
}

std::span<const std::int32_t> ColumnsAhead::Take(int column) {
  if (workers_.empty()) {
    count_(column, Slot(column));
    return {Slot(column), rows_};
  }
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
  std::atomic<int>& ready = ready_[column % window_].column;
  // A column is a matter of microseconds: look again for a while before
  // sleeping, since being woken takes longer than that.
  for (int look = 0; look < kLooksBeforeSleeping && ready.load(std::memory_order_acquire) != column;
       ++look) {
    Relax();
  }
  for (int holds = ready.load(std::memory_order_acquire); holds != column;
       holds = ready.load(std::memory_order_acquire)) {
    ready.wait(holds, std::memory_order_acquire);
  }
  return {Slot(column), rows_};
}

void ColumnsAhead::Hold(bool hold) {
  held_.store(hold);
  Progress();
}

}  // namespace nodra
