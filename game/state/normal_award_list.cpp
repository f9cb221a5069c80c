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
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  return std::nullopt;
}

std::optional<int> ReadCount(const Json& value) {
  if (value.is_number_integer()) {
    long long n = value.get<long long>();
    if (n >= 0 && n <= 1000000) return static_cast<int>(n);
    return std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || n < 0) return std::nullopt;
  return n;
}

NormalAward ReadAward(const Json& entry, size_t index) {
  NormalAward award;
  auto complain = [index](const char* member) {
    engine::Log::Warning("normal award list: entry ", index, " has no readable \"", member, "\"");
  };
  if (!entry.is_object()) {
    engine::Log::Warning("normal award list: entry ", index, " is not an object");
    return award;
  }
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
  int threshold = 0;
  for (const auto& award : awards) {
    if (award.category != category) continue;
    threshold += award.count;
    if (prevClearCount < threshold && clearCount >= threshold) return true;
  }
  return false;
}

}  // namespace pixeltale
