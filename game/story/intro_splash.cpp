/*
 * Chains the end of an intro through callbacks: the splash fades in, holds and fades out, then
 * sign-in and cloud loading run if chosen, then the main scene loads. Each stage is started by the
 * completion of the one before. The closures hold a handle to the owner and test it, so a late
 * callback does nothing once the owner is gone.
 */
#include "game/story/intro_splash.h"

#include "engine/core/behaviour.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/services/sign_in.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr float kSplashFadeSeconds = 2;
constexpr float kSplashHoldSeconds = 1;
constexpr float kMusicFadeSeconds = 1;

}  // namespace

void ShowSplashThenHandOver(engine::Behaviour& owner, engine::UiImage* splash, float delay) {
  engine::Handle<engine::Behaviour> self(owner);
  auto handOver = [self] {
    if (self) HandOverToMain(*self);
  };
  // Without an image there is no tween to wait for, so the hand-over runs at once and the intro
  // cannot get stuck here.
  if (!splash) {
    handOver();
    return;
  }
  engine::World& world = owner.GetWorld();
  engine::Handle<engine::UiImage> image(splash);
  splash->GetNode().SetActive(true);
  tweens::FadeAlpha(world, *splash, 1, kSplashFadeSeconds).SetDelay(delay).OnComplete([&world, image, handOver] {
    if (!image) return;
    // With a delay of 0.5 the hand-over comes after 0.5 + 2 + 1 + 2 = 5.5 seconds.
    tweens::FadeAlpha(world, *image, 0, kSplashFadeSeconds).SetDelay(kSplashHoldSeconds).OnComplete(handOver);
  });
}

void HandOverToMain(engine::Behaviour& owner) {
  engine::Handle<engine::Behaviour> self(owner);
  auto toMain = [self] {
    if (!self) return;
    // The prologue's music runs longer than the prologue; the hub starts its own.
    SoundManager::Instance().FadeStopBGM("Intro", kMusicFadeSeconds);
    self->GetWorld().LoadScene(scenes::kMain);
  };
  // An unset preference reads as 0 and takes the direct way, without contacting sign-in.
  if (owner.GetWorld().GetServices().preferences.GetInt(prefs::kAutoLogin, 0) != 1) {
    toMain();
    return;
  }
  SignIn::Current().AuthenticateUser([toMain](bool bSignedIn) {
    if (!bSignedIn) {
      toMain();
      return;
    }
    // The result is ignored on purpose: the main scene is loaded only after the answer, but a
    // failed load does not hold the player back.
    SignIn::Current().LoadFromCloud([toMain](bool) { toMain(); });
  });
}

}  // namespace pixeltale
