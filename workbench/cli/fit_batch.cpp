#include "workbench/cli/fit_batch.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "workbench/cli/exit_status.h"

namespace velmor::cli {
namespace {

struct Outcome {
  int status = kSuccess;
  FitReport report;
  std::string messages;  // what the file said on err
};

// Files [first, first + outcomes.size()) on `threads` threads, the calling
// one among them.
void FitFiles(const std::vector<std::string>& files, std::size_t first, const FitOneFile& fit,
              int threads, std::vector<Outcome>& outcomes) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < outcomes.size();) {
      Outcome& o = outcomes[i];
      o = Outcome{};
      std::ostringstream messages;
      o.status = fit(files[first + i], o.report, messages);
      o.messages = messages.str();
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace

int FitBatch(const std::vector<std::string>& files, ReportFormat format, const FitOneFile& fit,
             int threads, std::ostream& out, std::ostream& err) {
  threads = static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)),
                                                     1, std::max<std::size_t>(files.size(), 1)));
  // Files are fitted a stretch at a time and written in order after it:
  // long enough that no thread waits long, short enough that the reports
  // held are few.
  const std::size_t stretch = threads == 1 ? 1 : static_cast<std::size_t>(threads) * 16;
  std::vector<Outcome> outcomes;
  std::size_t failed = 0;
  int other = kSuccess;
  bool first_report = true;
  for (std::size_t first = 0; first < files.size(); first += stretch) {
    outcomes.resize(std::min(stretch, files.size() - first));
    if (threads == 1) {
      outcomes[0] = Outcome{};
      outcomes[0].status = fit(files[first], outcomes[0].report, err);
    } else {
      FitFiles(files, first, fit, threads, outcomes);
    }
    for (const Outcome& o : outcomes) {
      err << o.messages;
      if (o.status == kUsageError) return o.status;
      if (o.status == kInputError) {
        ++failed;
        continue;
      }
      if (o.status != kSuccess && other == kSuccess) other = o.status;
      switch (format) {
        case ReportFormat::kText:
          if (!first_report) out << "\n";
          WriteTextReport(o.report, out);
          break;
        case ReportFormat::kCsv:
          if (first_report) WriteCsvHeader(out);
          WriteCsvRows(o.report, out);
          break;
        case ReportFormat::kJson:
          WriteJsonLine(o.report, out);
          break;
      }
      first_report = false;
    }
  }
  if (failed == 0) return other;
  err << "velmor fit: " << failed << " of " << files.size()
      << (files.size() == 1 ? " file" : " files") << " failed\n";
  return kInputError;
}

}  // namespace velmor::cli
