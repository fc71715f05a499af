/*
 * Deals an index range out to worker threads through one atomic counter, each worker ranking into
 * its own RankedRows so that ranking needs no lock. The workers share a bound that only gets
 * stricter, and a best candidate kept under the mutex for whoever watches the run. The workers'
 * tables are read from outside only once the threads are joined, as Result does. The columns are
 * held by reference and must outlive the run.
 */
#include "workbench/fitting/search_run.h"

#include <algorithm>
#include <limits>

#include "platform/system/thread_setting.h"
#include "workbench/fitting/rank_candidate.h"
#include "workbench/fitting/search_cursor.h"

namespace velmor {

int DefaultSearchThreads() {
  return platform::AvailableCores();
}

SearchRun::SearchRun(const SearchColumns& columns, bool percent_error, std::int64_t begin,
                     std::int64_t end, int threads, std::int64_t block, RankRule rule)
    : columns_(columns),
      percent_error_(percent_error),
      rule_(rule),
      end_(end),
      block_(std::max<std::int64_t>(1, block)),
      next_(begin),
      bound_(percent_error ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity()) {
  // No more workers than blocks: a short run does not wait for idle ones.
  const std::int64_t blocks = std::max<std::int64_t>(1, (end - begin + block_ - 1) / block_);
  // With blocks of 512, 1300 trials make 3 blocks, so 8 threads asked for become 3. An empty range
  // still counts as one block.
  const int count = static_cast<int>(std::clamp<std::int64_t>(threads, 1, blocks));
  tables_.reserve(static_cast<std::size_t>(count));
  for (int w = 0; w < count; ++w) tables_.emplace_back(percent_error_, rule_.criterion);
  // Set before any thread starts, since a worker counts itself out of it when it ends.
  running_ = count;
  here_ = end - begin <= block_;
  if (here_) return;
  workers_.reserve(tables_.size());
  // By now every table is in place: growing tables_ while a worker runs could move the table it is
  // filling.
  for (std::size_t w = 0; w < tables_.size(); ++w) workers_.emplace_back([this, w] { Work(w); });
}

SearchRun::~SearchRun() {
  // Stopping first keeps the joins short; the threads must be gone before the members they use are
  // destroyed.
  Stop();
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
}

void SearchRun::WorkHere() {
  if (!here_) return;
  here_ = false;
  Work(0);
}

void SearchRun::Work(std::size_t worker) {
  const SearchPlan& plan = columns_.Plan();
  RankedRows& table = tables_[worker];
  TrialEquation trial = columns_.Scratch();
  for (;;) {
    // Each call returns a different start, so no two workers get the same trial. Relaxed order is
    // enough because the counter only shares out indices; the joins make the tables visible.
    const std::int64_t start = next_.fetch_add(block_, std::memory_order_relaxed);
    if (start >= end_ || stop_.load(std::memory_order_relaxed)) break;
    const std::int64_t stop = std::min(start + block_, end_);
    SearchCursor cursor = CursorAt(plan, start);
    std::int64_t done = 0;
    for (std::int64_t i = start; i < stop; ++i) {
      if (stop_.load(std::memory_order_relaxed)) break;
      if (columns_.Fit(cursor, FitCriterion::kTotal, trial, Limit(table)) &&
          !OutOfKeys(trial, table)) {
        // Only a new first row of this worker is offered, so the mutex is seldom taken; Offer then
        // compares it with the other workers' best.
        if (table.Insert(trial, i, 0, KeyOf(trial, 0))) Offer(table.Row(1));
        Tighten(table);
      }
      // Limit is asked again because the total-error fit just above may have changed the table and
      // the bound.
      if (percent_error_ && columns_.Fit(cursor, FitCriterion::kPercent, trial, Limit(table)) &&
          !OutOfKeys(trial, table)) {
        if (table.Insert(trial, i, 1, KeyOf(trial, 1))) Offer(table.Row(1));
        Tighten(table);
      }
      ++done;
      if (i + 1 < stop) {
        NextCombination(plan, cursor);
        // Past the last trial with this many terms: the next count's first.
        if (cursor.SearchDone) cursor = CursorAt(plan, i + 1);
      }
    }
    // Added once a block, so Examined lags behind by the blocks in progress; a stopped block adds
    // just the trials it finished.
    examined_.fetch_add(done, std::memory_order_relaxed);
  }
  // The count changes under the mutex so that WaitFor cannot miss the notification between its
  // test and its sleep.
  std::lock_guard lock(mutex_);
  if (--running_ == 0) ended_.notify_all();
}

// A fit that a worker's full table would drop cannot be among the best of
// the whole run either, nor one strictly worse than 60 fits of any worker.
RankLimit SearchRun::Limit(const RankedRows& table) const {
  RankLimit limit;
  // The workbench's order says nothing of a key that weighs the terms.
  if (rule_.ByKey()) return limit;
  limit.percent_error = percent_error_;
  if (table.Full()) limit.last = &table.Row(kCandidateRows).Row;
  limit.has_bound = true;
  // A value read late is merely looser than the current one: it cuts fewer fits short but drops
  // none that belongs in the table.
  limit.bound = bound_.load(std::memory_order_relaxed);
  return limit;
}

void SearchRun::Tighten(const RankedRows& table) {
  if (!table.Full()) return;
  const CandidateRow& last = table.Row(kCandidateRows).Row;
  KnownBound(percent_error_ ? last.PctCorr : last.StdDev);
}

void SearchRun::KnownBound(double figure) {
  double bound = bound_.load(std::memory_order_relaxed);
  // A failed exchange reloads bound and the test is made again, so a stricter figure from another
  // worker is never overwritten. With a StdDev bound of 0.5, 0.4 is stored and 0.6 ignored; a NaN
  // compares false and changes nothing.
  while (percent_error_ ? figure > bound : figure < bound)
    if (bound_.compare_exchange_weak(bound, figure, std::memory_order_relaxed)) break;
}

bool SearchRun::OutOfKeys(const TrialEquation& trial, const RankedRows& table) const {
  return rule_.ByKey() && table.Full() && rule_.CannotEnter(trial, table.Row(kCandidateRows).Key);
}

double SearchRun::KeyOf(const TrialEquation& trial, int pass) const {
  if (!rule_.ByKey()) return 0.0;
  CandidateRow row = CandidateOfTrial(trial);
  row.PercentError = pass == 1;
  return rule_.Key(row);
}

void SearchRun::Offer(const SearchCandidate& candidate) {
  std::lock_guard lock(mutex_);
  // Equal fits are settled by index and pass, so the best does not depend on which worker offers
  // first.
  if (has_best_ && !RanksBefore(candidate, best_, percent_error_, rule_.criterion)) return;
  best_ = candidate;
  has_best_ = true;
  ++best_version_;
}

bool SearchRun::BestSince(std::uint64_t& version, SearchCandidate& best) const {
  std::lock_guard lock(mutex_);
  if (!has_best_ || version == best_version_) return false;
  version = best_version_;
  best = best_;
  return true;
}

bool SearchRun::WaitFor(std::chrono::milliseconds time) {
  // A run of one block is fitted here before the wait begins, so time does not limit it.
  WorkHere();
  std::unique_lock lock(mutex_);
  return ended_.wait_for(lock, time, [this] { return running_ == 0; });
}

SearchTable SearchRun::Result() {
  WorkHere();
  for (std::thread& t : workers_)
    if (t.joinable()) t.join();
  // One worker fitted the trials in the run's order: its table is the
  // merge already.
  if (tables_.size() == 1 && tables_.front().InRunOrder()) return tables_.front().Table();
  std::vector<SearchTable> tables;
  tables.reserve(tables_.size());
  for (const RankedRows& rows : tables_) tables.push_back(rows.Table());
  return MergeSearchTables(tables);
}

}  // namespace velmor
