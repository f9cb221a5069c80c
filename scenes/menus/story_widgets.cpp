/*
 * Builds two small pieces the menu pages share, a self-shrinking label and a page dot, each as a
 * new child node under the given parent.
 */
#include "scenes/menus/story_widgets.h"

#include "engine/core/node.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale::menus {

engine::Label& AddFittedText(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                             engine::Vec2 size, float fontSize, engine::Color color) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, anchor, position, size);
  engine::Label& label = ui::AddLabel(node, "", fontSize, color);
  // The lower limit follows the requested size: a 40 unit label may shrink to 20.
  FitText(label, fontSize * 0.5f);
  return label;
}

void AddPageDot(engine::Node& dots, const std::string& name, engine::Vec2 position, float side) {
  engine::Node& dot = dots.CreateChild(name);
  ui::AddRect(dot, {0.5f, 0.5f}, position, {side, side});
  menu_ui::AddPicture(dot, engine::ShapeSprites::Circle(64), kInk.WithAlpha(0.18f));
  engine::Node& on = dot.CreateChild("On");
  on.AddComponent<engine::UiRect>().Stretch();
  auto& toggle = dot.AddComponent<engine::Toggle>();
  // The toggle shows or hides this accent disc, while the faint disc on the dot itself stays
  // visible.
  toggle.graphic = &menu_ui::AddPicture(on, engine::ShapeSprites::Circle(64), kAccent);
  // Taps cannot switch a dot; its state has to be set from code.
  toggle.bInteractable = false;
}

}  // namespace pixeltale::menus
