#pragma once

#include <string>

#include "engine/backend/web/storage_sync.h"

namespace engine {

// The data folder kept in the browser's persistent storage (IndexedDB): filled from it once at
// start, copied back after every frame that changed a file. When the browser refuses or its
// storage is full, the game plays on in memory and the page tells the player, once, that
// progress will not be kept.
class WebStorage {
 public:
  // Mounts the folder and starts reading it back; IsReady() turns true when that has ended.
  explicit WebStorage(std::string folder);

  bool IsReady() const { return sync.IsMounted(); }
  // After each frame.
  void FrameEnded();
  // Called from the page when its asynchronous work ends.
  void Loaded(bool bOk);
  void Copied(bool bOk);

 private:
  StorageSync sync;
};

}  // namespace engine
