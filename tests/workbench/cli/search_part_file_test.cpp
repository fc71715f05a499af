/*
 * Checks the text form of one part of a divided search: SearchPartText writes it and
 * ParseSearchPart reads it back or gives a reason for refusing it. SamplePart supplies one valid
 * part for the three tests. The first test sends it through both functions and compares the
 * numbers for exact equality. The other two parse the good text as JSON, spoil one thing, write it
 * out again and expect a refusal, the last one down to the exact message.
 */
#include "workbench/cli/search_part_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace velmor::testing {
namespace {

// The values are picked to strain a text format: quotes inside the file name need escaping, the
// equation count is beyond 32 bits, and several doubles have no short decimal form.
cli::SearchPart SamplePart() {
  cli::SearchPart part;
  part.file = "runs/a \"b\".csv";
  part.definition = "DEF.ESD";
  part.part = 2;
  part.parts = 3;
  part.equations = 1234567890123;
  part.data.x_name = "time";
  part.data.y_name = "height";
  part.data.independent = 2;
  part.data.x_transpose = "LN(X)";
  // 1/3 needs 17 significant digits to survive as text, 2e-300 needs a wide exponent, and the last
  // is the negative double of greatest magnitude, where rounding upward in the text would
  // overflow.
  part.data.points = {{0.1, 1.0 / 3.0, 1.0}, {2e-300, -1.7976931348623157e308, 0.5}};
  part.table.PercentError = true;
  part.table.Count = 2;
  for (int r = 1; r <= 2; ++r) {
    // Rows are filled from 1, as are the term arrays below. In the JSON the same rows and terms
    // count from 0, so rows[0] there is Rows[1] here.
    SearchCandidate& c = part.table.Rows[static_cast<std::size_t>(r)];
    c.Index = 1000 * r + 7;
    // Row 1 gets pass 0 and row 2 pass 1, the two values the parser accepts.
    c.Pass = r - 1;
    c.Row.Ytran = 3;
    c.Row.Nterms = r + 1;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(r + 1); ++i) {
      c.Row.Function[i] = static_cast<int>(i);
      c.Row.Xtran[i] = 2;
      // For i = 1 the tiny addend moves 0.1 up to the next double, so a writer that printed it as
      // 0.1 would lose the last bit. For i = 2 and 3 it is below half a unit in the last place and
      // changes nothing.
      c.Row.Coef[i] = 0.1 * static_cast<double>(i) + 1e-17;
    }
    // Gives 0.25 and 0.125. The refusal test below searches the text for 0.25 to put an
    // overflowing number in its place, so changing this value breaks that case.
    c.Row.StdDev = 0.25 / r;
    c.Row.CorrCoeff = 0.9;
    c.Row.PctCorr = 0.99 - 0.01 * r;
  }
  return part;
}

TEST(SearchPartFile, EveryNumberReadsBackBitForBit) {
  const cli::SearchPart part = SamplePart();
  cli::SearchPart back;
  std::string problem;
  // The problem text is streamed into the failure, so a refused sample says why. Stopping here
  // keeps the comparisons from running on a part that was not read.
  ASSERT_TRUE(cli::ParseSearchPart(cli::SearchPartText(part), back, problem)) << problem;
  EXPECT_EQ(back.file, part.file);
  EXPECT_EQ(back.part, 2);
  EXPECT_EQ(back.parts, 3);
  EXPECT_EQ(back.equations, part.equations);
  EXPECT_TRUE(back.data == part.data);
  EXPECT_TRUE(back.table.PercentError);
  ASSERT_EQ(back.table.Count, 2);
  for (std::size_t r = 1; r <= 2; ++r) {
    const SearchCandidate& a = part.table.Rows[r];
    const SearchCandidate& b = back.table.Rows[r];
    EXPECT_EQ(b.Index, a.Index);
    EXPECT_EQ(b.Pass, a.Pass);
    EXPECT_EQ(b.Row.Ytran, a.Row.Ytran);
    EXPECT_EQ(b.Row.Nterms, a.Row.Nterms);
    EXPECT_EQ(b.Row.Function, a.Row.Function);
    EXPECT_EQ(b.Row.Xtran, a.Row.Xtran);
    EXPECT_EQ(b.Row.Coef, a.Row.Coef);
    EXPECT_EQ(b.Row.StdDev, a.Row.StdDev);
    EXPECT_EQ(b.Row.PctCorr, a.Row.PctCorr);
    // The second fit of a trial under percent error is the percent-error one.
    EXPECT_EQ(b.Row.PercentError, a.Pass == 1);
  }
}

