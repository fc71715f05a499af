// The exhaustive search's settings: the .ESD file text, its reader, the read
// and save dialogs, and the search definition menu driven by keys.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/workbench/fitting/fitting_fixture.h"
#include "workbench/fitting/search_file.h"
#include "workbench/fitting/search_menu.h"

namespace velmor::testing {
namespace {

namespace fs = std::filesystem;

// The first three lines hold one flag per position: X transforms 1 to 9, Y transforms 1 to 9,
// functions 1 to 12, a star marking an active item. The maximum and minimum number of terms
// follow, then "." for total error or "*" for percent error. Here functions 1, 2, 3, 10 and 11 are
// on.
const std::string kDefaultText = "***......\r\n***......\r\n***......**.\r\n3\r\n1\r\n.\r\n";

// Gives a test its own empty directory as the workbench's current one, so a file saved by one test
// cannot be met by another and counting directory entries is meaningful.
class SearchDefinitionTest : public FittingTest {
 protected:
  SearchDefinitionTest() {
    std::string pattern = (fs::temp_directory_path() / "esd-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer.
    dir = mkdtemp(pattern.data());
    wb.CurrentDirectory = dir + "/";
  }
  ~SearchDefinitionTest() override { fs::remove_all(dir); }

  // Binary mode keeps CR and LF as given. The stream is a temporary closed at the end of the
  // statement, so the bytes are written out before the code under test opens the file.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
  }
  // A missing file gives an empty string and no error.
  std::string Read(const std::string& name) {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A chooser that picks `stem` as ChooseFile would.
  SearchFileChooser Picks(const std::string& stem) {
    return [stem](Workbench&, const std::string&, const std::string&, std::string& result) {
      result = stem;
    };
  }

  std::string dir;
};

TEST_F(SearchDefinitionTest, DefaultDefinitionIsWrittenAsSixCrLfLines) {
  EXPECT_EQ(SearchFileText(wb.Search, false), kDefaultText);
  // Setting the last function and the last X transform shows positions 12 and 9 at the ends of the
  // third and first lines. The criterion is an argument, so the star appears without
  // wb.FitCriteria being touched.
  wb.Search.FunctionActive[12] = true;
  wb.Search.XtranActive[9] = true;
  wb.Search.MaxTerms = 9;
  EXPECT_EQ(SearchFileText(wb.Search, true),
            "***.....*\r\n***......\r\n***......***\r\n9\r\n1\r\n*\r\n");
}

TEST_F(SearchDefinitionTest, TextReadsBackToTheSameDefinition) {
  SearchDefinition d;
  d.FunctionActive = {};
  d.FunctionActive[4] = d.FunctionActive[9] = true;
  d.XtranActive = {};
  d.XtranActive[8] = true;
  // Y keeps its defaults 1 to 3 and gains 5, while the other two lists were cleared first. The
  // three lists differ, so flag lines read back in the wrong order would show.
  d.YtranActive[5] = true;
  d.MaxTerms = 6;
  d.MinTerms = 2;
  SearchDefinition back;
  bool percent = false;
  ASSERT_TRUE(ParseSearchFile(SearchFileText(d, true), back, percent));
  EXPECT_EQ(back.FunctionActive, d.FunctionActive);
  EXPECT_EQ(back.XtranActive, d.XtranActive);
  EXPECT_EQ(back.YtranActive, d.YtranActive);
  EXPECT_EQ(back.MaxTerms, 6);
  EXPECT_EQ(back.MinTerms, 2);
  EXPECT_TRUE(percent);
}

TEST_F(SearchDefinitionTest, ReaderTakesFlagsCountsAndCriterion) {
  struct Case {
    const char* text;
    int x_active;  // number of active X transforms
    bool x1;
    int max, min;
    bool percent;
  };
  // A default definition has X transforms 1 to 3 on, so the counts of 1 and 0 also show that a
  // short or empty line switches off the flags it does not reach. In the fourth row the minimum 12
  // becomes 9, and the maximum 0 has to rise to 9 with it.
  const Case cases[] = {
      // A lone star activates X transform 1 only; LF alone ends lines too.
      {"*\n***\n*\n3\n1\n*\n", 1, true, 3, 1, true},
      // So does CR alone.
      {"..*\r*\r*\r5\r2\r*\r", 1, false, 5, 2, true},
      // Only "*" exactly means percent error; the rest of a count line is skipped.
      {"..*\r\n*\r\n*\r\n 4 terms\r\n2\r\n* \r\n", 1, false, 4, 2, false},
      // Counts outside 1..9 are brought into range, the maximum not below the minimum.
      {"*********xyz\n\n\n0\n12\n.\n", 9, true, 9, 9, false},
      {"\n\n\n-3\n0\n.\n", 0, false, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SearchDefinition d;
    // Starting from the opposite value proves that the reader sets the criterion itself.
    bool percent = !c.percent;
    ASSERT_TRUE(ParseSearchFile(c.text, d, percent));
    int active = 0;
    for (int i = 1; i <= 9; ++i) active += d.XtranActive[static_cast<std::size_t>(i)];
    EXPECT_EQ(active, c.x_active);
    EXPECT_EQ(d.XtranActive[1], c.x1);
    EXPECT_EQ(d.MaxTerms, c.max);
    EXPECT_EQ(d.MinTerms, c.min);
    EXPECT_EQ(percent, c.percent);
  }
}

TEST_F(SearchDefinitionTest, MalformedFilesAreRefusedUnchanged) {
  // The text with a NUL is built with its length, 13, because a plain literal would end at the
  // NUL.
  const std::string cases[] = {
      "",
      "***\n***\n***\n3\n1\n",         // five lines
      "***\n***\n***\nthree\n1\n.\n",  // a count that is no number
      "***\n***\n***\n3\n\n.\n",       // an empty count
      "***\n***\n***\n99999\n1\n.\n",  // a count beyond any counter
      std::string("*\n*\n*\n3\n1\n.\0\n", 13),
      std::string(5000, '*') + "\n\n\n3\n1\n.\n",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    SearchDefinition d;
    // Five terms and percent error differ from the defaults, so the text written after the refusal
    // would reveal a reader that had filled in or reset part of the definition before failing.
    d.MaxTerms = 5;
    bool percent = true;
    EXPECT_FALSE(ParseSearchFile(text, d, percent));
    EXPECT_EQ(SearchFileText(d, percent),
              "***......\r\n***......\r\n***......**.\r\n5\r\n1\r\n*\r\n");
  }
}

TEST_F(SearchDefinitionTest, SaveWritesTheFileInTheCurrentDirectory) {
  wb.FitCriteria = true;
  Type("mydef\r");
  ASSERT_TRUE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_EQ(Read("mydef.ESD"), "***......\r\n***......\r\n***......**.\r\n3\r\n1\r\n*\r\n");
  EXPECT_EQ(wb.SearchFileName, dir + "/mydef.ESD");
  EXPECT_TRUE(ScreenShows("has been saved"));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A name typed outside ASCII (code page 437 at the keyboard) is saved under
// its UTF-8 name and shown by its characters in the box that ends the save,
// as the data file's save shows it.
TEST_F(SearchDefinitionTest, ANameOutsideAsciiIsSavedAndShownByItsCharacters) {
  Type("caf\x82\r");  // café
  ASSERT_TRUE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_EQ(Read("caf\xc3\xa9.ESD"), kDefaultText);
  EXPECT_EQ(wb.SearchFileName, dir + "/caf\xc3\xa9.ESD");
  EXPECT_TRUE(ScreenShows("/caf\xc3\xa9.ESD has been saved")) << Row(17);
  EXPECT_FALSE(ScreenShows("\xc3\x83"));  // no byte of the name shown as a glyph of its own
}

TEST_F(SearchDefinitionTest, SaveWithAnExtensionIsAbandoned) {
  Type("MYDEF.TXT\r");
  ASSERT_TRUE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_TRUE(ScreenShows("FILE SAVE HAS BEEN ABANDONED"));
  EXPECT_TRUE(ScreenShows("(do not specify file extension)"));
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(SearchDefinitionTest, OverwriteQuestionKeepsOrReplacesTheOldFile) {
  Write("OLD.ESD", "old");
  Type("OLD\r\r");  // Enter on the highlighted "Abandon save procedure"
  ASSERT_TRUE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_TRUE(ScreenShows("FILE SAVE HAS BEEN ABANDONED"));
  EXPECT_EQ(Read("OLD.ESD"), "old");

  Type("OLD\rO");
  ASSERT_TRUE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_EQ(Read("OLD.ESD"), kDefaultText);
}

TEST_F(SearchDefinitionTest, FailedWriteKeepsNothingAndSaysSo) {
  Type("nodir/x\r");  // a directory that does not exist
  // No key is queued after the name, and Runs is expected to return false with the message still
  // on the screen.
  EXPECT_FALSE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_TRUE(ScreenShows("--> ERROR WRITING TO FILE ..."));
  EXPECT_TRUE(ScreenShows("(Equation Search Definition NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" no such file or directory "));
}

TEST_F(SearchDefinitionTest, WhatIsNoRegularFileIsNeitherReadNorReplaced) {
  // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did this
  // before checking the file type would hang here.
  ASSERT_EQ(::mkfifo((dir + "/PIPE.ESD").c_str(), 0600), 0);
  wb.SearchError = 0;
  Key(' ');
  ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadSearchDefinition(wb, Picks("PIPE"))); }));
  EXPECT_TRUE(ScreenShows("file = "));
  EXPECT_TRUE(ScreenShows("FILE NOT FOUND"));
  EXPECT_TRUE(ScreenShows(" not a regular file "));

  // PIPE.ESD exists, so O answers the overwrite question; even then the save must be refused and
  // the FIFO must stay in place.
  Type("PIPE\rO");
  EXPECT_FALSE(Runs([&] { SaveSearchDefinition(wb); }));
  EXPECT_TRUE(ScreenShows("(Equation Search Definition NOT Saved)"));
  EXPECT_TRUE(ScreenShows(" not a regular file "));
  EXPECT_TRUE(fs::is_fifo(dir + "/PIPE.ESD"));
}

TEST_F(SearchDefinitionTest, ReadOpensTheFileUnderItsOwnName) {
  Write("lower.esd", "*\n*\n**\n2\n2\n*\n");
  ASSERT_TRUE(Runs([&] { EXPECT_TRUE(ReadSearchDefinition(wb, Picks("lower"))); }));
  EXPECT_EQ(SearchFileText(wb.Search, wb.FitCriteria),
            "*........\r\n*........\r\n**..........\r\n2\r\n2\r\n*\r\n");
}

TEST_F(SearchDefinitionTest, ReadOfAMissingOrMalformedFileChangesNothing) {
  Write("BAD.ESD", "***\n***\n");
  for (const char* stem : {"BAD", "NONE"}) {
    SCOPED_TRACE(stem);
    Key(' ');
    ASSERT_TRUE(Runs([&] { EXPECT_FALSE(ReadSearchDefinition(wb, Picks(stem))); }));
    // The default text ends in ".", so this also shows that FitCriteria still means total error.
    EXPECT_EQ(SearchFileText(wb.Search, wb.FitCriteria), kDefaultText);
  }
  EXPECT_TRUE(ScreenShows("NOT AN EQUATION SEARCH DEFINITION FILE") ||
              ScreenShows("FILE NOT FOUND"));
}

TEST_F(SearchDefinitionTest, MenuScreenShowsTheFourBoxesAndTheChoices) {
  EXPECT_FALSE(Runs([&] { EditSearchDefinition(wb, Picks("")); }));
  EXPECT_NE(Row(1).find(" ACTIVE TERMS AND TRANSFORMS (* shows selected items) "),
            std::string::npos);
  EXPECT_TRUE(ScreenShows("Functions y=\u03a3f(x)"));
  EXPECT_TRUE(ScreenShows("A) 1.0"));
  EXPECT_TRUE(ScreenShows("K) exp(x)"));
  EXPECT_FALSE(ScreenShows("TBD"));
  EXPECT_TRUE(ScreenShows("1) x = x"));
  EXPECT_TRUE(ScreenShows("8) y = "));
  EXPECT_TRUE(ScreenShows("1) Max # terms ="));
  EXPECT_TRUE(ScreenShows(" CHOOSE WHICH LIST TO MODIFY "));
  EXPECT_TRUE(ScreenShows("Select Percent Error (Now Total Error)"));
  EXPECT_TRUE(ScreenShows("Begin Curve Fit"));
}

TEST_F(SearchDefinitionTest, FlippingTwiceStillAsksToSaveAndBeginConfirms) {
  // Functions, flip A twice, leave the box, Begin Curve Fit, decline the save.
  Type("FAA<BN");
  ASSERT_TRUE(Runs([&] { EditSearchDefinition(wb, Picks("")); }));
  EXPECT_EQ(backend.KeysLeft(), 0u);
  // The definition is back at its default text, so the question follows from an edit having been
  // made, not from a comparison with the starting state.
  EXPECT_TRUE(ScreenShows("Save Search Definitions To A File ?"));
  EXPECT_TRUE(wb.Search.SearchConfirmed);
  EXPECT_EQ(SearchFileText(wb.Search, wb.FitCriteria), kDefaultText);
}

TEST_F(SearchDefinitionTest, FlipsAndCriterionAreKeptOnEscape) {
  // The first Escape leaves the menu and brings up the save question; the second dismisses it
  // without saving.
  Type("X2<Y1<S\x1b\x1b");  // X transform 2 off, Y transform 1 off, percent error
  ASSERT_TRUE(Runs([&] { EditSearchDefinition(wb, Picks("")); }));
  EXPECT_FALSE(wb.Search.SearchConfirmed);
  EXPECT_FALSE(wb.Search.XtranActive[2]);
  EXPECT_FALSE(wb.Search.YtranActive[1]);
  EXPECT_TRUE(wb.FitCriteria);
}

TEST_F(SearchDefinitionTest, TermLimitsFollowTheEditedRow) {
  struct Case {
    int max, min;
    std::string keys;  // row, then the typed character
    int want_max, want_min;
  };
  // In the first case a 0 becomes 1. In the second a minimum of 7 lifts the maximum from 3 to 7,
  // and in the third a maximum of 2 pulls the minimum from 5 down to 2. A letter or an empty entry
  // changes nothing.
  const Case cases[] = {
      {3, 1, "10\r", 1, 1}, {3, 1, "27\r", 7, 7}, {9, 5, "12\r", 2, 2},
      {3, 1, "2x\r", 3, 1}, {3, 1, "1\r", 3, 1},  {3, 1, "19\r", 9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    wb.Search.MaxTerms = c.max;
    wb.Search.MinTerms = c.min;
    Type("N" + c.keys + "<\x1b\x1b");
    ASSERT_TRUE(Runs([&] { EditSearchDefinition(wb, Picks("")); }));
    EXPECT_EQ(wb.Search.MaxTerms, c.want_max);
    EXPECT_EQ(wb.Search.MinTerms, c.want_min);
  }
}

// The main menu stays drawn as a plain box while the terms are edited, also
// after the input box, which stood over the lower screen, is gone.
TEST_F(SearchDefinitionTest, TheMainMenuStaysDrawnWhileTheTermsAreEdited) {
  Type("N14\r");
  // The keys run out inside the term box, so the screen is seen in the middle of editing.
  ASSERT_FALSE(Runs([&] { EditSearchDefinition(wb, Picks("")); }));
  EXPECT_EQ(wb.Search.MaxTerms, 4);
  EXPECT_TRUE(ScreenShows(" CHOOSE WHICH LIST TO MODIFY "));
  EXPECT_TRUE(ScreenShows("Read Equation Search Definition File"));
  EXPECT_TRUE(ScreenShows("1) Max # terms =  \u2502 4"));
}

TEST_F(SearchDefinitionTest, EscapeRightAfterReadingAsksNothing) {
  Write("DEF.ESD", "*\n*\n*\n2\n1\n.\n");
  // Flipping A makes an unsaved change, which reading the file then replaces; the single Escape
  // must therefore leave the menu with no question to answer.
  Type("FA<R\x1b");
  ASSERT_TRUE(Runs([&] { EditSearchDefinition(wb, Picks("DEF")); }));
  EXPECT_FALSE(ScreenShows("Save Search Definitions To A File ?"));
  EXPECT_EQ(wb.Search.MaxTerms, 2);
  // The screen was drawn again with what was read.
  bool shown = false;
  for (int r = 18; r <= 24; ++r)
    shown = shown || (Row(r).find("Max # terms =") != std::string::npos &&
                      Row(r).find("\u2502 2") != std::string::npos);
  EXPECT_TRUE(shown);
}

TEST_F(SearchDefinitionTest, SavingFromTheMenuWritesTheChangedDefinition) {
  // Changing the criterion is enough to bring up the save question on Escape; Y accepts it and the
  // name goes to the save dialog.
  Type("S\x1bYkept\r");
  ASSERT_TRUE(Runs([&] { EditSearchDefinition(wb, Picks("")); }));
  EXPECT_EQ(Read("kept.ESD"), "***......\r\n***......\r\n***......**.\r\n3\r\n1\r\n*\r\n");
}

}  // namespace
}  // namespace velmor::testing
