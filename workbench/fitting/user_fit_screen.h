#pragma once
// The search screen of the user-defined fit: the equation, the constants
// with their step figures, the correlation coefficient and the sweep count,
// kept up to date while the pattern search runs, which it ends when Esc is
// pressed. Esc is looked for at most once per poll interval: each look also
// shows the screen on the terminal, so the terminal is written a few dozen
// times a second however fast the search sweeps. For the same reason a
// refresh of the constants (every tenth sweep and at every halving of the
// steps) is drawn only when the screen is about to be shown: the last one
// asked for since the previous look, with its own iteration number, from the
// constants as they then stand.

#include <chrono>
#include <cstdint>

#include "workbench/equation/pattern_search.h"
#include "workbench/state/workbench.h"

namespace velmor {

class UserFitScreen final : public PatternSearchDisplay {
 public:
  static constexpr std::chrono::milliseconds kPollInterval{30};

  explicit UserFitScreen(Workbench& wb, std::chrono::nanoseconds poll_interval = kPollInterval)
      : wb_(wb), poll_interval_(poll_interval) {}

  // The whole screen, at the present iteration.
  void Draw();

  void ShowIteration() override;
  // The constants box and, from the statistics of the present constants,
  // the correlation coefficient (percent or total, by FitCriteria).
  void RefreshConstants() override;
  bool StopRequested() override;
  // The chirp, the final constants and a wait for a key.
  void Stopped() override;
  // Draws a refresh still waiting to be drawn.
  void Flush();

 private:
  void DrawConstants(std::int32_t iteration);

  Workbench& wb_;
  std::chrono::nanoseconds poll_interval_;
  std::chrono::steady_clock::time_point last_poll_{};
  bool polled_ = false;
  bool refresh_pending_ = false;
  std::int32_t refresh_iteration_ = 0;
};

}  // namespace velmor
