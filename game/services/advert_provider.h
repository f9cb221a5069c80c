#pragma once

#include <functional>
#include <string>

namespace pixeltale {

// One advertising service for rewarded adverts. A provider reports what happens through the
// events it was given; it may report them from any thread, so the advert manager queues them
// for the frame loop.
class AdvertProvider {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> opening;
    std::function<void()> failedToShow;
    std::function<void()> userEarnedReward;
    std::function<void()> closed;
  };

  virtual ~AdvertProvider() = default;

  // `appVolume` is the share of full volume the provider's adverts play at.
  virtual void Initialise(float appVolume) = 0;
  // Makes a new advert object for the unit; events of an earlier one are no longer reported.
  virtual void CreateAdvert(const std::string& unitId, Events events) = 0;
  virtual bool HasAdvert() const = 0;
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

}  // namespace pixeltale
