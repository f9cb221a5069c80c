/*
 * Reads the award list from JSON and decides whether a rise in clears reaches a new award.
 * ParseNormalAwardList makes one award per array element through ReadAward, which takes what
 * ReadText and ReadCount can read and leaves defaults elsewhere. ReachesNewNormalAward adds up one
 * category's counts in list order, so moving entries within a category moves its thresholds.
 */
#include "game/state/normal_award_list.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"

namespace pixeltale {

namespace {

using Json = nlohmann::json;

// The list was written by hand in the past, so numbers may come as text and the reverse.
std::optional<std::string> ReadText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // A category typed as the number 10 becomes "10" and so matches the text form; fractions,
  // booleans and null are refused.
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return std::nullopt;
}

// Far more clears than there are pictures; a larger count is a typing slip, not an award.
constexpr long long kMaxCount = 1000000;

std::optional<int> ReadCount(const Json& value) {
  // Stays -1 for a value that is neither integer nor string, which the range check below then
  // refuses.
  long long n = -1;
  if (value.is_number_integer()) {
    n = value.get<long long>();
  } else if (value.is_string()) {
    const std::string text = value.get<std::string>();
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  }
  if (n < 0 || n > kMaxCount) return std::nullopt;
  return static_cast<int>(n);
}

NormalAward ReadAward(const Json& entry, size_t index) {
  NormalAward award;
  auto complain = [index](const char* member) {
    engine::Log::Warning("normal award list: entry ", index, " has no readable \"", member, "\"");
  };
  if (!entry.is_object()) {
    engine::Log::Warning("normal award list: entry ", index, " is not an object");
    // The default award only holds the position: its empty category and zero count add nothing to
    // a named category's sum.
    return award;
  }
  // contains has to come first, because operator[] on a const object is undefined for a missing
  // key.
  auto category = entry.contains("Category") ? ReadText(entry["Category"]) : std::nullopt;
  auto count = entry.contains("Count") ? ReadCount(entry["Count"]) : std::nullopt;
  auto imageName = entry.contains("ImageName") ? ReadText(entry["ImageName"]) : std::nullopt;
  if (category)
    award.category = *category;
  else
    complain("Category");
  if (count)
    award.count = *count;
  else
    complain("Count");
  if (imageName)
    award.imageName = *imageName;
  else
    complain("ImageName");
  return award;
}

}  // namespace

std::vector<NormalAward> ParseNormalAwardList(const std::string& jsonText) {
  // The false turns exceptions off, so malformed text comes back as a discarded value and is
  // handled below.
  Json document = Json::parse(jsonText, nullptr, false);
  if (document.is_discarded() || !document.is_array()) {
    engine::Log::Warning("normal award list: not a JSON array; no awards");
    return {};
  }
  std::vector<NormalAward> awards;
  awards.reserve(document.size());
  for (size_t i = 0; i < document.size(); ++i) awards.push_back(ReadAward(document[i], i));
  return awards;
}

bool ReachesNewNormalAward(const std::vector<NormalAward>& awards, const std::string& category, int prevClearCount,
                           int clearCount) {
  // Each count is capped, so a wide sum cannot overflow however long the list is.
  long long threshold = 0;
  for (const auto& award : awards) {
    if (award.category != category) continue;
    threshold += award.count;
    // Counts of 5, 5 and 10 give thresholds 5, 10 and 20. Going from 9 to 12 crosses 10; going
    // from 10 to 12 crosses none, as 10 had already been reached.
    if (prevClearCount < threshold && clearCount >= threshold) return true;
  }
  return false;
}

}  // namespace pixeltale
