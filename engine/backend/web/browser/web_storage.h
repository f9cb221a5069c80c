#pragma once

#include <functional>
#include <string>

#include "engine/backend/web/storage_sync.h"

namespace engine {

// The data folder kept in the browser's persistent storage (IndexedDB): filled from it once at
// start, copied back after every frame that changed a file. When the browser refuses or its
// storage is full, the game plays on in memory and the page tells the player, once, that
// progress will not be kept. One tab of the page keeps the folder at a time: a tab opened later
// takes it over, and the earlier one stops.
class WebStorage {
 public:
  // Mounts the folder and starts reading it back, once no other tab holds it; IsReady() turns
  // true when that has ended. `whenHandedOver` runs when another tab has taken the folder over:
  // this tab's game must stop.
  WebStorage(std::string folder, std::function<void()> whenHandedOver);

  bool IsReady() const { return sync.IsMounted(); }
  bool IsHandedOver() const { return bHandedOver; }
  // After each frame.
  void FrameEnded();
  // Called from the page when its asynchronous work ends.
  void Loaded(bool bOk);
  void Copied(bool bOk);
  void HandedOver();

 private:
  StorageSync sync;
  std::function<void()> onHandedOver;
  bool bHandedOver = false;
};

}  // namespace engine
