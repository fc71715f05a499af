/*
 * Writes small indexed pictures as PNG files into a temporary directory and reads them back with
 * the test reader to compare size of palette, bit depth and pixels. The later tests turn to the
 * file system: failed writes, a symbolic link and a pipe. Throughout, an empty string from
 * WritePngFile means success and any other text is the error.
 */
#include "platform/graphics/png_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/png_reader.h"

namespace platform {
namespace {

// Gives each test an empty directory, named after the process so that parallel runs do not meet.
// The file counts below rely on TearDown having removed what an earlier test left.
class PngWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ =
        std::filesystem::temp_directory_path() / ("png_writer_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::filesystem::path directory_;
};

TEST_F(PngWriterTest, PictureReadsBackWithItsPaletteAndIndices) {
  struct Case {
    int colours;
    int bit_depth;  // the smallest that holds the palette
  };
  for (const Case c : {Case{2, 1}, Case{4, 2}, Case{16, 4}, Case{256, 8}}) {
    std::vector<Rgb> palette;
    for (int i = 0; i < c.colours; ++i) {
      palette.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});
    }
    // At 1, 2 and 4 bits per pixel a row of 37 ends inside a byte: at 1 bit it fills four bytes
    // and 5 bits of a fifth. This exercises the padding at the row's end.
    Framebuffer picture(37, 11, palette);
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 37; ++x)
        picture.Set(x, y, static_cast<std::uint8_t>((x + 3 * y) % c.colours));
    }
    const std::string path = (directory_ / "p.png").string();
    ASSERT_EQ(WritePngFile(picture, path), "");
    const nodra_test::PngImage png = nodra_test::ReadPngFile(path);
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_TRUE(png.indexed);
    EXPECT_EQ(png.bit_depth, c.bit_depth);
    EXPECT_EQ(png.palette, palette);
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 37; ++x) ASSERT_EQ(png.At(x, y), picture.Get(x, y)) << x << "," << y;
    }
  }
}

TEST_F(PngWriterTest, IndicesBeyondThePaletteGetBlackEntries) {
  Framebuffer picture(2, 1, {{1, 2, 3}});
  picture.Set(1, 0, 5);
  const std::string path = (directory_ / "p.png").string();
  ASSERT_EQ(WritePngFile(picture, path), "");
  const nodra_test::PngImage png = nodra_test::ReadPngFile(path);
  ASSERT_TRUE(png.ok);
  // The highest index used is 5, so the palette must grow from one entry to six, 0 to 5.
  ASSERT_EQ(png.palette.size(), 6u);
  EXPECT_EQ(png.palette[5], (Rgb{0, 0, 0}));
  EXPECT_EQ(png.At(1, 0), 5);
}

TEST_F(PngWriterTest, FailureIsReportedAndLeavesTheOldFileAlone) {
  const Framebuffer picture(4, 4, {{0, 0, 0}});
  EXPECT_NE(WritePngFile(picture, (directory_ / "missing" / "p.png").string()), "");
  EXPECT_NE(WritePngFile(Framebuffer(), (directory_ / "empty.png").string()), "");
  EXPECT_FALSE(std::filesystem::exists(directory_ / "empty.png"));

  const std::filesystem::path old = directory_ / "old.png";
  std::ofstream(old) << "old picture";
  // Without write permission on the directory no file can be created or renamed in it, though
  // old.png itself stays writable. An error is therefore expected even where overwriting the old
  // file in place would have worked.
  std::filesystem::permissions(
      directory_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const std::string error = WritePngFile(picture, old.string());
  // Restored before any check, because TearDown could not delete the files otherwise.
  std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
  if (geteuid() != 0) {  // root writes anywhere
    EXPECT_NE(error, "");
    std::ifstream in(old);
    std::string contents;
    std::getline(in, contents);
    EXPECT_EQ(contents, "old picture");
  }
  // Nothing half written is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_))
    ++files;
  // Only old.png counts, and this holds for root too, whose successful write replaces it under the
  // same name.
  EXPECT_EQ(files, 1);
}

TEST_F(PngWriterTest, ALinkIsFollowedAndNoRegularFileIsReplaced) {
  const Framebuffer picture(4, 4, {{0, 0, 0}, {9, 9, 9}});
  std::ofstream(directory_ / "real.png") << "old picture";
  // The relative target is resolved from the link's own directory, so it names the real.png next
  // to it.
  std::filesystem::create_symlink("real.png", directory_ / "link.png");
  ASSERT_EQ(WritePngFile(picture, (directory_ / "link.png").string()), "");
  // A writer that renamed its result onto the link's name would leave a regular file here and the
  // old picture in real.png.
  EXPECT_TRUE(std::filesystem::is_symlink(directory_ / "link.png"));
  EXPECT_TRUE(nodra_test::ReadPngFile((directory_ / "real.png").string()).ok);

  // A device or pipe named as the picture stays what it is.
  ASSERT_EQ(mkfifo((directory_ / "pipe.png").c_str(), 0600), 0);
  // Opening a pipe for writing normally blocks until a reader comes, so the kind of file has to be
  // found out without such an open.
  EXPECT_EQ(WritePngFile(picture, (directory_ / "pipe.png").string()), "not a regular file");
  EXPECT_TRUE(std::filesystem::is_fifo(directory_ / "pipe.png"));
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory_))
    ++files;
  // These are real.png, link.png and pipe.png, so no temporary file remains.
  EXPECT_EQ(files, 3);
}

}  // namespace
}  // namespace platform
