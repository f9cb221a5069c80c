#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/text/font_library.h"

namespace engine {

class World;

// The packaged fonts of a world's interface, loaded once and kept across scene loads. Labels
// without a font of their own draw with the default font from here.
class UiFonts : public Component {
 public:
  static FontLibrary& Of(World& world);

 protected:
  void OnCreate() override;

 private:
  std::unique_ptr<FontLibrary> library;
};

}  // namespace engine
