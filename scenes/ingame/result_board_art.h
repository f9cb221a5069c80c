#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale::art {

// Chunky pixel lettering for the result boards: digits, "x", the letters of CLEAR and FAILED
// and "!". Each dot is `dot` pixels; an outline of `outline` pixels and a drop shadow as deep
// surround the letters, whose fill shades from `top` to `bottom`.
std::shared_ptr<engine::Image> PixelText(const std::string& text, int dot, engine::Color top, engine::Color bottom,
                                         engine::Color outlineColor, int outline);

// The size caption of a category, such as "10x10", on a raised pill of `base` colour.
std::shared_ptr<engine::Image> SizeBadge(const std::string& caption, engine::Color base);

// A four-pointed twinkle with a soft glow, white.
std::shared_ptr<engine::Image> Sparkle(int side);

// Button icons in white, to be tinted: three by three tiles (the list), an arrow to the right
// (next) and a round arrow (retry).
std::shared_ptr<engine::Image> GridIcon(int side);
std::shared_ptr<engine::Image> NextIcon(int side);
std::shared_ptr<engine::Image> RetryIcon(int side);

}  // namespace pixeltale::art
