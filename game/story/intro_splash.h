#pragma once

namespace engine {
class Behaviour;
class UiImage;
}  // namespace engine

namespace pixeltale {

// How both intros end: the title card comes up and goes again, then the hub follows.
void ShowSplashThenHandOver(engine::Behaviour& owner, engine::UiImage* splash, float delay);

// To the hub; a player who chose sign-in is signed in and given the cloud copy first, and goes on
// to the hub whatever either step answers.
void HandOverToMain(engine::Behaviour& owner);

}  // namespace pixeltale
