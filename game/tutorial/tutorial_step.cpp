/*
 * Plays one tutorial page each time its node is enabled and returns it to a resting look when
 * disabled. OnEnable loads the texts on the first show, sets up the board and boxes, then has
 * RunGuides schedule the page's animations in one go against a running clock. Changed boxes call
 * CheckAnswer, which after a delay compares them with the answer and asks HowTo for the next page.
 * RunGuides animates from the look the nodes have, so Rest has to restore it before the page is
 * shown again.
 */
#include "game/tutorial/tutorial_step.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/services/sound_manager.h"
#include "game/tutorial/how_to.h"
#include "game/tutorial/pixel_box.h"
#include "game/tutorial/practice_board.h"
#include "game/tutorial/practice_board_view.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// Durations are in seconds; RunGuides adds those of the guides to its clock, so lengthening one
// delays what follows.
constexpr float kFade = 0.5f;
constexpr float kCircleSeconds = 1;
constexpr float kLineSeconds = 0.5f;
constexpr float kBadgeSeconds = 0.5f;
constexpr float kArrowSeconds = 2;
constexpr float kPulseScale = 1.1f;

std::string WithFolder(std::string path, const std::string& folder) {
  for (size_t at = path.find("{0}"); at != std::string::npos; at = path.find("{0}", at + folder.size()))
    path.replace(at, 3, folder);
  return path;
}

// Grows a button in, then breathes it forever so the player sees where to go on.
void Pulse(engine::World& world, engine::Node& button) {
  button.SetLocalScale(0);
  engine::Handle<engine::Node> handle(&button);
  // The breathing starts once the growing is done, so two tweens don't drive the scale at once; it
  // swings between 1 and 1.1.
  tweens::ScaleTo(world, button, 1, kFade).OnComplete([&world, handle] {
    if (handle) tweens::ScaleTo(world, *handle, kPulseScale, kFade).SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
  });
}

}  // namespace

void TutorialStep::OnEnable() {
  LoadTexts();
  SetUpBoard();
  RunGuides();
}

void TutorialStep::OnDisable() { Rest(); }

void TutorialStep::LoadTexts() {
  if (bTextsLoaded) return;
  // Set before the work, so a picture that fails to load is not tried again on a later show.
  bTextsLoaded = true;
  const std::string folder = howTo ? howTo->LanguageFolder() : "en";
  auto& resources = GetWorld().GetServices().resources;
  for (size_t i = 0; i < textImages.size() && i < textPaths.size(); ++i) {
    engine::UiImage* image = textImages[i].Get();
    if (!image) continue;
    const std::string path = WithFolder(textPaths[i], folder) + ".png";
    auto bytes = resources.ReadBytes(path);
    auto picture = bytes ? engine::Image::DecodePng(*bytes) : std::nullopt;
    if (!picture) {
      engine::Log::Warning("how-to: the text picture ", path, " is missing or unreadable");
      continue;
    }
    image->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(std::move(*picture)));
    image->SetNativeSize();
  }
  for (auto& box : boxes)
    if (box) box->checkAnswer = [this] { CheckAnswer(); };
}

void TutorialStep::SetUpBoard() {
  if (ingame) {
    ingame->GetNode().SetActive(bShowBoard);
    if (bShowBoard) ingame->ShowBefore(step);
  }
  if (prevButton) prevButton->SetLocalScale(step == 1 ? 0.0f : 1.0f);
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (!boxes[i]) continue;
    bool bPreselected = i < preselected.size() && preselected[i];
    // Set without a fade, so that setting up the page triggers no answer check.
    boxes[i]->SetSelectNow(bPreselected);
    boxes[i]->isActive = !bPreselected;
  }
}

