#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace pixeltale::menu_art {

// The menus' icons, drawn in code as white shapes on a transparent square of `side` pixels, to
// be tinted by the image that shows them.
std::shared_ptr<engine::Image> Speaker(int side, bool bOn);
std::shared_ptr<engine::Image> MusicNote(int side, bool bOn);
std::shared_ptr<engine::Image> Globe(int side);
std::shared_ptr<engine::Image> Person(int side);
// A person with a turning ring: signing in.
std::shared_ptr<engine::Image> PersonWaiting(int side);
std::shared_ptr<engine::Image> Trophy(int side);
std::shared_ptr<engine::Image> QuestionMark(int side);
std::shared_ptr<engine::Image> Document(int side);
std::shared_ptr<engine::Image> ResetArrow(int side);
std::shared_ptr<engine::Image> CheckMark(int side);
std::shared_ptr<engine::Image> LightBulb(int side);
// A screen with a play sign cut out of it: watching a video.
std::shared_ptr<engine::Image> VideoPlay(int side);
// The same screen with a turning ring: a video still loading.
std::shared_ptr<engine::Image> VideoWaiting(int side);
// A ticked check box in its own colours: a white tick on a rounded square of `color`.
std::shared_ptr<engine::Image> TickedBox(int side, engine::Color color);
// A pill switch in its own colours: the knob on the right over `onColor` when on, on the left
// over grey when off. Width is 1.75 times the height.
std::shared_ptr<engine::Image> Switch(int height, bool bOn, engine::Color onColor);

}  // namespace pixeltale::menu_art
