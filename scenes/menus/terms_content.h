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
// The board shrinks to fit between `clearBelow` and `clearAbove` canvas units kept free at the
// parent's foot and top (the hub's menu buttons lie below the options panel).
TermsReader& BuildTermsReader(engine::Node& parent, float clearBelow = 0, float clearAbove = 0);

// The first start's terms acceptance on its own canvas above the scene, hidden until the
// start-up routing shows it; it outlives the scene once the player goes on.
TermsOfServicePopup& BuildTermsOfServicePopup(engine::World& world);

}  // namespace pixeltale
