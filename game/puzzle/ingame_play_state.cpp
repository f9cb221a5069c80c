/*
 * Stores an unfinished board, brings it back, and takes a solved one to its end. The marks are
 * encoded into preferences under a key for the picture and tile; loading redraws them and reruns
 * the line checks. LocalSaveAndJudgeComplete saves the board and, once the lines are all complete,
 * clears bPlayingGame so that completion is recorded a single time. The progress is then saved,
 * the stored board dropped, and the success board opened after a delay.
 */
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/play_state.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"

namespace pixeltale {

std::string Ingame::PlayStateKey() const {
  bool bTiled = imageInfo && imageInfo->TileCount() > 1;
  return pixeltale::PlayStateKey(GameManager::Instance().ImageKey, GameManager::Instance().GridIndex, bTiled);
}

void Ingame::SavePlayState() {
  GetWorld().GetServices().preferences.SetString(PlayStateKey(), EncodePlayState(model.tileChecker));
}

// Needs the board already built, since it draws into the layer images and overwrites the codes set
// by CreateTags.
void Ingame::LoadPlayData() {
  auto& preferences = GetWorld().GetServices().preferences;
  std::string key = PlayStateKey();
  if (!preferences.HasKey(key)) return;
  auto codes = DecodePlayState(preferences.GetString(key), Size());
  if (!codes) {
    // A board saved for another size or damaged: start empty rather than guess.
    engine::Log::Warning("play state ", key, " does not fit a ", Size(), " x ", Size(), " board; discarded");
    preferences.DeleteKey(key);
    return;
  }
  const engine::Image& source = FillColorSource();
  for (int x = 0; x < Size(); ++x)
    for (int y = 0; y < Size(); ++y) {
      int code = codes->At(x, y);
      model.tileChecker.Set(x, y, code);
      if (code == kCellWrong) {
        DrawCross(x, y, *failImage);
        // Lives are not read from the save: a board with two wrong marks loads with two lives
        // fewer.
        SetLife(life - 1);
      } else if (code == kCellCrossed) {
        DrawCross(x, y, *xImage);
      } else if (code == kCellFilled) {
        DrawFilled(x, y, source);
      }
    }
  // Fills made while lives were off are judged now, as switching lives on during play does.
  if (IsOptionOn(prefs::kLifeMode)) MarkWrongFills();
  ApplyLayers();
  // The checks read whole lines, so they wait until the grid is restored; they refresh clues and
  // flags without judging completion.
  for (int x = 0; x < Size(); ++x) CheckCol(x);
  for (int y = 0; y < Size(); ++y) CheckRow(y);
}

// Reads the flags left by the last line checks, so lines that changed must be checked before this
// is asked.
bool Ingame::IsCorrectAnswer() const {
  for (bool b : model.colCompleteCheckers)
    if (!b) return false;
  for (bool b : model.rowCompleteCheckers)
    if (!b) return false;
  return true;
}

void Ingame::LocalSaveAndJudgeComplete() {
  if (bPlayingGame) SavePlayState();
  if (!IsCorrectAnswer() || life <= 0 || !bPlayingGame) return;
  bPlayingGame = false;

  auto& game = GameManager::Instance();
  MapData* progress = UserDatabase::GetUserData().FindMapData(game.ImageKey);
  // Even without a record, the solved board still goes through SaveCompletion and the success
  // board opens.
  if (!progress) {
    engine::Log::Error("no progress record for picture ", game.ImageKey);
  } else if (imageInfo->TileCount() > 1) {
    auto& tiles = progress->completeDivision;
    // A tile solved before adds no second key. Tile 2 of picture 15 adds 15_2, and the last open
    // tile adds 15 as well unless the picture is already marked clear.
    if (game.GridIndex < static_cast<int>(tiles.size()) && !tiles[game.GridIndex]) {
      tiles[game.GridIndex] = true;
      game.ClearKeys.push_back(std::to_string(game.ImageKey) + "_" + std::to_string(game.GridIndex));
    }
    bool bAllSolved = std::all_of(tiles.begin(), tiles.end(), [](bool b) { return b; });
    if (!bAllSolved) {
      SaveCompletion();
      return;
    }
  }
  if (progress && !progress->bClear) {
    progress->bClear = true;
    game.ClearKeys.push_back(std::to_string(game.ImageKey));
  }
  SaveCompletion();
}

void Ingame::SaveCompletion() {
  // The progress is saved before the board is dropped, so a stop in between leaves the solved
  // board to resume rather than an empty one of an unsolved picture.
  UserDatabase::SaveUserData(true);
  GetWorld().GetServices().preferences.DeleteKey(PlayStateKey());
  CallLater(1, [this] { OpenSuccessBoard(); });
}

void Ingame::OpenSuccessBoard() {
  // With map colours on the fills already wear their colours, so the reveal is skipped.
  if (IsOptionOn(prefs::kMapColor)) {
    if (showSuccessBoard) showSuccessBoard();
    return;
  }
  StartRoutine(ColorReveal());
}

engine::Routine Ingame::ColorReveal() {
  // Row Size() - 1 is the top one, so the colours come down the board one row per frame.
  for (int y = Size() - 1; y >= 0; --y) {
    for (int x = 0; x < Size(); ++x)
      if (IsSolutionFilled(x, y)) {
        const auto* cells = colorTileContainer.Find(PackColor(pixelTileImage->GetPixel(x, y)));
        if (!cells || cells->empty()) continue;
        std::uniform_int_distribution<size_t> pick(0, cells->size() - 1);
        pixelBoardImage->CopyBlock((*cells)[pick(random)], 0, 0, pixelsPerTile, pixelsPerTile, x * pixelsPerTile,
                                   y * pixelsPerTile);
      }
    pixelBoardImage->Apply();
    co_await engine::NextFrame();
  }
  if (showSuccessBoard) showSuccessBoard();
}

void Ingame::OpenFailBoard() {
  if (showFailBoard) showFailBoard();
}

void Ingame::BackButton() {
  auto& game = GameManager::Instance();
  if (game.PrevSceneName == scenes::kMain) {
    const MapData* progress = UserDatabase::GetUserData().FindMapData(game.ImageKey);
    if (progress)
      for (bool bSolved : progress->completeDivision)
        if (!bSolved) {
          game.IsNormalBigClear = false;
          break;
        }
  }
  std::string back = game.PrevSceneName.empty() ? scenes::kMain : game.PrevSceneName;
  // Overwritten only after the way back has been read from it.
  game.PrevSceneName = scenes::kIngame;
  SoundManager::Instance().PlaySFX("Button", false, 0);
  GetWorld().LoadScene(back);
}

void Ingame::ResetButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // Must precede the reload, or LoadPlayData would bring the old marks back.
  GetWorld().GetServices().preferences.DeleteKey(PlayStateKey());
  GetWorld().LoadScene(scenes::kIngame);
}

}  // namespace pixeltale
