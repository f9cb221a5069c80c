#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pixeltale {

// The loops an illustration's layers run on time alone.
enum class MotionKind { Still, Bob, Sway, Twinkle, Blink, Glow, Cross, Drift, Shake };

// `period` seconds a cycle, starting `phase` (0-1) into it; `amount` is the loop's size: a share
// of the picture's side for moves (Bob, Cross, Drift; Cross is signed, towards where it flies),
// degrees for turns (Sway, Shake), a share of the size for swelling (Glow, Twinkle) and the
// depth of the fade (Blink, Twinkle).
struct Motion {
  MotionKind kind = MotionKind::Still;
  float period = 1;
  float amount = 0;
  float phase = 0;
  engine::Color colour = engine::Color::White();  // of a glow
};

// One layer of a story picture's illustration: an image over `rect` (left, top, width, height as
// shares of the picture's side, from the top-left), drawn crisp when it is pixel art.
struct IllustrationLayer {
  std::string image;
  engine::Rect rect;
  bool bPixelArt = false;
  bool bFlip = false;
  Motion motion;
};

// A story picture drawn again for the big-picture popup and the collection book, bottom layer
// first, as the content tools write it for each picture.
struct IllustrationDescription {
  int key = 0;
  int cells = 0;
  std::vector<IllustrationLayer> layers;
};

// Reads a description; nullopt with `error` set when the text is not one. A layer with an unknown
// motion or a bad value keeps still and is named in `error` (the rest is kept).
std::optional<IllustrationDescription> ParseIllustration(const std::string& text, std::string& error);

// The resource path of a picture's description.
std::string IllustrationPath(int key);

}  // namespace pixeltale
