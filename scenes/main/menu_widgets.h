#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "game/ui/localized_text.h"

#include "engine/core/node.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace pixeltale {
class Popup;
}

namespace pixeltale::menu_ui {

inline constexpr engine::Color kInk = engine::Color::FromHex(0x2E3552FF);
inline constexpr engine::Color kSoftInk = engine::Color::FromHex(0x5A6382FF);
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF8A5BFF);
inline constexpr engine::Color kCard = engine::Color::FromHex(0xFFFFFFFF);
inline constexpr engine::Color kBackdrop = engine::Color::FromHex(0x1B2140FF);

// A label kept in the current language.
engine::Label& AddLocalizedLabel(engine::Node& node, const LocalizedText& text, float fontSize, engine::Color color);
// An image without touch, for pictures and icons.
engine::UiImage& AddPicture(engine::Node& node, const engine::Sprite& sprite, engine::Color color = engine::Color::White());
// A white round button face with a soft shadow.
engine::Node& MakeRoundFace(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                            float side, engine::Color color = kCard);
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
