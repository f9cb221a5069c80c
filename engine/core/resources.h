#pragma once

#include <optional>
#include <string>

namespace engine {

// Content packaged with the game, addressed by paths relative to the assets folder.
class Resources {
 public:
  explicit Resources(std::string rootDir);

  // PIXELTALE_ASSETS when set, else assets/ next to the running binary.
  static std::string DefaultRoot();

  const std::string& Root() const { return root; }
  // Empty for a path that would leave the assets folder.
  std::string FullPath(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  std::optional<std::string> ReadText(const std::string& relative) const;
  std::optional<std::string> ReadBytes(const std::string& relative) const { return ReadText(relative); }

 private:
  std::string root;
};

// The player's data folder: PIXELTALE_DATA_DIR when set, else $XDG_DATA_HOME/pixeltale,
// else ~/.local/share/pixeltale. Created when missing.
std::string DefaultPersistentDataPath();

}  // namespace engine
