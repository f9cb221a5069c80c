#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class ConfirmPopup;

// A yes-or-no popup over `parent`: the question, a quiet "no" and an accent "yes", hidden until
// opened.
ConfirmPopup& BuildConfirmPopup(engine::Node& parent);

}  // namespace pixeltale
