#pragma once

namespace engine {
class World;
}

namespace pixeltale {

inline constexpr const char* kFirstSceneName = "Preprocessing";

// Registers every scene of the game with its builder.
void RegisterScenes(engine::World& world);

}  // namespace pixeltale
