#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/services/advert_provider.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace pixeltale {

struct ImageInfo;

// The full-screen card of the game's own advert: one story picture, an invitation to the story
// mode, a countdown and a close button. Watched to the end it earns the reward and closes by
// itself; closed early it does not.
class HouseAdvertCard : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "HouseAdvertCard";
  static constexpr float kSeconds = 5;

  engine::Handle<engine::UiImage> picture;
  engine::Handle<engine::Label> pictureTitle;
  engine::Handle<engine::Label> countdownText;

  void Begin(const ImageInfo* story, std::function<void()> earned, std::function<void()> closed);
  void CloseButton();
  float Remaining() const { return remaining; }

 protected:
  void OnUpdate() override;

 private:
  void Finish();
  void ShowCountdown();

  float remaining = kSeconds;
  bool bFinished = false;
  std::function<void()> onEarned;
  std::function<void()> onClosed;
};

// The advert service of a build without an advert network: its adverts are the house card.
// It loads whenever the card's content and a story picture exist; each showing takes the next
// story picture.
class HouseAdvertProvider : public AdvertProvider {
 public:
  static constexpr const char* kUnitId = "house-story";

  void Initialise(float) override {}
  void CreateAdvert(const std::string& unitId, Events events) override;
  bool HasAdvert() const override { return bCreated; }
  void Load() override;
  bool IsLoaded() const override { return bLoaded; }
  void Show() override;

 private:
  const ImageInfo* NextStory();

  Events events;
  bool bCreated = false;
  bool bLoaded = false;
  size_t shown = 0;
};

}  // namespace pixeltale
