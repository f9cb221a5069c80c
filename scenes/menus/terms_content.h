#pragma once

namespace engine {
class Node;
class World;
}  // namespace engine

namespace pixeltale {

class TermsOfServicePopup;
class TermsReader;

// The terms of service or the privacy policy in a scrolling window over `parent`, hidden until
// shown.
TermsReader& BuildTermsReader(engine::Node& parent);

// The first start's terms acceptance on its own canvas above the scene, hidden until the
// start-up routing shows it; it outlives the scene once the player goes on.
TermsOfServicePopup& BuildTermsOfServicePopup(engine::World& world);

}  // namespace pixeltale