TEST(SearchPartFile, WhatIsNoPartIsRefused) {
  using Json = nlohmann::ordered_json;
  const std::string good = cli::SearchPartText(SamplePart());
  // The good text with one change.
  const auto edited = [&](const std::function<void(Json&)>& change) {
    // The ordered JSON type keeps the keys in their written order, so the edited text differs from
    // the good one in the changed entry and not in its layout.
    Json json = Json::parse(good);
    change(json);
    return json.dump();
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not json", "velmor"},
      {"an array", "[1, 2]"},
      {"no marker", "{\"part\": 1}"},
      {"another version", edited([](Json& j) { j["velmorSearchPart"] = 1; })},
      {"part beyond parts", edited([](Json& j) { j["part"] = 4; })},
      {"part 0", edited([](Json& j) { j["part"] = 0; })},
      {"no rows", edited([](Json& j) { j.erase("rows"); })},
      {"a term code out of range", edited([](Json& j) { j["rows"][0]["xtrans"][0] = 10; })},
      {"a Y transform out of range", edited([](Json& j) { j["rows"][1]["ytran"] = 0; })},
      {"terms that do not match", edited([](Json& j) { j["rows"][0]["xtrans"].erase(0); })},
      {"ten terms", edited([](Json& j) {
         // The three lists get the same length, so they still agree with each other and what is
         // wrong is the number of terms.
         for (const char* key : {"functions", "xtrans", "coefficients"})
           j["rows"][0][key] = Json::array({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
       })},
      {"a number as text", edited([](Json& j) { j["rows"][0]["StdDev"] = "0.25"; })},
      {"a number too large", std::string(good).replace(good.find("0.25"), 4, "1e999")},
      {"a point of two numbers", edited([](Json& j) { j["data"]["points"][0].erase(2); })},
  };
  for (const auto& c : cases) {
    // Both are made afresh for each case, so a message left from the previous refusal cannot
    // satisfy the check that a reason was given.
    cli::SearchPart part;
    std::string problem;
    EXPECT_FALSE(cli::ParseSearchPart(c.text, part, problem)) << c.name;
    EXPECT_FALSE(problem.empty()) << c.name;
  }
}

// Numbers beyond the range of what they count are refused by name, never
// converted (which would be undefined); the range is checked before the
// digest, so it is what the message says.
TEST(SearchPartFile, NumbersOutOfTheirRangeAreRefusedByName) {
  using Json = nlohmann::ordered_json;
  const std::string good = cli::SearchPartText(SamplePart());
  const auto edited = [&](const std::function<void(Json&)>& change) {
    Json json = Json::parse(good);
    change(json);
    return json.dump();
  };
  // The limits come from different places: a part number is bounded by the file's own count, here
  // 3, while counts and indexes are bounded by the largest int or signed 64-bit value. 2^40 is a
  // telling input because its low 32 bits are zero: cut down to an int it would turn into 0.
  const struct {
    const char* name;
    std::string text;
    std::string problem;
  } cases[] = {
      {"a function code of 8.9e48", edited([](Json& j) { j["rows"][0]["functions"][0] = 8.9e48; }),
       "a function code is a whole number from 1 to 12"},
      {"an index of 8e27", edited([](Json& j) { j["rows"][0]["index"] = 8e27; }),
       "index is a whole number from 0 to 9223372036854775807"},
      {"an index of 2^64", edited([](Json& j) { j["rows"][0]["index"] = 18446744073709551615ull; }),
       "index is a whole number from 0 to 9223372036854775807"},
      {"2^40 parts", edited([](Json& j) { j["parts"] = std::int64_t{1} << 40; }),
       "parts is a whole number from 1 to 2147483647"},
      {"part 2^40", edited([](Json& j) { j["part"] = std::int64_t{1} << 40; }),
       "part is a whole number from 1 to 3"},
      {"a negative part", edited([](Json& j) { j["part"] = -2147483648ll; }),
       "part is a whole number from 1 to 3"},
      {"a part with a fraction", edited([](Json& j) { j["part"] = 1.5; }),
       "part is a whole number from 1 to 3"},
      {"a function code of 0", edited([](Json& j) { j["rows"][0]["functions"][0] = 0; }),
       "a function code is a whole number from 1 to 12"},
      {"part 0", edited([](Json& j) { j["part"] = 0; }), "part is a whole number from 1 to 3"},
      {"a pass of 2", edited([](Json& j) { j["rows"][0]["pass"] = 2; }),
       "pass is a whole number from 0 to 1"},
      {"equations of -1", edited([](Json& j) { j["equations"] = -1; }),
       "equations is a whole number from 0 to 9223372036854775807"},
  };
  for (const auto& c : cases) {
    cli::SearchPart part;
    std::string problem;
    EXPECT_FALSE(cli::ParseSearchPart(c.text, part, problem)) << c.name;
    // Comparing the whole message pins both the field named and the range stated, so a refusal for
    // some other reason fails the test.
    EXPECT_EQ(problem, "not a search part: " + c.problem) << c.name;
  }
}

}  // namespace
}  // namespace velmor::testing
