/*
 * Holds the installed review prompt and falls back to one whose Show does nothing.
 */
#include "game/services/review_prompt.h"

namespace pixeltale {

namespace {

ReviewPrompt silent;
ReviewPrompt* installed = &silent;

}  // namespace

void ReviewPrompt::Show() {}

ReviewPrompt& ReviewPrompt::Current() { return *installed; }

void ReviewPrompt::Install(ReviewPrompt* prompt) { installed = prompt ? prompt : &silent; }

}  // namespace pixeltale
