#pragma once

#include <memory>

#include "engine/render/image.h"

namespace pixeltale::art {

// A closed padlock in the menus' ink, for a locked episode.
std::shared_ptr<engine::Image> Padlock(int side);
// A five-pointed star in the accent colour with a white rim: a new episode.
std::shared_ptr<engine::Image> NewStar(int side);
// A white rounded-rectangle ring, to be tinted and nine-sliced.
std::shared_ptr<engine::Image> EpisodeFrame(int side, float radius, float stroke);
// An open book in white, for the collection book.
std::shared_ptr<engine::Image> Book(int side);

}  // namespace pixeltale::art
