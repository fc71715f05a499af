/*
 * Turns a checkpoint into JSON text and back, and decides whether a saved one belongs to the
 * search now being run. The progress is nested as a whole part file, so that file's range checks
 * and digests guard a checkpoint too. Parsing judges the form alone: the caller then asks for a
 * mismatch, and must itself hold next against the slice's range.
 */
#include "workbench/cli/search_checkpoint.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "workbench/files/csv_reader.h"

namespace velmor::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kMarker[] = "velmorSearchCheckpoint";
constexpr int kVersion = 1;
constexpr double kDefaultSeconds = 5.0;

std::string PartText(int part, int parts) {
  return "part " + std::to_string(part) + " of " + std::to_string(parts);
}

}  // namespace

std::string SearchCheckpointText(const SearchCheckpoint& checkpoint) {
  Json json;
  json[kMarker] = kVersion;
  json["next"] = checkpoint.next;
  json["definitionText"] = checkpoint.definition_text;
  // Parsed back into a tree so that the part is nested as an object, not as one quoted string. The
  // ordered type keeps the keys in place, which the digest over the nested data relies on.
  json["progress"] = Json::parse(SearchPartText(checkpoint.progress));
  return json.dump(1) + "\n";
}

bool ParseSearchCheckpoint(const std::string& text, SearchCheckpoint& checkpoint,
                           std::string& problem) {
  checkpoint = SearchCheckpoint{};
  try {
    const Json json = Json::parse(text);
    if (!json.is_object() || !json.contains(kMarker) || json.at(kMarker) != kVersion) {
      problem = "not a checkpoint written by velmor search";
      return false;
    }
    checkpoint.next = json.at("next").get<std::int64_t>();
    checkpoint.definition_text = json.at("definitionText").get<std::string>();
    if (!ParseSearchPart(json.at("progress").dump(), checkpoint.progress, problem)) {
      problem = "not a checkpoint: " + problem;
      return false;
    }
  } catch (const std::exception& e) {
    std::string why = e.what();
    // Drops the JSON library's tag: "[json.exception.parse_error.101] parse error" becomes "parse
    // error".
    if (!why.empty() && why.front() == '[')
      if (const std::size_t end = why.find("] "); end != std::string::npos) why.erase(0, end + 2);
    problem = "not a checkpoint: " + why;
    return false;
  }
  return true;
}

std::string CheckpointMismatch(const SearchCheckpoint& saved, const SearchCheckpoint& current) {
  const SearchPart& a = saved.progress;
  const SearchPart& b = current.progress;
  if (a.part != b.part || a.parts != b.parts)
    return "it is a checkpoint of " + PartText(a.part, a.parts) + ", not of " +
           PartText(b.part, b.parts);
  if (!(a.data == b.data)) return "it is a checkpoint of a search over other data";
  if (saved.definition_text != current.definition_text || a.equations != b.equations ||
      a.table.PercentError != b.table.PercentError || a.table.Rank != b.table.Rank)
    return "it is a checkpoint of another search definition or criterion";
  return "";
}

double CheckpointSeconds(std::ostream& err) {
  const char* text = std::getenv("VELMOR_CHECKPOINT_SECONDS");
  if (text == nullptr) return kDefaultSeconds;
  double seconds = 0.0;
  // With 0.5 a save is due every half second; 0, a negative number or 2000000 falls through to the
  // note and the default.
  if (ParseCsvNumber(text, seconds) && seconds > 0.0 && seconds <= 1e6) return seconds;
  err << "velmor: VELMOR_CHECKPOINT_SECONDS is not a number of seconds above 0; 5 is used\n";
  return kDefaultSeconds;
}

}  // namespace velmor::cli
