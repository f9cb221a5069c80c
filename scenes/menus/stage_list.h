#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class NormalUI;

// The stage list: one paged view of stage slots per size category, laid out in catalogue order,
// with its top bar, page buttons and dots. Starts hidden.
NormalUI& BuildStageList(engine::Node& parent);

}  // namespace pixeltale
