#pragma once
// A run of exhaustive-search trials by the fast fit on several threads.
// The trials of an index range are taken in blocks by the workers as they
// come free; each worker ranks its trials into a table of its own, and the
// tables are merged at the end into exactly the table that one thread
// fitting every trial in enumeration order would give. While it runs, the
// run can be watched (trials examined, best equation so far) and stopped.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "workbench/fitting/search_columns.h"
#include "workbench/fitting/search_table.h"

namespace velmor {

class SearchRun {
 public:
  // Trials a worker takes at a time: long enough that taking them costs
  // nothing, short enough that the workers end together.
  static constexpr std::int64_t kBlock = 512;

  // Starts `threads` workers (at least 1) on the trials with enumeration
  // indices begin .. end - 1 of the columns' plan, `block` at a time. A run
  // of one block has one worker alone: the calling thread is that worker,
  // fitting the trials when it first waits (WaitFor or Result), since a
  // thread takes longer to start than a short search takes.
  // With a rule by key, every fitted trial is ranked by its key (and none
  // is cut short by the workbench's order).
  SearchRun(const SearchColumns& columns, bool percent_error, std::int64_t begin, std::int64_t end,
            int threads, std::int64_t block = kBlock, RankRule rule = {});
  ~SearchRun();
  SearchRun(const SearchRun&) = delete;
  SearchRun& operator=(const SearchRun&) = delete;

  // Sixty fits at least as good as `figure` (StdDev, or PctCorr under
  // percent error) are known from trials before this run's: any fit
  // strictly worse is out from now on. A run that continues an earlier one
  // is told the last row of the table so far.
  void KnownBound(double figure);
  // The workers end after the trial they are fitting.
  void Stop() { stop_.store(true, std::memory_order_relaxed); }
  // Waits until every worker has ended or the time has passed; true when
  // they have ended (a run of one block is fitted here, to its end).
  bool WaitFor(std::chrono::milliseconds time);
  // Trials fitted so far (both fits of a trial count once).
  std::int64_t Examined() const { return examined_.load(std::memory_order_relaxed); }
  // The best trial so far when it changed since `version` (which is then
  // updated); false otherwise.
  bool BestSince(std::uint64_t& version, SearchCandidate& best) const;
  // Waits for the workers and merges their tables.
  SearchTable Result();

 private:
  void Work(std::size_t worker);
  // The run of one block, on the calling thread, once.
  void WorkHere();
  void Offer(const SearchCandidate& candidate);
  // A full table by key, whose last row the trial cannot pass.
  bool OutOfKeys(const TrialEquation& trial, const RankedRows& table) const;
  // The trial's key by the rule (0 without one).
  double KeyOf(const TrialEquation& trial, int pass) const;
  RankLimit Limit(const RankedRows& table) const;
  // A worker's full table: its last row's figure may tighten the bound.
  void Tighten(const RankedRows& table);

  const SearchColumns& columns_;
  const bool percent_error_;
  const RankRule rule_;
  const std::int64_t end_;
  const std::int64_t block_;
  std::atomic<std::int64_t> next_;
  std::atomic<std::int64_t> examined_{0};
  std::atomic<bool> stop_{false};
  // The strictest figure of the last row of any worker's full table: 60
  // fits rank at least that high, so a fit strictly worse is out.
  std::atomic<double> bound_;
  std::vector<RankedRows> tables_;
  std::vector<std::thread> workers_;

  mutable std::mutex mutex_;
  std::condition_variable ended_;
  int running_ = 0;
  bool here_ = false;  // the calling thread is the one worker
  bool has_best_ = false;
  SearchCandidate best_;
  std::uint64_t best_version_ = 0;
};

// The number of threads when none is asked for: every core this process
// may run on.
int DefaultSearchThreads();

}  // namespace velmor
