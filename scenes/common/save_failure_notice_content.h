#pragma once

namespace pixeltale {

class SaveFailureNotice;

// The notice that progress cannot be saved: a dark card at the top of the screen, over every
// scene, with a warning mark, the fact and what to check, in the player's language.
void BuildSaveFailureNotice(SaveFailureNotice& controller);

}  // namespace pixeltale
