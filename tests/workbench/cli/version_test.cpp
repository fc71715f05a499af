// velmor --version names the version the opening screen shows.

#include <gtest/gtest.h>

#include "cli_fixture.h"
#include "platform/text/console.h"
#include "platform/text/headless_backend.h"
#include "workbench/screen/toolkit.h"

namespace velmor::testing {
namespace {

class VersionCommand : public CommandTest {};

// The expected text is built from the toolkit's own VersionText, on a console with a headless
// backend, so a new version number needs no change here and the two places cannot drift apart
// unnoticed.
TEST_F(VersionCommand, IsTheVersionOfTheOpeningScreen) {
  platform::HeadlessBackend backend;
  platform::Console console(backend);
  const Toolkit toolkit(console);
  const CommandResult result = Run({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "velmor " + toolkit.VersionText + "\n");
  EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace velmor::testing
