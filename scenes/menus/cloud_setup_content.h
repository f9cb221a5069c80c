#pragma once

namespace engine {
class Node;
}

namespace pixeltale {

class CloudSetup;
struct LocalizedText;
class Popup;

// The options panel's cloud page on the panel's board: hidden until the sign-in entry opens it.
struct CloudPage {
  Popup* page = nullptr;
  CloudSetup* setup = nullptr;
};
CloudPage BuildCloudPage(engine::Node& board);
// The page's heading, also the entry's caption that opens it.
const LocalizedText& CloudPageTitle();

}  // namespace pixeltale
