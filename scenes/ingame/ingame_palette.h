/*
 * Holds the colours of the puzzle screen in one place, written as red, green, blue and alpha, two
 * hex digits each. The scene code uses them for its own art and copies many into the controller.
 */
#pragma once

#include "engine/core/math.h"

namespace pixeltale::palette {

using engine::Color;

inline constexpr Color kSkyTop = Color::FromHex(0xDCEBF7FF);
// Also the main camera's clear colour, so anything the sky sprite leaves uncovered matches its
// lower end.
inline constexpr Color kSkyBottom = Color::FromHex(0xFBEFE3FF);
inline constexpr Color kBackBoard = Color::FromHex(0xFFFFFFFF);
// Used for the fill pen's icon too, which keeps the pen and the cells alike.
inline constexpr Color kMonoChromeTile = Color::FromHex(0x34406BFF);
inline constexpr Color kLine = Color::FromHex(0xD3D9E4FF);
inline constexpr Color kThickLine = Color::FromHex(0x6F7A94FF);
inline constexpr Color kTag = Color::FromHex(0xFFFFFF80);
inline constexpr Color kSelectedTag = Color::FromHex(0xFFE08AE6);
inline constexpr Color kTagNumberOn = Color::FromHex(0x2E3552FF);
inline constexpr Color kTagNumberOff = Color::FromHex(0xB3BACBFF);
// See-through, to leave the cells beneath readable: 0x55 is 85 of 255, a third.
inline constexpr Color kFocusLine = Color::FromHex(0xFFD45A55);
inline constexpr Color kSelectionArea = Color::FromHex(0x5BB8F24D);
inline constexpr Color kSelectionOutline = Color::FromHex(0x2A8BD8FF);
inline constexpr Color kGuideNumber = Color::FromHex(0xE8677AFF);
inline constexpr Color kCross = Color::FromHex(0x9AA3B8FF);
inline constexpr Color kWrong = Color::FromHex(0xE5484DFF);
inline constexpr Color kHeart = Color::FromHex(0xF0506EFF);
inline constexpr Color kHeartShine = Color::FromHex(0xFFC2CEFF);
inline constexpr Color kButton = Color::FromHex(0xFFFFFFFF);
inline constexpr Color kButtonIcon = Color::FromHex(0x3A4466FF);
inline constexpr Color kAccent = Color::FromHex(0xFF8A5BFF);
inline constexpr Color kTitle = Color::FromHex(0x2E3552FF);

}  // namespace pixeltale::palette
