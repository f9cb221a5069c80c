#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class Journy;

// The journey panel of the hub: the three puzzle sizes, each with its progress. Returns the
// controller, whose links to the hub the caller fills in.
Journy& BuildJourneyPanel(engine::Node& parent);

}  // namespace pixeltale
