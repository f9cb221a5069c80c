/*
 * Assembles the showcase: the backdrop in the world first, then one canvas holding the title, the
 * gauges, the pages, the controls and the language card. Positions are offsets from the centre of
 * a 1080 by 1920 reference screen, so y runs from 960 to -960.
 */
#include "scenes/showcase/showcase_scene.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "scenes/showcase/showcase_parts.h"

namespace pixeltale {

void BuildShowcaseScene(engine::World& world) {
  showcase::BuildBackdrop(world);

  engine::Node& canvasNode = world.CreateNode("Canvas");
  canvasNode.AddComponent<engine::Canvas>();
  auto& scaler = canvasNode.AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  scaler.SetMatch(0.5f);

  auto& title = showcase::AddText(canvasNode, "Title", "Pixel<color=#FFD166FF>tale</color>", 112, {0, 838}, {1000, 150});
  title.bOutline = true;
  title.outlineColor = engine::Color(0.05f, 0.04f, 0.16f, 0.8f);
  title.outlineWidth = 5;
  showcase::AddText(canvasNode, "Subtitle", "engine showcase", 40, {0, 748}, {800, 60}).color =
      showcase::palette::kLilac;

  showcase::BuildGauges(canvasNode);
  // The pages come before the controls because the buttons need the view to step.
  engine::PagedScrollView& pages = showcase::BuildPages(canvasNode);
  showcase::BuildControls(canvasNode, pages);
  showcase::BuildLanguages(canvasNode);
}

}  // namespace pixeltale
