/*
 * Shows the game's own story card as a rewarded advert. The provider's Load checks that there is
 * content to show, and Show spawns the card and passes it the earned and closed events. The card
 * then counts down in OnUpdate and ends through Finish, either when time runs out or from the
 * close button.
 */
#include "game/services/house_advert.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/state/image_info_manager.h"

namespace pixeltale {

void HouseAdvertCard::Begin(const ImageInfo* story, std::function<void()> earned, std::function<void()> closed) {
  onEarned = std::move(earned);
  onClosed = std::move(closed);
  remaining = kSeconds;
  bFinished = false;
  if (story && story->sprite && picture)
    picture->sprite = engine::Sprite::FromImage(std::make_shared<engine::Image>(*story->sprite));
  if (story && pictureTitle) pictureTitle->text = story->Title(ImageInfoManager::Instance().GetLanguage());
  ShowCountdown();
}

void HouseAdvertCard::ShowCountdown() {
  // Rounded up, so 4.2 seconds left shows 5 and 0.3 shows 1.
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(remaining)));
}

void HouseAdvertCard::OnUpdate() {
  if (bFinished) return;
  // Unscaled time keeps the countdown running when the game's time scale is changed or zero.
  remaining -= GetWorld().GetClock().unscaledDeltaTime;
  if (remaining > 0) {
    ShowCountdown();
    return;
  }
  remaining = 0;
  // Reported before Finish reports the closing, since the advert manager reads the reward when it
  // handles the closed event.
  if (onEarned) onEarned();
  Finish();
}

void HouseAdvertCard::CloseButton() { Finish(); }

void HouseAdvertCard::Finish() {
  // Lets the closing be reported once, even if the button is pressed after the countdown ended.
  if (bFinished) return;
  bFinished = true;
  GetNode().Destroy();
  if (auto closed = std::exchange(onClosed, {})) closed();
}

void HouseAdvertProvider::CreateAdvert(const std::string&, Events newEvents) {
  events = std::move(newEvents);
  // From here HasAdvert is true, which stops the advert manager from requesting another object.
  bCreated = true;
  bLoaded = false;
}

void HouseAdvertProvider::Load() {
  // An advert already loaded raises no second loaded event.
  if (bLoaded) return;
  bool bHasContent = engine::World::Current().Templates().Has(HouseAdvertCard::kTemplateName);
  bool bHasStory = !ImageInfoManager::Instance().bigImageInfoContainer.Empty();
  if (!bHasContent || !bHasStory) {
    if (events.failedToLoad) events.failedToLoad();
    return;
  }
  bLoaded = true;
  if (events.loaded) events.loaded();
}

const ImageInfo* HouseAdvertProvider::NextStory() {
  auto& stories = ImageInfoManager::Instance().bigImageInfoContainer;
  if (stories.Empty()) return nullptr;
  // Wraps round: with 3 stories, four showings take entries 0, 1, 2 and 0.
  return &(stories.begin() + static_cast<long>(shown++ % stories.Size()))->second;
}

void HouseAdvertProvider::Show() {
  engine::Node* node = bLoaded ? engine::World::Current().Spawn(HouseAdvertCard::kTemplateName) : nullptr;
  HouseAdvertCard* card = node ? node->GetComponentInChildren<HouseAdvertCard>(true) : nullptr;
  if (!card) {
    engine::Log::Warning("house advert: no '", HouseAdvertCard::kTemplateName, "' content to show");
    if (events.failedToShow) events.failedToShow();
    return;
  }
  // Each showing uses the loaded advert up; the manager loads the next one when it closes.
  bLoaded = false;
  if (events.opening) events.opening();
  card->Begin(NextStory(), events.userEarnedReward, events.closed);
}

}  // namespace pixeltale
