/*
 * Finds or creates the component that holds a world's font library, remembering the last one
 * found.
 */
#include "engine/ui/ui_fonts.h"

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"

namespace engine {

void UiFonts::OnCreate() { library = std::make_unique<FontLibrary>(GetWorld().GetServices().resources); }

FontLibrary& UiFonts::Of(World& world) {
  static Handle<UiFonts> cached;
  // The cache is shared by the whole process, so it must be checked against the world asked for.
  if (UiFonts* known = cached.Get(); known && &known->GetWorld() == &world && !known->IsDestroying())
    return *known->library;
  UiFonts* found = world.FindByType<UiFonts>();
  if (!found || found->IsDestroying()) {
    Node& node = world.CreateNode("UiFonts");
    node.KeepAcrossLoads();
    found = &node.AddComponent<UiFonts>();
  }
  cached = Handle<UiFonts>(found);
  return *found->library;
}

}  // namespace engine
