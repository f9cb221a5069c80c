#pragma once

#include <string>

namespace engine {

// Keeps a browser's persistent copy of the data folder in step with it. The game writes its
// files into memory as on the desktop; after each frame the folder is compared with how it
// looked when the last copy began, and a change starts a new copy. One copy runs at a time, so
// changes made while one runs are copied when it ends. Reading the folder is a few metadata calls
// on in-memory files, cheap enough for every frame.
class StorageSync {
 public:
  explicit StorageSync(std::string folder);

  // After the first copy from storage into the folder: bOk false when the browser refused it.
  // Returns true when the player should now be told that progress will not be kept.
  bool Mounted(bool bOk);
  // After a frame: true when a copy should start now.
  bool FrameEnded();
  // A copy has ended. Returns true when the player should now be told that progress will not be
  // kept: the first failure only, so a full storage is announced once.
  bool CopyEnded(bool bOk);

  bool IsMounted() const { return bMounted; }
  bool IsCopying() const { return bCopying; }

 private:
  bool Failed();

  std::string folder;
  std::string copiedState;  // the folder as it was when the latest copy began
  bool bMounted = false;
  bool bCopying = false;
  bool bTold = false;
};

// Every file under the folder with its size, modification time and file number: a new value
// whenever a file is written, replaced or removed.
std::string FolderState(const std::string& folder);

}  // namespace engine
