#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "game/ui/localized_text.h"

namespace engine {
class Button;
class Label;
class Node;
class UiImage;
class UiRect;
}  // namespace engine

namespace pixeltale::menus {

inline constexpr engine::Color kInk = engine::Color::FromHex(0x2E3552FF);
inline constexpr engine::Color kMuted = engine::Color::FromHex(0x5A6382FF);
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFF8A5BFF);
inline constexpr engine::Color kAccentSoft = engine::Color::FromHex(0xFFE3D6FF);
inline constexpr engine::Color kRow = engine::Color::FromHex(0xF2F4F9FF);
inline constexpr engine::Color kIcon = engine::Color::FromHex(0x3A4466FF);
inline constexpr engine::Color kQuiet = engine::Color::FromHex(0xE4E8F0FF);
inline constexpr engine::Color kBackdrop = engine::Color::FromHex(0x1B2140FF);

// A popup's objects: the root stretched over its parent (the popup's component goes here), a
// dimming backdrop that takes every touch below the board, and the board that zooms in and out,
// centred in an area (the whole root unless the caller narrows it) and shrunk to fit it on short
// or narrow screens.
struct PopupShell {
  engine::Node* root = nullptr;
  engine::UiImage* backdrop = nullptr;
  engine::UiRect* area = nullptr;
  engine::Node* board = nullptr;
};
PopupShell MakePopupShell(engine::Node& parent, const std::string& name, engine::Vec2 boardSize);

// A label that follows the interface language, shrinking its text to fit its box.
engine::Label& AddLocalizedLabel(engine::Node& node, const LocalizedText& text, float fontSize, engine::Color color);
// A text that fits its box: best fit between `minSize` and the given size.
void FitText(engine::Label& label, float minSize);
// The share of its size below which a caption no longer reads as its control's name: a caption
// that would need less is given more room (another line, a wider box) instead.
inline constexpr float kCaptionFloor = 0.8f;
// A caption of a button or toggle: at its size where the box allows, broken at spaces onto the
// lines the box holds, and shrunk to fit no further than kCaptionFloor of its size.
void FitCaption(engine::Label& label);

// A round button with an icon, for closing and going back.
engine::Button& MakeRoundButton(engine::Node& parent, const std::string& name, std::shared_ptr<engine::Image> icon,
                                engine::Vec2 anchor, engine::Vec2 position, float diameter, engine::Color color,
                                engine::Color iconColor);
// A wide rounded button with a caption: accent-coloured with white text, or quiet with ink.
engine::Button& MakeWideButton(engine::Node& parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size, bool bAccent, engine::Label*& caption);

// A settings row: [0] its caption, [1] its icon, [2] what sits at its right end. The row's
// own image is its background.
struct Row {
  engine::Node* node = nullptr;
  engine::Label* caption = nullptr;
  engine::UiImage* icon = nullptr;
  engine::UiImage* accessory = nullptr;
};
Row MakeRow(engine::Node& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
            std::shared_ptr<engine::Image> icon, engine::Vec2 accessorySize);

}  // namespace pixeltale::menus
