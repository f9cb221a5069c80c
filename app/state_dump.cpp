/*
 * Writes a snapshot of the running game as JSON text: the scene, the shared game state, the
 * preferences, the controls on screen and the player's progress. DumpState collects these parts
 * from small builders and adds the puzzle board only when one has started. The ordered JSON type
 * keeps the keys in the order they are set, so two dumps are easy to compare. The builders read
 * the world, GameManager and UserDatabase as they are at the moment of the call.
 */
#include "app/state_dump.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/ui_elements.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/ui_rect.h"
#include "game/board/board_screen_rects.h"
#include "game/puzzle/ingame.h"
#include "game/state/game_manager.h"
#include "game/state/user_database.h"

namespace pixeltale {

namespace {

nlohmann::ordered_json GameState() {
  auto& game = GameManager::Instance();
  // The JSON library turns a braced list into an object when each element is a pair that starts
  // with a string. The part is written as the number of its enum value.
  return {{"ImageKey", game.ImageKey},         {"Category", game.Category},
          {"GridIndex", game.GridIndex},       {"ClearKeys", game.ClearKeys},
          {"DestSceneName", game.DestSceneName}, {"PrevSceneName", game.PrevSceneName},
          {"PrevNormalClearCount", game.PrevNormalClearCount}, {"IsNormalBigClear", game.IsNormalBigClear},
          {"part", static_cast<int>(game.part)}};
}

nlohmann::ordered_json Preferences(const engine::Preferences& preferences) {
  // Made an object explicitly, so that having no preferences gives {} and not null.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Visiting the stored variant hands over the value in its own type, so a number stays a number
  // in the JSON and a text stays a text.
  for (const auto& entry : preferences.All()) std::visit([&](const auto& v) { out[entry.first] = v; }, entry.second);
  return out;
}

// Four plain numbers in braces become a JSON array, since they are not pairs that start with a
// string.
nlohmann::ordered_json ScreenRect(engine::Rect r) { return {r.x, r.y, r.width, r.height}; }

// Screen rectangles [x, y, width, height] in pixels from the bottom-left corner.
void AddScreenRects(nlohmann::ordered_json& board, engine::World& world, const Ingame& ingame) {
  board["boardRect"] = ScreenRect(BoardScreenRect(ingame));
  auto clues = [&](const auto& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // A missing label gives null instead of being skipped, so the index still tells which row or
    // column a rectangle belongs to.
    for (const auto& label : list) out.push_back(label ? ScreenRect(ClueScreenRect(ingame, *label)) : nullptr);
    return out;
  };
  board["rowClueRects"] = clues(ingame.horizontalTagTextList);
  board["colClueRects"] = clues(ingame.verticalTagTextList);
  // A list and not an object keyed by name, so controls that share a name each keep their entry.
  nlohmann::ordered_json controls = nlohmann::ordered_json::array();
  // A node without a UiRect is left out, as it has no rectangle to report.
  auto add = [&](const engine::Node& node) {
    if (auto* rect = node.GetComponent<engine::UiRect>())
      controls.push_back({{"name", node.Name()}, {"rect", ScreenRect(ControlScreenRect(*rect))}});
  };
  for (const UiElement& element : ActiveUiElements(world))
    if (element.node) add(*element.node);
  // The heart and the magnifier parts are added apart from the list of active elements, and only
  // while they are active in the hierarchy. The magnifier parts are sprites in the world, so their
  // bounds are converted through the main camera.
  if (ingame.heart && ingame.heart->GetNode().ActiveInHierarchy()) add(ingame.heart->GetNode());
  // The magnifier's glass and handle while it is shown, for scripts that drag them.
  for (const engine::SpriteRenderer* sprite : {ingame.magnifyGlass.Get(), ingame.magnifyHandle.Get()})
    if (sprite && sprite->GetNode().ActiveInHierarchy() && ingame.mainCamera)
      controls.push_back({{"name", sprite->GetNode().Name()},
                          {"rect", ScreenRect(WorldToScreenRect(*ingame.mainCamera, sprite->WorldBounds()))}});
  board["controls"] = controls;
}

nlohmann::ordered_json Board(const Ingame& ingame) {
  const BoardModel& model = ingame.model;
  nlohmann::ordered_json board;
  board["key"] = GameManager::Instance().ImageKey;
  board["size"] = model.size;
  board["life"] = ingame.Life();
  board["bPlayingGame"] = ingame.bPlayingGame;
  // tileChecker[x][y], y from the bottom.
  nlohmann::ordered_json cells = nlohmann::ordered_json::array();
  // The outer list runs over x, so each inner list is a column. On a board of size 5,
  // tileChecker[2][0] is the bottom cell of the third column.
  for (int x = 0; x < model.size; ++x) {
    nlohmann::ordered_json column = nlohmann::ordered_json::array();
    for (int y = 0; y < model.size; ++y) column.push_back(model.tileChecker.At(x, y));
    cells.push_back(column);
  }
  board["tileChecker"] = cells;
  auto texts = [](const auto& list) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // A missing label gives an empty text, which keeps the positions in line with the rows and
    // columns.
    for (const auto& label : list) out.push_back(label ? label->text : "");
    return out;
  };
  board["rowTexts"] = texts(ingame.horizontalTagTextList);
  board["colTexts"] = texts(ingame.verticalTagTextList);
  board["rows"] = model.rows;
  board["cols"] = model.cols;
  board["rowCompleteCheckers"] = model.rowCompleteCheckers;
  board["colCompleteCheckers"] = model.colCompleteCheckers;
  return board;
}

nlohmann::ordered_json Ui(engine::World& world) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const UiElement& element : ActiveUiElements(world))
    out.push_back({{"name", element.name},
                   {"label", element.label},
                   {"rect", {element.screen.x, element.screen.y, element.screen.width, element.screen.height}},
                   {"interactable", element.bInteractable}});
  return out;
}

// Solved pictures, and the solved tiles of every picture that has some but not all of them.
nlohmann::ordered_json Progress() {
  const UserData& data = UserDatabase::GetUserData();
  nlohmann::ordered_json cleared = nlohmann::ordered_json::array();
  nlohmann::ordered_json tiles = nlohmann::ordered_json::object();
  for (const auto& [key, map] : data.mapData) {
    if (map.bClear) cleared.push_back(key);
    auto done = std::count(map.completeDivision.begin(), map.completeDivision.end(), true);
    // Only pictures that are begun but not solved get an entry, as the pair of solved tiles and
    // total tiles: 3 of 16 gives [3, 16]. The key is made a string because JSON object keys have
    // to be strings.
    if (!map.bClear && done > 0) tiles[std::to_string(key)] = {done, map.completeDivision.size()};
  }
  return {{"hint", data.hint}, {"cleared", cleared}, {"tiles", tiles}};
}

}  // namespace

std::string DumpState(engine::World& world) {
  nlohmann::ordered_json doc;
  doc["scene"] = world.ActiveSceneName();
  doc["frame"] = world.GetClock().frameCount;
  doc["game"] = GameState();
  doc["preferences"] = Preferences(world.GetServices().preferences);
  doc["ui"] = Ui(world);
  doc["progress"] = Progress();
  // Outside a started puzzle the "ingame" key is absent, so a reader has to test for it.
  if (auto* ingame = world.FindByType<Ingame>(); ingame && ingame->IsStarted()) {
    // The board has to be stored first: AddScreenRects adds its rectangles to this same object,
    // and a later assignment would replace them.
    doc["ingame"] = Board(*ingame);
    AddScreenRects(doc["ingame"], world, *ingame);
  }
  return doc.dump(2);
}

}  // namespace pixeltale