void TutorialStep::RunGuides() {
  engine::World& world = GetWorld();
  engine::Handle<TutorialStep> self(this);
  // Seconds from now at which the next animation starts. With texts, two guides and a blank mark,
  // outside step 11, the first guide runs from 0.5 to 2.5, the blank mark to 3 and the second
  // guide to 5, when the next button comes.
  float at = 0;
  if (!textImages.empty()) {
    for (auto& text : textImages)
      if (text) tweens::FadeAlpha(world, *text, 1, kFade);
    at += kFade;
  }
  // The clock is not moved on here, so the guides don't wait for these; after texts they start at
  // 1.5, 2.5 and so on.
  for (size_t k = 0; k < checkImages.size(); ++k)
    if (checkImages[k]) tweens::FadeAlpha(world, *checkImages[k], 1, kFade).SetDelay(at + 1.0f + k);
  // Step 11 shows the blank mark ahead of the guides, and the loop below then leaves it out.
  if (blankImage && !guides.empty() && step == 11) {
    tweens::ScaleTo(world, *blankImage, 1, kBadgeSeconds).SetEase(engine::Ease::OutBack);
    at += kBadgeSeconds;
  }
  for (size_t g = 0; g < guides.size(); ++g) {
    const ClueGuide& guide = guides[g];
    if (guide.circleImage) tweens::FillTo(world, *guide.circleImage, 1, kCircleSeconds).SetDelay(at);
    at += kCircleSeconds;
    if (guide.lineImage) tweens::FillTo(world, *guide.lineImage, 1, kLineSeconds).SetDelay(at);
    at += kLineSeconds;
    // The sound hangs on the tween's start because this loop runs through at once, before the
    // badge is due.
    if (guide.circleNumberImage)
      tweens::ScaleTo(world, *guide.circleNumberImage, 1, kBadgeSeconds)
          .SetDelay(at)
          .SetEase(engine::Ease::OutBack)
          .OnStart([] { SoundManager::Instance().PlaySFX("HowToPopup", false, 0); });
    at += kBadgeSeconds;
    // Between two clues the first circle clears and the gap between the numbers is shown.
    if (g + 1 < guides.size()) {
      if (guide.circleImage) tweens::FillTo(world, *guide.circleImage, 0, 0.01f).SetDelay(at);
      if (blankImage && step != 11) {
        tweens::ScaleTo(world, *blankImage, 1, kBadgeSeconds).SetDelay(at).SetEase(engine::Ease::OutBack);
        at += kBadgeSeconds;
      }
    }
  }
  if (arrow.image) CallLater(step == 1 ? 1.0f : at, [self] {
      if (self) self->StartArrow();
    });
  if (nextButton) CallLater(at, [self] {
      if (self && self->nextButton) Pulse(self->GetWorld(), *self->nextButton);
    });
  // A touch that flips this box ends the blinking, as SetIsSelect kills the image's tweens first.
  if (bBlinkLastBox && !boxes.empty() && boxes.back()) {
    engine::UiImage* image = boxes.back()->GetNode().GetComponent<engine::UiImage>();
    engine::Handle<engine::UiImage> handle(image);
    if (image)
      world.GetTweens()
          .Progress(*image, kFade,
                    [handle](float t) {
                      if (handle) handle->color = engine::Lerp({1, 1, 1, 1}, practice::CellColor(5), t);
                    })
          .SetDelay(at)
          .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
  }
}

void TutorialStep::StartArrow() {
  engine::UiImage* image = arrow.image.Get();
  if (!image) return;
  image->GetNode().SetActive(true);
  // Fill and position take the same time, so the two endless loops keep in step.
  tweens::FillTo(GetWorld(), *image, arrow.targetFill, kArrowSeconds).SetLoops(engine::Tween::kForever);
  if (auto* rect = image->GetNode().GetComponent<engine::UiRect>()) {
    engine::Handle<engine::UiRect> handle(rect);
    GetWorld()
        .GetTweens()
        .To<engine::Vec2>(
            *rect, [handle] { return handle ? handle->AnchoredPosition() : engine::Vec2{}; },
            [handle](engine::Vec2 value) {
              if (handle) handle->SetAnchoredPosition(value);
            },
            arrow.targetPosition, kArrowSeconds)
        .SetLoops(engine::Tween::kForever);
  }
}

void TutorialStep::CheckAnswer() {
  if (answer.empty()) return;
  // Each change restarts the wait, so only the last one leads to a check; after a tap the page
  // turns about a second later, the box's fade included.
  CancelCall(pendingCheck);
  engine::Handle<TutorialStep> self(this);
  pendingCheck = CallLater(kCheckDelay, [self] {
    if (self && self->IsAnswered() && self->howTo) self->howTo->Next();
  });
}

bool TutorialStep::IsAnswered() const {
  // Lists of different lengths never match, and below a null box counts as wrong.
  if (answer.size() != boxes.size()) return false;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (!boxes[i] || boxes[i]->IsSelect() != answer[i]) return false;
  return true;
}

void TutorialStep::Rest() {
  // Cancelled first, so a delayed arrow, button or answer check can't run on a hidden page.
  CancelAllCalls();
  pendingCheck = 0;
  auto& tweenRunner = GetWorld().GetTweens();
  // Each target's tweens are killed before its value is reset, as a running one would overwrite
  // it.
  auto rest = [&tweenRunner](engine::Object* target) {
    if (target) tweenRunner.Kill(*target);
  };
  for (auto& text : textImages)
    if (text) {
      rest(text.Get());
      text->color.a = 0;
    }
  for (auto& check : checkImages)
    if (check) {
      rest(check.Get());
      check->color.a = 0;
    }
  for (auto& guide : guides) {
    for (auto& image : {guide.circleImage, guide.lineImage})
      if (image) {
        rest(image.Get());
        image->fillAmount = 0;
      }
    if (guide.circleNumberImage) {
      rest(guide.circleNumberImage.Get());
      guide.circleNumberImage->SetLocalScale(0);
    }
  }
  if (blankImage) {
    rest(blankImage.Get());
    blankImage->SetLocalScale(0);
  }
  if (engine::UiImage* image = arrow.image.Get()) {
    rest(image);
    image->fillAmount = arrow.restFill;
    if (auto* rect = image->GetNode().GetComponent<engine::UiRect>()) {
      rest(rect);
      rect->SetAnchoredPosition(arrow.restPosition);
    }
    // Step 1 keeps its arrow visible at rest; on other steps it stays hidden until StartArrow.
    image->GetNode().SetActive(step == 1);
  }
  if (nextButton) {
    rest(nextButton.Get());
    nextButton->SetLocalScale(0);
  }
  for (auto& box : boxes)
    if (box) {
      box->SetSelectNow(false);
      box->isActive = true;
    }
}

}  // namespace pixeltale
