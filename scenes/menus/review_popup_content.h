#pragma once

namespace engine {
class World;
}

namespace pixeltale {

// Makes the review request's popup a template of the world and installs the request that
// shows it, so the success board of any scene can ask for a review.
void RegisterReviewPopup(engine::World& world);

}  // namespace pixeltale
