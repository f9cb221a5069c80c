/*
 * Builds the development overlay in code: a root node with the EditManager, a canvas below it with
 * the edit button, and a panel with a title and two actions. The actions call back into the
 * EditManager, which is also handed the edit button and the panel. Nothing here looks for an
 * earlier overlay, so a second call would add a second one.
 */
#include "scenes/common/edit_panel_content.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/edit_manager.h"
#include "scenes/common/ui_builders.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;

constexpr Color kDevPanel = Color::FromHex(0x263238F0);
constexpr Color kDevButton = Color::FromHex(0x00897BFF);

// Plain, in English only: it is for the people who make the game.
engine::Button& DevButton(Node& parent, const char* name, const char* text, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size) {
  Node& node = parent.CreateChild(name);
  ui::AddRect(node, anchor, position, size);
  ui::AddPanel(node, kDevButton);
  Node& caption = node.CreateChild("Text");
  caption.AddComponent<engine::UiRect>().Stretch();
  // The caption is stretched over the whole button, so it is taken out of raycasts to leave
  // presses to the button's own panel.
  ui::AddLabel(caption, text, 30, Color::White()).bRaycastTarget = false;
  return node.AddComponent<engine::Button>();
}

}  // namespace

void BuildEditPanel(engine::World& world) {
  Node& root = world.CreateNode("EditManager");
  // The canvas and the panel hang below this node, so they outlive a scene load along with it.
  root.KeepAcrossLoads();
  auto& edit = root.AddComponent<EditManager>();
  Node& canvasNode = root.CreateChild("EditCanvas");
  auto& canvas = canvasNode.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 900;  // over the scenes, under the notice of failed saves
  canvasNode.AddComponent<engine::CanvasScaler>().SetMatch(0.5f);
  edit.editButton = &DevButton(canvasNode, "EditButton", "EDIT", {0.5f, 1}, {0, -36}, {140, 56});

  Node& panel = canvasNode.CreateChild("EditUI");
  ui::AddRect(panel, {0.5f, 0.5f}, {0, 0}, {760, 360});
  ui::AddPanel(panel, kDevPanel);
  Node& title = panel.CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -50}, {700, 60});
  ui::AddLabel(title, "Development", 36, Color::White());
  // The listeners hold the manager weakly, so a click after it is gone does nothing.
  engine::Handle<EditManager> self(edit);
  DevButton(panel, "SolveStoryTiles", "Solve 24 tiles of every big picture", {0.5f, 0.5f}, {0, 10}, {680, 80})
      .onClick.AddListener([self] {
        if (self) self->SaveEditData();
      });
  DevButton(panel, "CloseEdit", "Close", {0.5f, 0}, {0, 70}, {240, 70}).onClick.AddListener([self] {
    if (self) self->HideEditEvent();
  });
  edit.editUI = &panel;
}

}  // namespace pixeltale
