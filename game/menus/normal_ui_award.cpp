// The stage list's award panel: the award the category works towards, its ring of marks, and the
// clears made since the list was last shown filling the marks one by one.
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/award_panel_plan.h"
#include "game/menus/normal_ui.h"
#include "game/state/game_manager.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

constexpr float kFirstMarkDelay = 1;
constexpr float kMarkStep = 0.1f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFlashDelay = 0.7f;
constexpr float kGiftDelay = 1.2f;
constexpr float kExplosionSeconds = 0.5f;
constexpr float kStainedGlassSeconds = 1.2f;

struct FinalAward {
  const char* category;
  const char* imageName;
  const char* label;
};
// Shown when the category has no current award left to work towards. The labels are fixed text and
// are not computed from the clear count.
constexpr FinalAward kFinalAwards[] = {{"10", "Lamp", "20/20"}, {"15", "Pillar", "15/15"}, {"20", "Hydrangea", "10/10"}};

std::string Fraction(int done, int count) { return std::to_string(done) + "/" + std::to_string(count); }

// Replaces the whole colour, so a tint set on the image is lost along with its old alpha.
void SetAlpha(engine::UiImage* image, float alpha) {
  if (image) image->color = engine::Color::White().WithAlpha(alpha);
}

engine::Node* Dot(engine::Node& mark) { return mark.ChildCount() > 0 ? mark.Child(0) : nullptr; }

// Shows a flash image and fades it in after a moment, then out again.
void Flash(engine::World& world, engine::UiImage* image) {
  // The image is active but transparent for 0.7 s, reaches full alpha at 1.2 s and is switched off
  // at 1.7 s.
  if (!image) return;
  image->GetNode().SetActive(true);
  image->color.a = 0;
  engine::Handle<engine::UiImage> handle(image);
  tweens::FadeAlpha(world, *image, 1, kFadeSeconds).SetDelay(kFlashDelay).OnComplete([&world, handle] {
    if (!handle) return;
    tweens::FadeAlpha(world, *handle, 0, kFadeSeconds).OnComplete([handle] {
      if (handle) handle->GetNode().SetActive(false);
    });
  });
}

}  // namespace

// Builds atlas names such as "stage_awardicon_color1_Lamp". A name that the atlas lacks leaves the
// image's previous sprite in place.
void NormalUI::ShowAwardArt(const std::string& imageName) {
  auto look = [this](engine::UiImage* image, const std::string& prefix, const std::string& name) {
    if (!image) return;
    auto art = spriteAtlas.find(prefix + name);
    if (art != spriteAtlas.end()) image->sprite = art->second;
  };
  look(awardBackgroundImage.Get(), "stage_awardbackground_", imageName);
  look(awardIconImage.Get(), "stage_awardicon_color1_", imageName);
  look(awardIconFrameImage.Get(), "stage_awardicon_color2_", imageName);
  look(awardIconLineImage.Get(), "stage_awardicon_line_", imageName);
}

void NormalUI::LayOutMarks(int count, int filled) {
  engine::Node* marks = awardMarks.Get();
  if (!marks) return;
  for (int j = 0; j < marks->ChildCount(); ++j) {
    engine::Node& mark = *marks->Child(j);
    mark.SetActive(j < count);
    // Hidden marks are skipped before the division below, so a count of 0 hides the whole ring
    // without dividing by zero.
    if (j >= count) continue;
    // Around the ring clockwise from the top, mark 0 at twelve o'clock.
    const float degrees = -360.0f * j / count, radians = degrees * 3.14159265f / 180;
    // With 4 marks, mark 1 is at -90 degrees: the sine is -1, so x is 85 and y is 0, the three
    // o'clock position.
    mark.SetLocalPosition({-kMarkRadius * std::sin(radians), kMarkRadius * std::cos(radians), 0});
    mark.SetLocalRotation(degrees);
    if (engine::Node* dot = Dot(mark)) dot->SetActive(j < filled);
  }
}

// Draws the panel as it stood at the previous count, then leaves the newer clears to AwardRoutine.
// Drawing clearCount here would leave the routine no marks to fill.
void NormalUI::ShowAwardPanel(int clearCount) {
  const auto& game = GameManager::Instance();
  const int prevCount = game.PrevNormalClearCount;
  CurrentAward current = FindCurrentAward(normalAwardListData, game.Category, prevCount);
  if (_gift) _gift->SetActive(false);
  if (current.index < 0) {
    for (const FinalAward& last : kFinalAwards)
      if (game.Category == last.category) {
        ShowAwardArt(last.imageName);
        if (awardProgressText) awardProgressText->text = last.label;
      }
    SetAlpha(awardIconImage.Get(), 1);
    SetAlpha(awardIconFrameImage.Get(), 1);
    LayOutMarks(0, 0);
    return;
  }
  ShowAwardArt(normalAwardListData[current.index].imageName);
  // For example, with 5 clears before this award, a count of 5, a threshold of 10 and a previous
  // count of 7, the text is "2/5".
  if (awardProgressText) awardProgressText->text = Fraction(prevCount - current.before, current.count);
  SetAlpha(awardIconImage.Get(), 0);
  // The frame shows once no more than half the count is missing. With a count of 5 and a threshold
  // of 10, a previous count of 7 gives 2.5 against 3 and hides it, while 8 gives 2.5 against 2 and
  // shows it.
  SetAlpha(awardIconFrameImage.Get(), current.count * 0.5f >= current.threshold - prevCount ? 1 : 0);
  LayOutMarks(current.count, prevCount - current.before);
  // The counts are passed by value, so the caller can store the new clear count while the routine
  // is still waiting.
  StartRoutine(AwardRoutine(clearCount, current.count, NextAwardOfCategory(normalAwardListData, current.index),
                            current.threshold, prevCount));
}

