#include "workbench/cli/fit_batch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "workbench/cli/exit_status.h"

namespace velmor::cli {
namespace {

struct Outcome {
  int status = kSuccess;
  std::string text;      // the report as written, when the file has one
  std::string messages;  // what the file said on err
};

bool Reported(int status) {
  return status != kUsageError && status != kInputError;
}

// The file's report in the format, without what stands between reports
// (the blank line of text, the header row of CSV): written where the file
// was fitted, so that the threads share that work too and the output is
// one write a file.
std::string ReportText(const FitReport& report, ReportFormat format) {
  std::ostringstream text;
  switch (format) {
    case ReportFormat::kText:
      WriteTextReport(report, text);
      break;
    case ReportFormat::kCsv:
      WriteCsvRows(report, text);
      break;
    case ReportFormat::kJson:
      WriteJsonLine(report, text);
      break;
  }
  return std::move(text).str();
}

// Fits the file into the outcome, its messages on `messages`.
void FitInto(const std::string& file, const FitOneFile& fit, ReportFormat format, Outcome& o,
             std::ostream& messages) {
  FitReport report;
  o.status = fit(file, report, messages);
  if (Reported(o.status)) o.text = ReportText(report, format);
}

// The files fitted by `threads` workers while the calling thread hands each
// outcome, in the files' order, to `take` as soon as it is there. The
// workers keep at most `window` files ahead of it; take returns false to
// end the batch (the files in hand are dropped).
void FitFilesInOrder(const std::vector<std::string>& files, const FitOneFile& fit,
                     ReportFormat format, int threads, const std::function<bool(Outcome&)>& take) {
  const std::size_t window = static_cast<std::size_t>(threads) * 16;
  std::vector<Outcome> slots(window);
  std::vector<char> ready(window, 0);
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t taken = 0;  // files handed to take so far
  bool stop = false;
  const auto work = [&] {
    for (;;) {
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= files.size()) return;
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return stop || i < taken + window; });
        if (stop) return;
      }
      Outcome& o = slots[i % window];
      o = Outcome{};
      std::ostringstream messages;
      FitInto(files[i], fit, format, o, messages);
      o.messages = messages.str();
      {
        std::lock_guard lock(mutex);
        ready[i % window] = 1;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back(work);
  for (std::size_t i = 0; i < files.size(); ++i) {
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return ready[i % window] != 0; });
    }
    const bool more = take(slots[i % window]);
    {
      std::lock_guard lock(mutex);
      ready[i % window] = 0;
      taken = i + 1;
      stop = !more;
    }
    changed.notify_all();
    if (!more) break;
  }
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

int FitBatch(const std::vector<std::string>& files, ReportFormat format, const FitOneFile& fit,
             int threads, std::ostream& out, std::ostream& err) {
  threads = static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                     1, std::max<std::size_t>(files.size(), 1)));
  std::size_t failed = 0;
  int other = kSuccess;
  bool first_report = true;
  bool usage_error = false;
  // Writes one file's outcome; false after a usage error.
  const auto take = [&](Outcome& o) {
    err << o.messages;
    if (o.status == kUsageError) {
      usage_error = true;
      return false;
    }
    if (o.status == kInputError) {
      ++failed;
      return true;
    }
    if (o.status != kSuccess && other == kSuccess) other = o.status;
    if (format == ReportFormat::kText && !first_report) out << "\n";
    if (format == ReportFormat::kCsv && first_report) WriteCsvHeader(out);
    out << o.text;
    first_report = false;
    return true;
  };
  if (threads == 1) {
    for (const std::string& file : files) {
      Outcome o;
      FitInto(file, fit, format, o, err);
      if (!take(o)) break;
    }
  } else {
    FitFilesInOrder(files, fit, format, threads, take);
  }
  if (usage_error) return kUsageError;
  if (failed == 0) return other;
  err << "velmor fit: " << failed << " of " << files.size()
      << (files.size() == 1 ? " file" : " files") << " failed\n";
  return kInputError;
}

}  // namespace velmor::cli
