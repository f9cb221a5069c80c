/*
 * Carries a story scene from fade-in to departure. The cover fades away, Entered shows the title
 * when it is due and starts the episode's entrance, and each update then handles the back key, the
 * camera size and dragging. SkipButton and LeaveTo both set bLeaving and hand the scene load to
 * FadeCoverThen, which runs it once the cover is opaque. From then on bLeaving blocks a second
 * departure, the entrance and new sounds. Fade callbacks hold a checked handle, or just the world
 * and a copied scene name.
 */
#include "game/story/chapter.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/state/scene_names.h"
#include "game/story/big_map_popup.h"
#include "game/ui/localized_text.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

// The scale of a node as drawn on its canvas, leaving out the canvas's own scaling.
float ScaleOnCanvas(const engine::Node& node) {
  float scale = 1;
  for (const engine::Node* n = &node; n && !n->GetComponent<engine::Canvas>(); n = n->Parent()) scale *= n->LocalScale().x;
  return scale;
}

bool IsShown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }

}  // namespace

void FadeCoverThen(engine::World& world, engine::UiImage* cover, std::function<void()> then) {
  if (!cover) return then();
  // A fade still running on the cover is dropped so that two tweens don't pull its alpha in
  // opposite directions. The node is then switched on because Entered turns it off.
  world.GetTweens().Kill(*cover);
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(world, *cover, 1, Chapter::kFadeSeconds).OnComplete(std::move(then));
}

void Chapter::OnStart() {
  auto& services = GetWorld().GetServices();
  // The threshold grows with pixel density: at 320 dpi, 160 / 4.54 is about 35.2, cut to 35.
  services.input.dragThreshold = static_cast<int>(services.device.Dpi() * 0.5f / 4.54f);
  bCameraMove = false;
  touchPos = {0, 0};
  SetCameraX(CameraRange().right);

  auto& game = GameManager::Instance();
  engine::UiImage* cover = _fadeImage.Get();
  if (game.PrevSceneName == scenes::kIngame) {
    // Back from one of its tiles: straight to the picture.
    if (bigMapPopup) {
      bigMapPopup->GetNode().SetActive(true);
      bigMapPopup->Open({});
    }
  } else if (cover && game.PrevSceneName.find("Ending") != std::string::npos) {
    // The fade-in starts from white in this case; Entered puts the cover back to black for later
    // fades.
    cover->color = engine::Color::White();
  }
  if (!cover) return Entered();
  cover->GetNode().SetActive(true);
  engine::Handle<Chapter> self(this);
  tweens::FadeAlpha(GetWorld(), *cover, 0, kFadeSeconds).OnComplete([self] {
    if (self) self->Entered();
  });
}

void Chapter::Entered() {
  // The player may skip during the fade-in; going on would hide the cover that is now closing over
  // the scene.
  if (bLeaving) return;
  if (_fadeImage) {
    _fadeImage->color = engine::Color::Black().WithAlpha(0);
    _fadeImage->GetNode().SetActive(false);
  }
  const auto& game = GameManager::Instance();
  // This test must come before EntranceAnim, which ends by overwriting the previous scene name
  // read here.
  if (game.DestSceneName == GetWorld().ActiveSceneName() && game.PrevSceneName != scenes::kEnding &&
      game.PrevSceneName != scenes::kIngame)
    ShowTitle();
  EntranceAnim();
}

void Chapter::ShowTitle() {
  engine::Node* banner = _title.Get();
  const LocalizedText* title = Title();
  // The loops below index children 0 to 2 directly, so a banner with fewer is left alone.
  if (!banner || banner->ChildCount() < 3) return;
  const int language = ImageInfoManager::Instance().GetLanguage();
  if (auto* label = banner->Child(1)->GetComponent<engine::Label>(); label && title && IsSupportedLanguage(language))
    label->text = title->For(language);
  banner->SetActive(true);
  engine::World& world = GetWorld();
  engine::Handle<engine::Node> handle(banner);
  for (int i = 0; i < 3; ++i) {
    auto* graphic = banner->Child(i)->GetComponent<engine::UiGraphic>();
    if (!graphic) continue;
    world.GetTweens().Kill(*graphic);
    engine::Tween& in = tweens::FadeAlpha(world, *graphic, 1, kTitleFadeSeconds);
    if (i != 0) continue;
    // Only child 0 carries the follow-up, so the fade-out of the parts is started once: 0.5 s in,
    // 3 s held, 0.5 s out, and the banner is off after about 4 s.
    in.OnComplete([&world, handle] {
      if (!handle) return;
      for (int j = 0; j < 3; ++j) {
        auto* part = handle->Child(j)->GetComponent<engine::UiGraphic>();
        if (!part) continue;
        engine::Tween& out = tweens::FadeAlpha(world, *part, 0, kTitleFadeSeconds).SetDelay(kTitleHoldSeconds);
        if (j == 0)
          out.OnComplete([handle] {
            if (handle) handle->SetActive(false);
          });
      }
    });
  }
}

