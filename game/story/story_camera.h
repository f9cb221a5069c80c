#pragma once

namespace pixeltale {

// The orthographic size the story scenes' cameras are drawn with.
inline constexpr float kStoryCameraSize = 7.3f;

// A story scene's camera size on a screen whose safe area leaves less height than the canvas
// has (a notch, a very tall phone): the view grows so that the picture still fills what is seen.
// `current` is kept when no growth is needed or the canvas is not laid out yet.
float StoryCameraSize(float canvasHeight, float anchorScaleY, float newY, float current);

}  // namespace pixeltale
