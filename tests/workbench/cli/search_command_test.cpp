/*
 * Runs velmor search, merge and fit --search as commands on small files and checks their exit
 * status, output and messages. The main rule is that a search split into parts and merged prints
 * exactly what one whole run prints, whatever the number of parts or threads. The fixture writes
 * the data and two definitions; the tests then run the parts to files and hand those files to
 * merge. Other tests feed merge parts that do not belong together or were changed, and check the
 * notes about data on which some transforms fail.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli_fixture.h"
#include "workbench/fitting/search_file.h"

namespace velmor::testing {
namespace {

class SearchCommand : public CommandTest {
 protected:
  // Each test starts from these three files, and later steps refer to them by their bare names.
  SearchCommand() {
    // Twenty noisy points of a curve no single form matches.
    std::string csv = "x,y\n";
    // x runs from 0.5 to 10 and is never 0, so 3/x can be computed here. The second point has x =
    // 1 exactly, written as "1", and the test with shifted.csv looks for that row.
    for (int k = 1; k <= 20; ++k) {
      const double x = 0.5 * k;
      const double y = 2.0 + 0.8 * x + 3.0 / x + 0.3 * std::sin(7.0 * k);
      char row[64];
      // Seventeen significant digits are enough for a double to be read back unchanged.
      std::snprintf(row, sizeof row, "%.17g,%.17g\n", x, y);
      csv += row;
    }
    WriteFile("data.csv", csv);
    SearchDefinition definition;  // the workbench's start: 5 functions, 3 and 3 transforms
    WriteFile("total.ESD", SearchFileText(definition, false));
    // The same definition as total.ESD with the other criterion; the merge must treat the two as
    // different searches.
    WriteFile("percent.ESD", SearchFileText(definition, true));
  }

  // The merged table of the search split into n parts.
  CommandResult SplitRun(const std::string& definition, int n, const std::string& format) {
    // The first three words are fixed, so the part files begin at index 3, which the swap below
    // relies on.
    std::vector<std::string> merge = {"merge", "--format", format};
    for (int k = 1; k <= n; ++k) {
      const std::string part = "part" + std::to_string(k) + ".json";
      const CommandResult r = Run({"search", "data.csv", definition, "--part",
                                   std::to_string(k) + "/" + std::to_string(n), "--out", part});
      // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, "");
      merge.push_back(part);
    }
    // The order of the parts does not matter.
    std::swap(merge[3], merge.back());
    // With three parts the merge is given part3, part2, part1; with one part the swap changes
    // nothing.
    return Run(merge);
  }
};

TEST_F(SearchCommand, MergedSlicesGiveTheTableOfOneWholeRun) {
  for (const std::string definition : {"total.ESD", "percent.ESD"}) {
    const CommandResult whole =
        Run({"fit", "data.csv", "--search", definition, "--format", "json"});
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_NE(whole.out.find("\"method\": \"exhaustive search\""), std::string::npos);
    // A full table matters: merging then has to choose which rows stay, and a wrong choice would
    // show in the comparison.
    EXPECT_NE(whole.out.find("\"rank\": 60,"), std::string::npos);  // the table is full
    // One part is included, so that writing a part file and reading it back is checked by itself
    // before any real split.
    for (int n = 1; n <= 5; ++n) {
      SCOPED_TRACE(definition + " in " + std::to_string(n) + " parts");
      const CommandResult merged = SplitRun(definition, n, "json");
      ASSERT_EQ(merged.status, 0) << merged.err;
      // The outputs are compared as text, so a last digit or a row order that differs is a
      // failure.
      EXPECT_EQ(merged.out, whole.out);
    }
    const CommandResult text = SplitRun(definition, 3, "text");
    EXPECT_EQ(text.out, Run({"fit", "data.csv", "--search", definition}).out);
  }
}

// A value that is no thread count is named on standard error, and the
// search runs on the default; every count gives the same table.
TEST_F(SearchCommand, TheThreadSettingIsReadAndABadOneNamed) {
  const char* before = std::getenv("VELMOR_THREADS");
  // The value is copied because the pointer from getenv may no longer hold it after setenv or
  // unsetenv. Later the pointer is only tested for null.
  const std::string saved = before != nullptr ? before : "";
  unsetenv("VELMOR_THREADS");
  // The table and the empty standard error of a run without the setting are what the runs below
  // are measured against.
  const CommandResult plain = Run({"fit", "data.csv", "--search", "total.ESD", "--format", "csv"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "");
  struct Case {
    const char* value;
    bool named;
  };
  // 256 is the largest count taken, so 257 is the first one too large; 0 is just below the
  // smallest.
  for (const Case c : {Case{"1", false}, Case{"3", false}, Case{"zero", true}, Case{"0", true},
                       Case{"257", true}}) {
    setenv("VELMOR_THREADS", c.value, 1);
    // Both commands must read the setting, so each value is tried with a whole run and with a
    // part.
    for (const bool split : {false, true}) {
      const CommandResult r =
          split ? Run({"search", "data.csv", "total.ESD", "--part", "1/1", "--out", "p.json"})
                : Run({"fit", "data.csv", "--search", "total.ESD", "--format", "csv"});
      EXPECT_EQ(r.status, 0) << c.value << ": " << r.err;
      // The text stops before the count that is used instead, so the test does not depend on that
      // number.
      const std::string named = std::string("velmor: VELMOR_THREADS=") + c.value +
                                " is not a thread count from 1 to 256; using ";
      // Checks both directions: a bad value must be named at the very start of standard error, and
      // a good one must not be.
      EXPECT_EQ(r.err.rfind(named, 0) == 0, c.named) << c.value << ": " << r.err;
      if (!c.named) {
        EXPECT_EQ(r.err, "") << c.value;
      }
      // Only fit prints the table; the search writes its part to p.json, which is not compared
      // here.
      if (!split) {
        EXPECT_EQ(r.out, plain.out) << c.value;
      }
    }
  }
  // --threads takes the place of the setting, so a bad setting is not named.
  setenv("VELMOR_THREADS", "zero", 1);
  const CommandResult given = Run(
      {"search", "data.csv", "total.ESD", "--part", "1/1", "--out", "p.json", "--threads", "2"});
  EXPECT_EQ(given.status, 0);
  EXPECT_EQ(given.err, "");
  // Unlike a bad setting, a bad --threads does not fall back on the default: the command fails.
  EXPECT_NE(Run({"search", "data.csv", "total.ESD", "--part", "1/1", "--out", "p.json", "--threads",
                 "257"})
                .status,
            0);
  // The environment belongs to the whole process, so a setting left behind would reach the tests
  // that run after this one.
  if (before != nullptr)
    setenv("VELMOR_THREADS", saved.c_str(), 1);
  else
    unsetenv("VELMOR_THREADS");
}

// The merge's refusals of parts that do not make the whole of one search,
// each naming the file: a part of another definition with just as many
// equations, one of other data, a part edited after the search wrote it.
TEST_F(SearchCommand, TheMergeRefusesPartsOfAnotherSearchOrEdited) {
  SearchDefinition other;  // x^3 in place of x^2: as many equations, other ones
  other.FunctionActive[3] = false;
  other.FunctionActive[4] = true;
  WriteFile("other.ESD", SearchFileText(other, false));
  // Only the x of the second row changes, from 1 to 1.0001. The + 1 steps over the line break that
  // the search text begins with, and that line break keeps the match at the start of a row.
  WriteFile("shifted.csv",
            ReadFile("data.csv").replace(ReadFile("data.csv").find("\n1,") + 1, 1, "1.0001"));
  const std::vector<std::string> search = {"search", "data.csv", "total.ESD", "--part"};
  for (const char* part : {"1/2", "2/2"}) {
    std::vector<std::string> words = search;
    words.push_back(part);
    words.push_back("--out");
    // The first character of "1/2" is the part's number, so the files are p1.json and p2.json.
    words.push_back(std::string("p") + part[0] + ".json");
    ASSERT_EQ(Run(words).status, 0);
  }
  ASSERT_EQ(Run({"search", "data.csv", "other.ESD", "--part", "2/2", "--out", "o2.json"}).status,
            0);
  ASSERT_EQ(Run({"search", "shifted.csv", "total.ESD", "--part", "2/2", "--out", "s2.json"}).status,
            0);
  // The untouched parts do merge, so the refusals below come from the one file that is exchanged.
  ASSERT_EQ(Run({"merge", "p1.json", "p2.json"}).status, 0);
  // The same number of equations: only the digest tells them apart.
  const auto count = [&](const std::string& name) {
    // Cuts out the key with its number, up to the comma, so the two pieces can be compared as
    // text.
    const std::string text = ReadFile(name);
    const std::size_t at = text.find("\"equations\":");
    return text.substr(at, text.find(',', at) - at);
  };
  ASSERT_EQ(count("o2.json"), count("p2.json"));

  // An edited StdDev (the part still reads as JSON), and a row deleted.
  std::string edited = ReadFile("p2.json");
  // The 10 is the length of the text searched for, so this is the first digit of the figure. It
  // becomes 9, or 1 if it was 9 already, so the file is sure to change and the number stays valid
  // JSON.
  const std::size_t figure = edited.find("\"StdDev\": ") + 10;
  edited.replace(figure, 1, edited[figure] == '9' ? "1" : "9");
  WriteFile("edited.json", edited);
  std::string shorter = ReadFile("p2.json");
  // Erases from the first row's opening brace to the second's, which takes the comma between them
  // along and keeps the JSON valid. This relies on a row holding no braces of its own.
  const std::size_t first_row = shorter.find("{", shorter.find("\"rows\":"));
  const std::size_t second_row = shorter.find("{", shorter.find("}", first_row));
  shorter.erase(first_row, second_row - first_row);
  WriteFile("shorter.json", shorter);

  // p1.json comes first in each pair, so it is the one the other file is compared with, and the
  // message names the second file.
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"merge", "p1.json", "o2.json"},
       "velmor: o2.json: a part of another search than p1.json (another search definition)\n"},
      {{"merge", "p1.json", "s2.json"},
       "velmor: s2.json: a part of another search than p1.json (other data)\n"},
      {{"merge", "p1.json", "edited.json"},
       "velmor: edited.json: the part does not match its digest: it was changed after velmor "
       "search wrote it\n"},
      {{"merge", "p1.json", "shorter.json"},
       "velmor: shorter.json: the part does not match its digest: it was changed after velmor "
       "search wrote it\n"},
  };
  for (const auto& c : cases) {
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, 2) << c.err;
    EXPECT_EQ(r.err, c.err);
    // A refused merge prints no table, not even one made from the good part.
    EXPECT_EQ(r.out, "");
  }
}

// Parts 1 and 2 of one search are made, then a part 3 of 3 with the other criterion and a part 2
// of 2. The number of b3.json would complete the set, so only its definition can give it away.
TEST_F(SearchCommand, PartsThatDoNotMakeOneSearchAreRefused) {
  ASSERT_EQ(Run({"search", "data.csv", "total.ESD", "--part", "1/3", "--out", "a1.json"}).status,
            0);
  ASSERT_EQ(Run({"search", "data.csv", "total.ESD", "--part", "2/3", "--out", "a2.json"}).status,
            0);
  ASSERT_EQ(Run({"search", "data.csv", "percent.ESD", "--part", "3/3", "--out", "b3.json"}).status,
            0);
  ASSERT_EQ(Run({"search", "data.csv", "total.ESD", "--part", "2/2", "--out", "c2.json"}).status,
            0);
  // Valid JSON without the mark of a search part, while broken.json has the mark but breaks off.
  // The two must get different messages.
  WriteFile("junk.json", "{\"rows\": []}");
  WriteFile("short.ESD", "1\n1\n");
  WriteFile("broken.json", "{\"velmorSearchPart\": 1, ");
  // The status tells the kinds of failure apart: 1 for a command line that is wrong in itself,
  // such as part 4/3 or no --out, and 2 for files that cannot be used.
  const struct {
    std::vector<std::string> words;
    int status;
    std::string err;
  } cases[] = {
      {{"merge", "a1.json", "a2.json"}, 2, "velmor: a1.json: part 3 of 3 missing\n"},
      {{"merge", "a1.json"}, 2, "velmor: a1.json: parts 2, 3 of 3 missing\n"},
      {{"merge", "a1.json", "a1.json"}, 2, "velmor: a1.json: part 1 of 3 is given twice\n"},
      {{"merge", "a1.json", "a2.json", "b3.json"},
       2,
       "velmor: b3.json: a part of another search than a1.json (another search definition)\n"},
      {{"merge", "a1.json", "c2.json"}, 2, "velmor: c2.json: a part of 2, the first file's of 3\n"},
      {{"merge", "junk.json"},
       2,
       "velmor: junk.json: not a search part written by velmor search\n"},
      {{"merge", "nothere.json"},
       2,
       "velmor: nothere.json: cannot open: no such file or directory\n"},
      {{"merge"}, 1, "velmor merge: no search parts given (see velmor merge --help)\n"},
      {{"search", "data.csv", "total.ESD", "--part", "4/3", "--out", "x.json"},
       1,
       "velmor search: --part is K/N with 1 <= K <= N, auto or auto/N, not \"4/3\" (see velmor "
       "search --help)\n"},
      {{"search", "data.csv", "total.ESD", "--part", "0/3", "--out", "x.json"},
       1,
       "velmor search: --part is K/N with 1 <= K <= N, auto or auto/N, not \"0/3\" (see velmor "
       "search --help)\n"},
      {{"search", "data.csv", "total.ESD", "--out", "x.json"},
       1,
       "velmor search: --part K/N is needed (see velmor search --help)\n"},
      {{"search", "data.csv", "total.ESD", "--part", "1/2"},
       1,
       "velmor search: --out PART.json is needed (see velmor search --help)\n"},
      {{"search", "data.csv", "nothere.ESD", "--part", "1/2", "--out", "x.json"},
       2,
       "velmor: nothere.ESD: cannot open: no such file or directory\n"},
      {{"search", "data.csv", "short.ESD", "--part", "1/2", "--out", "x.json"},
       2,
       "velmor: short.ESD: not a search definition file\n"},
      {{"fit", "data.csv", "--search", "short.ESD"},
       2,
       "velmor: short.ESD: not a search definition file\n"},
  };
  for (const auto& c : cases) {
    const CommandResult r = Run(c.words);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  // Kept out of the table because only the start of this message is fixed; the rest comes from
  // where reading the JSON failed.
  const CommandResult r = Run({"merge", "broken.json"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("velmor: broken.json: not a search part: ", 0), 0u) << r.err;
  // The line says where the text breaks off, without the JSON reader's tag.
  EXPECT_EQ(r.err.find("json.exception"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("line "), std::string::npos) << r.err;
}

TEST_F(SearchCommand, SaysWhatTheDataLeaveOut) {
  // x = 0: the X transforms 1/x and ln(x) cannot be computed, and so the
  // function ln(x), whose one remaining pair is on x, goes too.
  WriteFile("zero.csv", "x,y\n0,1\n1,2\n2,3\n3,5\n");
  // The whole of standard error must be this note, and the status stays 0: leaving functions or
  // transforms out is no failure.
  const std::string note =
      "velmor: note: zero.csv: left out, as they fail on these data: functions ln(x); X "
      "transforms 1/x, ln(x)\n";
  CommandResult r = Run({"fit", "zero.csv", "--search", "total.ESD", "--format", "csv"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, note);
  // The second of two parts gives the note too, so it does not depend on running the first.
  r = Run({"search", "zero.csv", "total.ESD", "--part", "2/2", "--out", "zero.json"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, note);
}

TEST_F(SearchCommand, SaysWhenTheTransposesFailOnSomeRows) {
  // ln(0) on the first row: that point is searched with the replacement
  // value, as in fit.
  WriteFile("ln.X_Y", "a\nb\n0 1\n1 2\n2 3\n3 5\nEnd Of Data\nXdataTranspose=LN(X)\n");
  // The transpose is set in the data file itself, so the command line says nothing about it.
  const CommandResult r =
      Run({"search", "ln.X_Y", "total.ESD", "--part", "1/1", "--out", "ln.json"});
  EXPECT_EQ(r.status, 0);
  // Only the beginning is compared, so other notes may follow this one.
  EXPECT_EQ(r.err.rfind("velmor: note: ln.X_Y: the transposes meet an illegal math operation at "
                        "some rows; the workbench's replacement values are used there\n",
                        0),
            0u)
      << r.err;
}
}  // namespace
}  // namespace velmor::testing
