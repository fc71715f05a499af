#include "fractal/worker_crew.h"

#include <signal.h>

#include <new>
#include <system_error>

namespace nodra {

WorkerCrew::WorkerCrew(int threads) {
  sigset_t outside;
  sigfillset(&outside);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT})
    sigdelset(&outside, fault);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &outside, &before);
  // Whatever stops the starts, the threads started do the work: one left
  // joinable in a vector unwound would end the program, and the mask must
  // come back to this thread.
  try {
    threads_.reserve(static_cast<std::size_t>(threads > 0 ? threads : 0));
    for (int t = 0; t < threads; ++t) threads_.emplace_back([this] { Serve(); });
  } catch (const std::system_error&) {
    // The system has no more threads to give.
  } catch (const std::bad_alloc&) {
    // No memory for the list, or for the start of another thread.
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

WorkerCrew::~WorkerCrew() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  begun_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerCrew::Begin(std::function<void()> job) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    job_ = std::move(job);
    running_ = Size();
    ++jobs_begun_;
  }
  begun_.notify_all();
}

void WorkerCrew::Finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  finished_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
}

void WorkerCrew::Serve() {
  std::uint64_t done = 0;  // the jobs this thread has run
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    begun_.wait(lock, [&] { return ending_ || jobs_begun_ != done; });
    if (ending_) return;
    // Every thread runs every job: the next is begun only once all are back.
    done = jobs_begun_;
    lock.unlock();
    job_();
    lock.lock();
    if (--running_ == 0) finished_.notify_all();
  }
}

}  // namespace nodra
