/*
 * Plays the prologue's lines one after another on a single shared label, each fading in, holding
 * and fading out. The event methods choose the line; ShowLine runs its fades, DriftLine moves the
 * same label during two of them, and the last event passes the splash image to
 * ShowSplashThenHandOver. Tween callbacks capture handles and test them, since their target may be
 * gone by the time they run.
 */
#include "game/story/intro1.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/services/sound_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/language.h"
#include "game/story/intro_lines.h"
#include "game/story/intro_splash.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr float kMonsterDelay = 1;
constexpr float kMonsterFadeSeconds = 1;
constexpr float kBubbleDelay = 2;
constexpr float kBubbleSeconds = 0.5f;
constexpr engine::Vec2 kLineHome{0, 100};

}  // namespace

// HandOverToMain fades this track out by the same name, so the two strings must stay equal.
void Intro1::OnStart() { SoundManager::Instance().PlayBGM("Intro", false, 0); }

void Intro1::ShowLine(int line, float hold) {
  engine::Label* label = text.Get();
  if (!label) return;
  int language = ImageInfoManager::Instance().GetLanguage();
  // A language the prologue was not written in keeps whatever the scene put in the label.
  if (IsSupportedLanguage(language)) label->text = PrologueLines()[static_cast<size_t>(line)].For(language);
  engine::World& world = GetWorld();
  // A fade-out left from the previous line would otherwise pull the new one back towards zero
  // while it fades in.
  world.GetTweens().Kill(*label);
  engine::Handle<engine::Label> handle(label);
  tweens::FadeAlpha(world, *label, 1, kLineFadeSeconds).OnComplete([&world, handle, hold] {
    if (handle) tweens::FadeAlpha(world, *handle, 0, kLineFadeSeconds).SetDelay(hold);
  });
}

void Intro1::DriftLine() {
  engine::UiRect* rect = text ? text->GetNode().GetComponent<engine::UiRect>() : nullptr;
  if (!rect) return;
  auto& device = GetWorld().GetServices().device;
  // The casts avoid integer division. A 1080 by 1920 screen gives about 1.78, so the drift ends
  // near y = 806.
  float aspect = static_cast<float>(device.ScreenHeight()) / static_cast<float>(device.ScreenWidth());
  engine::Handle<engine::UiRect> handle(rect);
  tweens::MoveAnchoredY(GetWorld(), *rect, aspect * kDriftPerAspect, kDriftSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([handle] {
        // Puts the label back so that the next line starts from the usual place instead of where
        // this drift ended.
        if (handle) handle->SetAnchoredPosition(kLineHome);
      });
}

void Intro1::Event1() { ShowLine(0, kLineHoldSeconds); }

void Intro1::Event2() { ShowLine(1, kLineHoldSeconds); }

void Intro1::Event3() {
  ShowLine(2, kLineHoldSeconds);
  // The monsters start fading in after 1 second and take 1 second, so they are fully there when
  // the bubble starts to grow at 2 seconds.
  for (auto& monster : monsters)
    if (monster) tweens::FadeAlpha(GetWorld(), *monster, 1, kMonsterFadeSeconds).SetDelay(kMonsterDelay);
  if (speechBubble)
    tweens::ScaleTo(GetWorld(), *speechBubble, 1, kBubbleSeconds).SetEase(engine::Ease::OutBack).SetDelay(kBubbleDelay);
}

void Intro1::Event4() { ShowLine(3, kLineHoldSeconds); }

void Intro1::Event5() {
  ShowLine(4, kLineHoldSeconds);
  // Fade, hold and fade take 1 + 2 + 1 = 4 seconds, the same as kDriftSeconds, so the line moves
  // for as long as it shows. Changing one of these times calls for changing the other.
  DriftLine();
}

void Intro1::Event6() {
  ShowLine(5, kLineHoldSeconds);
  DriftLine();
}

void Intro1::Event7() { ShowLine(6, kLastLineHoldSeconds); }

void Intro1::Event8() { ShowSplashThenHandOver(*this, splashImage.Get(), 0); }

}  // namespace pixeltale
