#pragma once
// Threads kept from one painting to the next. Starting a thread takes tens
// of microseconds and the system starts them one after another, so a
// painting that started its own workers would spend a good part of a
// millisecond before all of them count: nodra starts its crew once and
// lends it to every painting.
//
// The crew runs one job at a time on every thread of it: Begin hands the
// job out, Finish waits until each thread is back from it.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nodra {

class WorkerCrew {
 public:
  // Starts up to threads threads (fewer if the system has no more to give),
  // with the signals from outside (Ctrl-C, a resize, a stop) blocked: those
  // go to the painter's thread, where the program looks for them. Faults
  // stay with the thread that makes them.
  explicit WorkerCrew(int threads);
  ~WorkerCrew();
  WorkerCrew(const WorkerCrew&) = delete;
  WorkerCrew& operator=(const WorkerCrew&) = delete;

  int Size() const { return static_cast<int>(threads_.size()); }
  // Every thread runs job once. Only when the last job is finished.
  void Begin(std::function<void()> job);
  // Waits until every thread is back from the job begun last.
  void Finish();

 private:
  void Serve();

  std::mutex mutex_;
  std::condition_variable begun_;     // a job was begun, or the crew ends
  std::condition_variable finished_;  // the last thread is back from the job
  std::function<void()> job_;
  std::uint64_t jobs_begun_ = 0;
  int running_ = 0;  // threads not yet back from the job
  bool ending_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace nodra