void Chapter::OnUpdate() {
  if (GetWorld().GetServices().input.KeyDown(engine::Key::Escape)) BackKey();
  // The size is fitted before the drag, since the drag limits are worked out from the camera's
  // current size.
  FitCameraSize();
  if (bCameraMove) DragCamera();
}

void Chapter::BackKey() {
  if (bLeaving || !PanelIsUp()) return;
  if (IsShown(bigMapPopup ? &bigMapPopup->GetNode() : nullptr) || IsShown(_dreamy.Get())) return;
  PlayButton();
  GameManager::Instance().PrevSceneName.clear();
  LeaveTo(scenes::kMain);
}

void Chapter::ExitAnim() {
  if (animator && !bLeaving) animator->SetTrigger("Exit");
}

void Chapter::CloseUI() {
  bCameraMove = false;
  if (_chapterUI) _chapterUI->Close({});
}

void Chapter::PlaySFXLoop(const std::string& key) {
  if (!bLeaving) SoundManager::Instance().PlaySFX(key, true, 0);
}

void Chapter::PlaySFXOnce(const std::string& key) {
  if (!bLeaving) SoundManager::Instance().PlaySFX(key, false, 0);
}

void Chapter::StopSFX(const std::string& key) { SoundManager::Instance().StopSFX(key); }

void Chapter::SkipButton() {
  if (bLeaving) return;
  PlayButton();
  bLeaving = true;
  const std::string destination = SkipDestination();
  engine::World* world = &GetWorld();
  // The callback holds the world and a copied name, not the chapter. The loops are silenced only
  // once the cover is opaque.
  FadeCoverThen(*world, _fadeImage.Get(), [world, destination] {
    for (const char* loop : {"Run", "Foot", "Gear", "Lever"}) SoundManager::Instance().StopSFX(loop);
    world->LoadScene(destination);
  });
}

std::string Chapter::SkipDestination() const { return GameManager::Instance().DestSceneName; }

void Chapter::LeaveTo(const std::string& scene) {
  if (bLeaving) return;
  bLeaving = true;
  engine::World* world = &GetWorld();
  FadeCoverThen(*world, _fadeImage.Get(), [world, scene] { world->LoadScene(scene); });
}

// The comparison is exact: a panel still scaling, say at 0.98, counts as down, so the back key
// does nothing until it is at rest.
bool Chapter::PanelIsUp() const { return _optionToggle && ScaleOnCanvas(_optionToggle->GetNode()) == 1; }

engine::Camera* Chapter::MainCamera() const { return engine::Camera::Main(GetWorld()); }

float Chapter::HalfViewWidth() const {
  const engine::Camera* camera = MainCamera();
  const auto& device = GetWorld().GetServices().device;
  if (!camera || device.ScreenHeight() <= 0) return 0;
  // Size 4 on a 1920 x 1080 screen gives about 7.11, which leaves a background 16.8 wide a camera
  // range of about -1.29 to 1.29.
  return camera->orthographicSize * static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
}

ChapterCameraRange Chapter::CameraRange() const { return ChapterCameraRange::For(HalfViewWidth(), backgroundWidth); }

void Chapter::SetCameraX(float x) {
  engine::Camera* camera = MainCamera();
  if (!camera) return;
  engine::Vec3 position = camera->GetNode().Position();
  camera->GetNode().SetPosition({x, position.y, position.z});
}

}  // namespace pixeltale
