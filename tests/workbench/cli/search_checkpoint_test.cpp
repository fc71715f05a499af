// velmor search --checkpoint: a part taken up from a checkpoint ends with
// the part of an uninterrupted run, and a checkpoint of anything else is
// refused before the search runs.
#include "workbench/cli/search_checkpoint.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cli_fixture.h"
#include "workbench/fitting/search_file.h"

namespace velmor::testing {
namespace {

class SearchCheckpointCommand : public CommandTest {
 protected:
  SearchCheckpointCommand() {
    WriteFile("data.csv", Points(0.3));
    WriteFile("other.csv", Points(0.31));
    SearchDefinition definition;
    WriteFile("total.ESD", SearchFileText(definition, false));
    WriteFile("percent.ESD", SearchFileText(definition, true));
  }
  static std::string Points(double wobble) {
    std::string csv = "x,y\n";
    for (int k = 1; k <= 20; ++k) {
      const double x = 0.5 * k;
      char row[64];
      std::snprintf(row, sizeof row, "%.17g,%.17g\n", x,
                    2.0 + 0.8 * x + 3.0 / x + wobble * std::sin(7.0 * k));
      csv += row;
    }
    return csv;
  }
  // The checkpoint of a part as far as trial `next`, with the table of
  // the finished part `part_file` (the trials before next, when next is the
  // part's end; an empty table otherwise).
  static std::string Checkpoint(const std::string& part_file, const std::string& definition,
                                std::int64_t next, bool keep_table) {
    cli::SearchCheckpoint checkpoint;
    std::string problem;
    EXPECT_TRUE(cli::ParseSearchPart(ReadFile(part_file), checkpoint.progress, problem)) << problem;
    if (!keep_table) checkpoint.progress.table.Count = 0;
    checkpoint.definition_text = ReadFile(definition);
    checkpoint.next = next;
    return cli::SearchCheckpointText(checkpoint);
  }
  static CommandResult Part(const std::string& data, const std::string& definition,
                            const std::string& part, const std::string& out) {
    return Run({"search", data, definition, "--part", part, "--out", out, "--checkpoint",
                "part.checkpoint"});
  }
};

TEST_F(SearchCheckpointCommand, APartTakenUpEndsAsAnUninterruptedOne) {
  for (const std::string definition : {"total.ESD", "percent.ESD"}) {
    SCOPED_TRACE(definition);
    ASSERT_EQ(
        Run({"search", "data.csv", definition, "--part", "2/3", "--out", "plain.json"}).status, 0);
    // Without a checkpoint file the part runs from its start, and the
    // checkpoint goes once the part is written.
    const CommandResult fresh = Part("data.csv", definition, "2/3", "fresh.json");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(ReadFile("fresh.json"), ReadFile("plain.json"));
    EXPECT_EQ(ReadFile("part.checkpoint"), "");
    EXPECT_EQ(std::remove("part.checkpoint"), -1);

    // A checkpoint at the part's end: nothing left to run.
    cli::SearchPart part;
    std::string problem;
    ASSERT_TRUE(cli::ParseSearchPart(ReadFile("plain.json"), part, problem));
    const std::int64_t begin = part.equations / 3, end = 2 * part.equations / 3;
    WriteFile("part.checkpoint", Checkpoint("plain.json", definition, end, true));
    const CommandResult done = Part("data.csv", definition, "2/3", "done.json");
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(ReadFile("done.json"), ReadFile("plain.json"));
    EXPECT_NE(done.err.find("part.checkpoint: part 2 of 3 taken up at trial " +
                            std::to_string(end - begin) + " of " + std::to_string(end - begin)),
              std::string::npos)
        << done.err;

    // A checkpoint at the part's start, with an empty table.
    WriteFile("part.checkpoint", Checkpoint("plain.json", definition, begin, false));
    const CommandResult again = Part("data.csv", definition, "2/3", "again.json");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(ReadFile("again.json"), ReadFile("plain.json"));
  }
}

TEST_F(SearchCheckpointCommand, ACheckpointOfAnythingElseIsRefused) {
  ASSERT_EQ(Run({"search", "data.csv", "total.ESD", "--part", "2/3", "--out", "p2.json"}).status,
            0);
  cli::SearchPart part;
  std::string problem;
  ASSERT_TRUE(cli::ParseSearchPart(ReadFile("p2.json"), part, problem));
  const std::int64_t begin = part.equations / 3;
  const std::string tail = "; remove it to run the part afresh, or name another --checkpoint\n";
  const struct {
    const char* name;
    std::string checkpoint;
    std::string data, definition, part;
    std::string err;
  } cases[] = {
      {"another part", Checkpoint("p2.json", "total.ESD", begin, false), "data.csv", "total.ESD",
       "1/3", "it is a checkpoint of part 2 of 3, not of part 1 of 3"},
      {"another count of parts", Checkpoint("p2.json", "total.ESD", begin, false), "data.csv",
       "total.ESD", "2/4", "it is a checkpoint of part 2 of 3, not of part 2 of 4"},
      {"other data", Checkpoint("p2.json", "total.ESD", begin, false), "other.csv", "total.ESD",
       "2/3", "it is a checkpoint of a search over other data"},
      {"another criterion", Checkpoint("p2.json", "total.ESD", begin, false), "data.csv",
       "percent.ESD", "2/3", "it is a checkpoint of another search definition or criterion"},
      {"a place outside the part", Checkpoint("p2.json", "total.ESD", begin - 1, false), "data.csv",
       "total.ESD", "2/3",
       "its place, trial " + std::to_string(begin - 1) + ", is not in the part"},
      {"a part file", ReadFile("p2.json"), "data.csv", "total.ESD", "2/3",
       "not a checkpoint written by velmor search"},
      {"cut short", Checkpoint("p2.json", "total.ESD", begin, false).substr(0, 200), "data.csv",
       "total.ESD", "2/3", "not a checkpoint: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("part.checkpoint", c.checkpoint);
    const CommandResult r = Part(c.data, c.definition, c.part, "out.json");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("velmor: part.checkpoint: " + c.err, 0), 0u) << r.err;
    EXPECT_EQ(r.err.substr(r.err.size() - tail.size()), tail);
    EXPECT_EQ(ReadFile("out.json"), "");                   // nothing ran, nothing written
    EXPECT_EQ(ReadFile("part.checkpoint"), c.checkpoint);  // and the checkpoint is kept
  }
}

}  // namespace
}  // namespace velmor::testing
