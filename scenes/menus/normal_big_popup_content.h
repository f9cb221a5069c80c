#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class NormalBigPopup;

// The tile popup of a cut normal picture over `parent`: its progress, title or status, a grid of
// up to six tile buttons and a close button; hidden until shown.
NormalBigPopup& BuildNormalBigPopup(engine::Node& parent);

}  // namespace pixeltale
