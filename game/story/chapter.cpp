#include "game/story/chapter.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/scene_names.h"
#include "game/story/big_map_popup.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

void Chapter::OnStart() {
  auto& game = GameManager::Instance();
  engine::UiImage* cover = _fadeImage.Get();
  if (game.PrevSceneName == scenes::kIngame && bigMapPopup) {
    // Back from one of its tiles: straight to the picture.
    bigMapPopup->GetNode().SetActive(true);
    bigMapPopup->Open({});
  } else if (cover && game.PrevSceneName.find("Ending") != std::string::npos) {
    cover->color = engine::Color::White();
  }
  engine::Handle<Chapter> self(this);
  auto entered = [self] {
    if (!self) return;
    if (self->_fadeImage) {
      self->_fadeImage->color = engine::Color::Black().WithAlpha(0);
      self->_fadeImage->GetNode().SetActive(false);
    }
    self->EntranceAnim();
  };
  if (!cover) return entered();
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 0, kFadeSeconds).OnComplete(entered);
}

void Chapter::CloseUI() {
  if (_chapterUI) _chapterUI->Close({});
}

void Chapter::LeaveTo(const char* scene) {
  if (bLeaving) return;
  bLeaving = true;
  engine::World* world = &GetWorld();
  std::string next = scene;
  auto leave = [world, next] { world->LoadScene(next); };
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return leave();
  GetWorld().GetTweens().Kill(*cover);
  cover->color = engine::Color::Black().WithAlpha(0);
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 1, kFadeSeconds).OnComplete(leave);
}

void Chapter::OnUpdate() {
  if (!GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) return;
  if (bigMapPopup && bigMapPopup->GetNode().ActiveInHierarchy()) return;
  HomeButton();
}

void Chapter::HomeButton() {
  if (bLeaving) return;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  GameManager::Instance().PrevSceneName.clear();
  LeaveTo(scenes::kMain);
}

}  // namespace pixeltale
