#pragma once

namespace engine {

class RenderBackend;
class World;

// Draws one frame of the world, the same on every backend: cameras that render into images
// first, then the screen's cameras, each in ascending depth (ties in tree order), each drawing
// its drawables in sorting order; then the overlay drawables straight onto the screen.
void RenderWorld(World& world, RenderBackend& backend);

}  // namespace engine
