// The number printout writes its 15-column field on the printer channel.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/screen_fixture.h"
#include "workbench/numeric/number_format.h"
#include "workbench/numeric/number_menu.h"

namespace velmor::testing {
namespace {

TEST_F(ScreenTest, PrintNumberWritesTheFieldWithoutALineEnd) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "velmor-print-number-test";
  fs::create_directories(dir);
  // Output left by an interrupted run must not be taken for this run's.
  fs::remove(dir / "out.txt");
  {
    platform::PrinterPort printer((dir / "out.txt").string(), dir.string() + "/");
    ui.Printer = &printer;
    EXPECT_EQ(PrintNumber(ui, 0.002), 0);
    EXPECT_EQ(PrintNumber(ui, 1.5), 0);
    printer.EndJob();
  }
  // The port is destroyed with the block above before the file is read; binary mode keeps any line
  // end visible to the exact comparison.
  std::ifstream in(dir / "out.txt", std::ios::binary);
  const std::string out(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(out, " 2.000000E-0003       1.500000");
  fs::remove_all(dir);

  // Without a printer the result is nonzero. The old pointer refers to the port that ended with
  // its block.
  ui.Printer = nullptr;
  EXPECT_NE(PrintNumber(ui, 1.0), 0);
}

}  // namespace
}  // namespace velmor::testing