// The effect takes its place from one node and its parent from another. The delayed call holds a
// handle, so an effect that is already gone is not destroyed twice.
void NormalUI::Spawn(const std::string& templateName, engine::Node* parent, engine::Node& at, float lifetime) {
  engine::Node* effect = templateName.empty() ? nullptr : GetWorld().Spawn(templateName, parent);
  if (!effect) return;
  effect->SetPosition(at.Position());
  engine::Handle<engine::Node> handle(effect);
  CallLater(lifetime, [handle] {
    if (handle) handle->Destroy();
  });
}

// Plays one new clear per pass: it lights the next mark, updates the text, and may reveal the
// frame or finish the award. The parameters double as running state: prevCount is the total shown
// so far and threshold the total that completes the current award. With no new clears the loop
// body does not run.
engine::Routine NormalUI::AwardRoutine(int clearCount, int count, int next, int threshold, int prevCount) {
  co_await engine::WaitSeconds(kFirstMarkDelay);
  for (int left = clearCount - prevCount; left > 0; --left) {
    ++prevCount;
    engine::Node* marks = awardMarks.Get();
    engine::Node* mark = nullptr;
    for (int j = 0; marks && j < marks->ChildCount() && !mark; ++j)
      if (engine::Node* dot = Dot(*marks->Child(j)); marks->Child(j)->ActiveSelf() && dot && !dot->ActiveSelf())
        mark = marks->Child(j);
    // Ends the routine when no visible mark has an unlit dot, as after the last award, whose ring
    // stays full.
    if (!mark) co_return;
    const int m = mark->ChildIndex();
    if (auto* dot = Dot(*mark)->GetComponent<engine::UiImage>()) {
      // An active dot marks its place as taken, so the next pass moves on to the following mark
      // even while this one is still fading in.
      dot->GetNode().SetActive(true);
      dot->color = engine::Color::White().WithAlpha(0);
      tweens::FadeAlpha(GetWorld(), *dot, 1, kFadeSeconds);
    }
    // With a count of 5, a threshold of 10 and 8 clears shown, this gives "3/5".
    if (awardProgressText) awardProgressText->text = Fraction(count + prevCount - threshold, count);
    // Beside the marks, not among them: the ring is addressed by child index.
    Spawn(markExplosionTemplate, marks->Parent(), *mark, kExplosionSeconds);

    // Fetched again in each pass, because a wait lies between passes and the images may have gone.
    engine::UiImage* icon = awardIconImage.Get();
    engine::UiImage* frame = awardIconFrameImage.Get();
    // The frame appears at the first mark past half: with a count of 5, that is the third, where
    // 2.5 is less than 3. The alpha test skips this once the frame has begun to show.
    if (frame && count * 0.5f < m + 1 && frame->color.a == 0) {
      if (icon) Spawn(stainedGlassTemplate, icon->GetNode().Parent(), icon->GetNode(), kStainedGlassSeconds);
      tweens::FadeAlpha(GetWorld(), *frame, 1, kFadeSeconds);
    } else if (icon && m + 1 == count && icon->color.a == 0) {
      Spawn(stainedGlassTemplate, icon->GetNode().Parent(), icon->GetNode(), kStainedGlassSeconds);
      tweens::FadeAlpha(GetWorld(), *icon, 1, kFadeSeconds);
      Flash(GetWorld(), _awardIconEffectImage.Get());
      Flash(GetWorld(), _awardBackgroundChangeEffect.Get());
      // The flashes reach full alpha after this same 1.2 s, so the art below is swapped while they
      // are brightest.
      co_await engine::WaitSeconds(kGiftDelay);
      if (engine::Node* gift = _gift.Get()) {
        gift->SetActive(true);
        gift->SetLocalScale(0);
        engine::Handle<engine::Node> giftHandle(gift);
        engine::World* world = &GetWorld();
        tweens::ScaleTo(*world, *gift, 1, kFadeSeconds).SetEase(engine::Ease::OutBack).OnComplete([world, giftHandle] {
          engine::Node* bob = giftHandle && giftHandle->ChildCount() > 0 ? giftHandle->Child(0) : nullptr;
          auto* rect = bob ? bob->GetComponent<engine::UiRect>() : nullptr;
          if (rect) tweens::MoveAnchoredY(*world, *rect, 4, 1).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
        });
      }
      if (next >= 0) {
        // The next award's count is added to the threshold: 10 plus 5 gives 15, and with 10 clears
        // shown the text starts at "0/5". The ring and icon are emptied, and further clears in
        // this run fill the new award.
        count = normalAwardListData[next].count;
        threshold += count;
        ShowAwardArt(normalAwardListData[next].imageName);
        if (awardProgressText) awardProgressText->text = Fraction(count + prevCount - threshold, count);
        SetAlpha(awardIconImage.Get(), 0);
        SetAlpha(awardIconFrameImage.Get(), 0);
        LayOutMarks(count, 0);
        next = NextAwardOfCategory(normalAwardListData, next);
      }
    }
    co_await engine::WaitSeconds(kMarkStep);
  }
}

}  // namespace pixeltale
