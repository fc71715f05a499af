#pragma once
// The plot's subtitle after a command of the Math Operation menu
// (ResultSubtitleText). A subtitle the user typed always stays.

namespace velmor {

struct Workbench;

// Sets SubTitle (SubTitleGiven stays off); with neither data nor an
// equation it first shows the "NO DATA OR EQUATION ENTERED" notice.
void ResultSubtitle(Workbench& wb);

}  // namespace velmor
