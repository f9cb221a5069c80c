#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {
class Node;
class UiImage;
}  // namespace engine

namespace pixeltale {

// A hand pointing down at what lies just below `position`, bobbing while shown. Hidden and
// transparent until its controller shows it and fades it in; the image is on the bobbing node.
engine::UiImage& MakeGuideHand(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                               engine::Vec2 position, float side);

}  // namespace pixeltale
