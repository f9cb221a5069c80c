#pragma once

namespace engine {
class World;
}

namespace pixeltale {

class Ingame;
class NotEnoughHint;

// The not-enough-hint popup over the puzzle, hidden until the puzzle opens it.
NotEnoughHint& BuildNotEnoughHint(engine::World& world, Ingame& ingame);

}  // namespace pixeltale
