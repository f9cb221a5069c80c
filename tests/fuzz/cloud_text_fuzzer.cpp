// The cloud copy of the progress and of the achievements, as another device or a server hands it
// over: read as the cloud load reads it and merged into a local record that has progress of its
// own. A merge must keep everything the local side had and must settle: merging the same copy a
// second time changes nothing, and the merged record writes out as a text that reads back to it.
#include <cstdlib>

#include "game/services/achievement_store.h"
#include "game/state/user_data_json.h"
#include "game/state/user_data_merge.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const pixeltale::UserData& LocalRecord() {
  static const pixeltale::UserData record = [] {
    pixeltale::UserData local = fuzz_support::SmallDefaultRecord();
    local.hint = 7;
    local.FindMapData(1001)->bClear = true;
    local.FindMapData(1003)->completeDivision[1] = true;
    return local;
  }();
  return record;
}

void MergeProgress(const std::string& text) {
  pixeltale::UserData cloud = fuzz_support::SmallDefaultRecord();
  if (!pixeltale::ReadUserDataJson(text, cloud, "cloud save")) return;
  pixeltale::UserData merged = LocalRecord();
  pixeltale::MergeUserData(merged, cloud);
  if (merged.hint < LocalRecord().hint || !merged.FindMapData(1001)->bClear ||
      !merged.FindMapData(1003)->completeDivision[1])
    std::abort();
  pixeltale::UserData twice = merged;
  pixeltale::MergeUserData(twice, cloud);
  if (twice != merged) std::abort();
  pixeltale::UserData again = fuzz_support::SmallDefaultRecord();
  if (!pixeltale::ReadUserDataJson(pixeltale::WriteUserDataJson(merged), again, "merged record") || again != merged)
    std::abort();
}

void MergeAchievements(const std::string& text) {
  const std::string local = "achievement_ep1_chapter_1_complete 2026-12-01\n";
  std::string merged = pixeltale::AchievementStore::Merge(local, text);
  if (pixeltale::AchievementStore::Merge(merged, text) != merged) std::abort();
  if (pixeltale::AchievementStore::Parse(merged).count("achievement_ep1_chapter_1_complete") == 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::Text(data, size);
  MergeProgress(text);
  MergeAchievements(text);
  return 0;
}
