/*
 * Plays an interlude between episodes: the camera is placed, the cover fades away, and AfterFadeIn
 * starts the timeline, whose events then move the camera, play sounds and ask for the next scene.
 * MoveNextScene and Skip both leave through FadeOutThen, which sets bLeaving so that the first of
 * them wins. The subclasses supply the starting camera position, the following scene and their own
 * camera moves.
 */
#include "game/story/cut_scene.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/canvas_manager.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/story/story_camera.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// The loops a cut scene's timeline may leave running when it is cut short.
constexpr const char* kLoopedEffects[] = {"Run", "Foot", "Gear", "Lever"};
// The half width of the wide backgrounds the camera travels along.
constexpr float kHalfBackground = 8.4f;

}  // namespace

float CutScene::Aspect() const {
  auto& device = GetWorld().GetServices().device;
  // About 1.78 on a 1920 x 1080 screen. The screen height must not be zero.
  return static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
}

void CutScene::OnControllerStart() {
  if (engine::Camera* camera = engine::Camera::Main(GetWorld())) {
    // The camera is placed before the fade-in starts, so the view is already right when the cover
    // clears.
    engine::Vec3 position = camera->GetNode().Position();
    camera->GetNode().SetPosition({StartCameraX(Aspect()), position.y, position.z});
  }
  engine::Handle<CutScene> self(this);
  auto entered = [self] {
    if (self) self->AfterFadeIn();
  };
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return entered();
  cover->GetNode().SetActive(true);
  tweens::FadeAlpha(GetWorld(), *cover, 0, kFadeSeconds).OnComplete(entered);
}

void CutScene::AfterFadeIn() {
  if (!animator) return;
  animator->SetTrigger("Start");
  // The animator is enabled only after the fade, so the timeline doesn't play behind the cover.
  animator->SetEnabled(true);
}

void CutScene::OnUpdate() {
  engine::Camera* camera = engine::Camera::Main(GetWorld());
  if (!camera || !canvasRT || !canvasManager) return;
  camera->orthographicSize = StoryCameraSize(canvasRT->Size().y, canvasManager->anchorScaleY, canvasManager->newY,
                                             camera->orthographicSize);
}

void CutScene::FadeOutThen(std::function<void()> then) {
  // Set before the cover is checked, so a second request is refused even when there is no cover to
  // fade.
  bLeaving = true;
  engine::UiImage* cover = _fadeImage.Get();
  if (!cover) return then();
  // CutScene2 switches the cover off after its fade-in, so it has to be switched on again here.
  // The kill below ends a fade-in still under way, which would work against this fade.
  cover->GetNode().SetActive(true);
  GetWorld().GetTweens().Kill(*cover);
  tweens::FadeAlpha(GetWorld(), *cover, 1, kFadeSeconds).OnComplete(std::move(then));
}

void CutScene::MoveNextScene() {
  if (bLeaving) return;
  engine::World* world = &GetWorld();
  // The name is copied into the callback, which then doesn't need this object when the fade ends.
  FadeOutThen([world, next = std::string(NextScene())] { world->LoadScene(next); });
}

void CutScene::Skip() {
  if (bLeaving) return;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  engine::World* world = &GetWorld();
  std::string destination = GameManager::Instance().DestSceneName;
  // Without a known destination the story simply goes on to the next episode.
  if (!world->Scenes().Has(destination)) destination = NextScene();
  FadeOutThen([world, destination] {
    // The loops are stopped here because the timeline events that would have ended them may never
    // be reached after a skip.
    for (const char* effect : kLoopedEffects) SoundManager::Instance().StopSFX(effect);
    world->LoadScene(destination);
  });
}

void CutScene::MoveCameraX(float x, float duration) {
  if (engine::Camera* camera = engine::Camera::Main(GetWorld())) tweens::MoveX(GetWorld(), camera->GetNode(), x, duration);
}

void CutScene::PlaySFXLoop(const std::string& key) { SoundManager::Instance().PlaySFX(key, true, 0); }

void CutScene::PlaySFXOnce(const std::string& key) { SoundManager::Instance().PlaySFX(key, false, 0); }

void CutScene::StopSFX(const std::string& key) { SoundManager::Instance().StopSFX(key); }

// The forest's left edge is at -5.475: the view starts against it.
float CutScene1::StartCameraX(float aspect) const { return kStoryCameraSize * aspect - 5.475f; }

// The target is an absolute height, not a step down: with the camera at the story size, a centre
// at minus that size puts the top of the view at world y 0.
void CutScene1::MoveCameraPosDown(float duration) {
  if (engine::Camera* camera = engine::Camera::Main(GetWorld()))
    tweens::MoveY(GetWorld(), camera->GetNode(), -kStoryCameraSize, duration);
}

// Lines up the right edge of the view with that of the background: a half view of 5 units gives
// 8.4 - 5 = 3.4.
float CutScene2::StartCameraX(float aspect) const { return kHalfBackground - kStoryCameraSize * aspect; }

void CutScene2::AfterFadeIn() {
  if (_fadeImage) _fadeImage->GetNode().SetActive(false);
  CutScene::AfterFadeIn();
}

// The mirror of the start position, with the left edges lined up: a half view of 5 units ends at 5
// - 8.4 = -3.4.
void CutScene2::MoveCameraPosToLeft(float duration) { MoveCameraX(kStoryCameraSize * Aspect() - kHalfBackground, duration); }

float CutScene3::StartCameraX(float aspect) const { return kHalfBackground - kStoryCameraSize * aspect; }

// The background runs from -8.4 to 8.4, so its middle is at 0 whatever the aspect.
void CutScene3::MoveCameraPosToCenter(float duration) { MoveCameraX(0, duration); }

void CutScene3::MoveCameraPosToLeft(float duration) { MoveCameraX(kStoryCameraSize * Aspect() - kHalfBackground, duration); }

}  // namespace pixeltale
