#pragma once

namespace pixeltale {

class SoundManager;

// SoundManager's content loader: every music name from sounds/bgm as Ogg, every effect name
// from sounds/sfx as WAV.
void LoadSoundContent(SoundManager& manager);

}  // namespace pixeltale
