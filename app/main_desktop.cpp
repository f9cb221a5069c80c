#include <cstdio>

// The desktop window arrives with the SDL backend; until then the game runs headless frames.
int main() {
  std::puts("pixeltale: the desktop window is not built yet; try build/bin/pixeltale-headless");
  return 0;
}
