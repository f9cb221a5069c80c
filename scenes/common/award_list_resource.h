#pragma once

#include <string>

namespace engine {
class World;
}

namespace pixeltale {

// The text of the shipped normal award list, or an empty list (logged) when it is missing.
std::string ReadNormalAwardList(engine::World& world);

}  // namespace pixeltale
