#pragma once

#include <vector>

namespace engine {

class CameraDrawable;
class World;

// Every drawable of the world that wants drawing, in drawing order: a sorting group sorts as one
// unit among its siblings by its own order, everything else by SortingOrder(), ties in tree order.
std::vector<CameraDrawable*> CollectDrawOrder(const World& world);

}  // namespace engine
