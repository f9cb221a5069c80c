#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// Makes the review request's popup a template of the world, so the request can show it over
// whatever scene asks for a review.
void RegisterReviewPopup(engine::World& world);

}  // namespace pixeltale
