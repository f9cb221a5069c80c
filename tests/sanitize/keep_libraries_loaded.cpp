// Linked into the window game in the sanitizer build only (scripts/test --sanitize).
//
// When the game quits, the display it closes unloads the GL driver it opened, and what the driver
// had allocated for the process is then reported as leaked, in frames of a library no longer
// there to name, so nothing could tell it from a leak of the game's. With every opened library
// kept loaded to the end, those allocations stay referenced from the driver's own data, where
// the leak checker finds them: it reports none of the driver's and still every one of the game's.
extern "C" int dlclose(void*) { return 0; }
