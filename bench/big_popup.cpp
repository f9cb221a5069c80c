#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "engine/backend/headless/headless_platform.h"
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/ui/ui_image.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"
#include "game/story/big_map_popup.h"
#include "game/story/illustration.h"
#include "scenes/register_scenes.h"

namespace {

// The first episode at 1080 x 1920 (software rendered) with its big picture, solved or not.
struct Episode {
  explicit Episode(bool bSolved) : platform(Config()), app(platform, "", PIXELTALE_SOURCE_DIR "/assets") {
    pixeltale::RegisterScenes(app.GetWorld());
    pixeltale::UserDatabase::GetUserData() = pixeltale::UserDatabase::CreateDefaultUserData();
    auto& record = *pixeltale::UserDatabase::GetUserData().FindMapData(kKey);
    if (bSolved) {
      record.completeDivision.assign(25, true);
      record.bClear = true;
    }
    auto& game = pixeltale::GameManager::Instance();
    game.ClearKeys.clear();
    game.PrevSceneName.clear();
    game.DestSceneName = "Chapter1_1";
    game.ImageKey = kKey;
    app.GetWorld().LoadSceneNow("Chapter1_1");
    Steps(60);
    popup = app.GetWorld().FindByType<pixeltale::BigMapPopup>();
    platform.SetRendering(true);
  }
  static engine::HeadlessConfig Config() {
    engine::HeadlessConfig config;
    config.width = 1080;
    config.height = 1920;
    return config;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) app.Step();
  }
  // Opened as a stage button opens it, up to its first drawn frame.
  void Open() {
    pixeltale::GameManager::Instance().ImageKey = kKey;
    popup->Open({});
    app.Step();
  }

  static constexpr int kKey = 10001;
  engine::HeadlessPlatform platform;
  engine::Application app;
  pixeltale::BigMapPopup* popup = nullptr;
};

// Open request to first frame: the 25 tiles of an unsolved picture, or a solved one with its
// illustration built from its description.
void BM_BigPopupOpen(benchmark::State& state) {
  Episode episode(state.range(0) != 0);
  if (!episode.popup) return state.SkipWithError("no big-picture popup");
  for (auto _ : state) {
    episode.Open();
    state.PauseTiming();
    episode.popup->Off();
    episode.Steps(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BigPopupOpen)->ArgName("solved")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Bytes of the distinct images an illustration draws.
size_t IllustrationBytes(engine::Node& node, std::set<const engine::Image*>& seen) {
  size_t bytes = 0;
  if (auto* image = node.GetComponent<engine::UiImage>(); image && image->sprite.image &&
                                                          seen.insert(image->sprite.image.get()).second)
    bytes += static_cast<size_t>(image->sprite.image->Width()) * image->sprite.image->Height() * 4;
  for (int i = 0; i < node.ChildCount(); ++i) bytes += IllustrationBytes(*node.Child(i), seen);
  return bytes;
}

// One frame of the popup with its illustration running, and the memory the illustration's
// images take (counters: its own, and every story picture's together as the collection book
// could hold them).
void BM_IllustrationFrame(benchmark::State& state) {
  Episode episode(true);
  if (!episode.popup) return state.SkipWithError("no big-picture popup");
  episode.Open();
  episode.Steps(120);
  engine::Node* illust = episode.popup->mIllust.Get();
  auto* motion = illust ? illust->GetComponent<pixeltale::Illustration>() : nullptr;
  if (!motion || !motion->IsStart) return state.SkipWithError("the illustration is not running");
  for (auto _ : state) episode.app.Step();
  std::set<const engine::Image*> seen;
  state.counters["illustration_KiB"] = static_cast<double>(IllustrationBytes(*illust, seen)) / 1024;
  std::set<const engine::Image*> all;
  size_t total = 0;
  engine::World& world = episode.app.GetWorld();
  for (int key : {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014,
                  20001, 20002, 20003, 20004, 20005, 20006, 20007, 20008, 20009, 20010, 20011, 30001, 30002, 30003,
                  30004, 30005, 30006, 30007, 30008})
    if (engine::Node* spawned = world.Spawn(std::to_string(key), illust->Parent())) {
      total += IllustrationBytes(*spawned, all);
      spawned->Destroy();
    }
  state.counters["all_33_KiB"] = static_cast<double>(total) / 1024;
}
BENCHMARK(BM_IllustrationFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
