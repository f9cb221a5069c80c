/*
 * Runs the shared splash sequence as soon as the scene starts, with a half-second delay before the
 * fade.
 */
#include "game/story/intro2.h"

#include "engine/ui/ui_image.h"
#include "game/story/intro_splash.h"

namespace pixeltale {

void Intro2::OnStart() { ShowSplashThenHandOver(*this, splashImage.Get(), kSplashDelay); }

}  // namespace pixeltale
