#include "scenes/story/illustration_templates.h"

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "game/state/image_info_manager.h"
#include "game/story/illustration.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/menu_widgets.h"

namespace pixeltale {

void RegisterIllustrations(engine::World& world, float side) {
  for (const auto& [key, info] : ImageInfoManager::Instance().bigImageInfoContainer) {
    std::shared_ptr<const engine::Image> picture = info.sprite;
    const std::string name = std::to_string(key);
    world.Templates().Register(name, [name, picture, side](engine::World& w, engine::Node* parent) -> engine::Node& {
      engine::Node& illust = w.CreateNode(name, parent);
      ui::AddRect(illust, {0.5f, 0.5f}, {0, 0}, {side, side});
      illust.AddComponent<Illustration>();
      engine::Node& image = illust.CreateChild("Picture");
      ui::AddRect(image, {0.5f, 0.5f}, {0, 0}, {side - 40, side - 40});
      if (picture) menu_ui::AddPicture(image, engine::Sprite::FromImage(std::make_shared<engine::Image>(*picture)));
      return illust;
    });
  }
}

}  // namespace pixeltale
