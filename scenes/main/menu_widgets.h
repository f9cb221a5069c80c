#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "scenes/menus/menu_widgets.h"

#include "engine/core/node.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace pixeltale {
class Popup;
}

// The hub's own widgets; colours and localized labels come from the menus' shared ones.
namespace pixeltale::menu_ui {

// An image without touch, for pictures and icons.
engine::UiImage& AddPicture(engine::Node& node, const engine::Sprite& sprite, engine::Color color = engine::Color::White());
// A white round button face with a soft shadow.
engine::Node& MakeRoundFace(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                            float side, engine::Color color = engine::Color::White());
// A full-screen popup root with a dimming backdrop and one card board; starts hidden. The
// component T (a Popup) is added to the root; the card is returned through `card`.
template <typename T>
T& MakePopup(engine::Node& parent, const std::string& name, engine::Vec2 cardPosition, engine::Vec2 cardSize,
             engine::Node*& card);
void SetUpPopup(Popup& popup, engine::Node& root, engine::Vec2 cardPosition, engine::Vec2 cardSize, engine::Node*& card);

template <typename T>
T& MakePopup(engine::Node& parent, const std::string& name, engine::Vec2 cardPosition, engine::Vec2 cardSize,
             engine::Node*& card) {
  engine::Node& root = parent.CreateChild(name);
  T& popup = root.AddComponent<T>();
  SetUpPopup(popup, root, cardPosition, cardSize, card);
  return popup;
}

}  // namespace pixeltale::menu_ui
