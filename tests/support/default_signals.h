#pragma once
// A child process of a test starts as from a shell: every signal back to
// its default action and none blocked, whatever the test process has set
// or was started with (a background job ignores SIGINT, nohup SIGHUP). A
// test that needs another disposition sets it in the child afterwards.

#include <signal.h>

namespace test_support {

inline void RestoreDefaultSignals() {
  for (int s = 1; s < NSIG; ++s)
    if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace test_support
