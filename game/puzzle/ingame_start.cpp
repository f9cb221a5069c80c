/*
 * Brings the puzzle scene up from the picture and tile chosen in GameManager. SceneStart runs as a
 * coroutine: it finds the picture, widens the cameras, cuts the tile and derives the solution,
 * builds the board and its clues, and lays the saved marks on top. The order matters, because
 * later stages read what earlier ones left behind: clues need the solution and the tile size, and
 * the saved marks need the layer images. A picture or tile that cannot be found sends the player
 * to another scene before the board is built.
 */
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/canvas_manager.h"
#include "game/board/screen_adaptation.h"
#include "game/puzzle/ingame.h"
#include "game/puzzle/tile_solution.h"
#include "game/services/advert_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/tutorial/option_tutorial.h"

namespace pixeltale {

void Ingame::OnControllerStart() { StartRoutine(SceneStart()); }

engine::Routine Ingame::SceneStart() {
  auto& services = GetWorld().GetServices();
  services.preferences.SetInt(prefs::kIntro, 3);
  co_await engine::NextFrame();

  // Scales with screen density: 160 dpi gives 17.6, cut to 17 pixels.
  services.input.dragThreshold = static_cast<int>(services.device.Dpi() * 0.5f / 4.54f);
  SetImageInfo();
  // Loaded now, so that an advert is usually ready by the time the hints run out.
  AdvertManager::Instance().LoadReward();
  // The steps below read imageInfo, so the scene is left here when no picture was found.
  if (!imageInfo) {
    ReturnToPreviousScene();
    co_return;
  }
  // Has to be set before CreateTags, which reads it through TagScale.
  if (Size() == 20) numberTagScaleRatio = 0.9f;
  // The cameras widen before the board is built, so that every screen point the layout
  // converts is one the player will see.
  float xScaleMul = canvasManager ? canvasManager->xScaleMul : 1;
  // A multiplier of 1.2 takes the size from 5 to 6, and SetBoard divides it out again.
  if (mainCamera) mainCamera->orthographicSize = 5 * xScaleMul;
  if (engine::Camera* camera = UICamera()) camera->orthographicSize = 5 * xScaleMul;
  if (backgroundTR) backgroundTR->SetLocalScale(backgroundTR->LocalScale() * xScaleMul);
  SetTextures();
  // The controls under the board take their places first: the board is framed between them.
  SetControlPad();
  SetBoard();
  SetMagnify();
  SetInteractable();
  LoadPlayData();

  // The key's presence is what counts, not its value, so writing 0 is enough to keep the tutorial
  // from opening again.
  if (!services.preferences.HasKey(prefs::kTutorial)) {
    services.preferences.SetInt(prefs::kTutorial, 0);
    if (tutorial) tutorial->SetActive(true);
  }
  if (Size() > 14 && !services.preferences.HasKey(prefs::kZoomTuto)) {
    services.preferences.SetInt(prefs::kZoomTuto, 0);
    if (zoomTuto) ShowAfterOptionTutorial(tutorial.Get(), *zoomTuto);
  }

  bBoardReady = true;
}

void Ingame::SetImageInfo() {
  auto& game = GameManager::Instance();
  auto& catalogue = ImageInfoManager::Instance();
  // Coming from the main scene selects the normal catalogue; with another or an empty previous
  // scene the big one is searched.
  bool bNormal = game.PrevSceneName == scenes::kMain;
  imageInfo = bNormal ? catalogue.normalImageInfoContainer.Find(game.ImageKey)
                      : catalogue.bigImageInfoContainer.Find(game.ImageKey);
  if (!imageInfo) {
    engine::Log::Error("puzzle ", game.ImageKey, " is not in the ", bNormal ? "normal" : "big", " catalogue");
    return;
  }
  if (game.GridIndex < 0 || game.GridIndex >= imageInfo->TileCount()) {
    engine::Log::Error("picture ", game.ImageKey, " has no tile ", game.GridIndex);
    // Cleared so that SceneStart's one null test also covers a bad tile index.
    imageInfo = nullptr;
  }
}

void Ingame::ReturnToPreviousScene() {
  auto& game = GameManager::Instance();
  std::string back = game.PrevSceneName.empty() ? scenes::kMain : game.PrevSceneName;
  if (!GetWorld().Scenes().Has(back)) back = scenes::kMain;
  GetWorld().LoadScene(back);
}

bool Ingame::IsSolutionFilled(int x, int y) const { return solution.At(x, y); }

void Ingame::SetTextures() {
  pixelTransparentImage = engine::Image(pixelsPerTile, pixelsPerTile);
  // DrawCross places a mark by the mark's own size, so the blank one must match the cross or it
  // would erase the wrong area.
  int crossSide = xImage ? xImage->Width() : pixelsPerTile;
  xTransparentImage = engine::Image(crossSide, crossSide);
  // The tile comes first: the solution, colour tiles and decoy are derived from it, and the decoy
  // also needs the colour tiles.
  pixelTileImage = std::make_shared<engine::Image>(CutTile(*imageInfo, GameManager::Instance().GridIndex));
  solution = SolutionOf(*pixelTileImage, *imageInfo);
  colorTileContainer = BuildColorTileContainer(*pixelTileImage, *imageInfo, patternImageList, pixelsPerTile);
  monoChromeTileList = BuildMonoChromeTiles(patternImageList, monoChromeTileColor, pixelsPerTile);
  fakePixelTileImage = std::make_shared<engine::Image>(MakeDecoyTile(*pixelTileImage, *imageInfo, colorTileContainer, random));
}

// Other layers are placed relative to this: back board -2, crosses -1, clue tags +9.
int Ingame::FillOrder() const { return pixelTileRenderer ? pixelTileRenderer->sortingOrder : 0; }

void Ingame::SetBoard() {
  int size = Size();
  auto& device = GetWorld().GetServices().device;
  float screenW = static_cast<float>(device.ScreenWidth()), screenH = static_cast<float>(device.ScreenHeight());
  if (backBoard) backBoard->GetNode().SetActive(true);

  pixelBoardImage = std::make_shared<engine::Image>(size * pixelsPerTile, size * pixelsPerTile);
  pixelBoardImage->filter = engine::FilterMode::Point;
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y)
      pixelBoardImage->CopyBlock(pixelTransparentImage, 0, 0, pixelsPerTile, pixelsPerTile, x * pixelsPerTile,
                                 y * pixelsPerTile);
  pixelBoardImage->Apply();

  float k = BoardWidthFactor(device.ScreenWidth(), device.ScreenHeight());
  // The board's share is of the visible width before the cameras widened for a squat screen.
  float ortho = mainCamera ? mainCamera->orthographicSize : 5;
  if (canvasManager) ortho /= canvasManager->xScaleMul;
  // The sprite's pixels per unit are chosen so that the board is d / screenH world units wide,
  // whatever its cell count. With ortho 5, a 1080 x 1920 screen and k = 1.8, d is 9720 and the
  // board 5.0625 units wide.
  float d = ortho * screenW * k;
  pixelTileRenderer->sprite =
      engine::Sprite::FromImage(pixelBoardImage, size * pixelsPerTile * screenH / d, {0.5f, 0.5f});
  if (auto* collider = pixelTileRenderer->GetNode().GetComponent<engine::BoxCollider>())
    collider->size = pixelTileRenderer->sprite.Size();

  int crossW = xImage ? xImage->Width() : pixelsPerTile, crossH = xImage ? xImage->Height() : pixelsPerTile;
  xBoardImage = std::make_shared<engine::Image>(size * crossW, size * crossH);
  xBoardImage->filter = engine::FilterMode::Bilinear;
  xBoardImage->Apply();
  // The cross image may have another pixel size, but the same d makes it cover exactly the area of
  // the fill layer.
  xTileRenderer->sprite = engine::Sprite::FromImage(xBoardImage, size * crossW * screenH / d, {0.5f, 0.5f});
  xTileRenderer->sortingOrder = FillOrder() - 1;

  if (backBoard) {
    backBoard->color = backBoardColor;
    backBoard->sortingOrder = FillOrder() - 2;
    engine::Vec2 boardSize = pixelTileRenderer->sprite.Size();
    engine::Vec2 backSize = backBoard->sprite ? backBoard->sprite.Size() : engine::Vec2{1, 1};
    backBoard->GetNode().SetLocalScale({boardSize.x / backSize.x, boardSize.y / backSize.y, 1});
  }
  // CreateTags writes crosses and complete flags into the model, so the checker is set up before
  // it.
  InitializeTileChecker();

  SetBoardTransform();
  CalculateTileSize();
  SetBoardCorner();
  CreateGridLines();
  CreateTags();
  // Long row clues first take the size they would have on a screen without insets, so that the fit
  // makes room for them inside the safe area rather than squeezing them into what is left there;
  // only where the fit could not make that room do they shrink further.
  FitRowTagsRightOf(0);
  FitBoardToScreen();
  FitRowTagsRightOf(GetWorld().GetServices().device.SafeArea().x);
  CreateGuideNumbers();
  CreateFocusLine();
  CreateSelectionArea();
  SetHeartTransform();
  SetMask();
  SetGuideNumberPos();
  if (areaCount)
    if (auto* group = areaCount->GetComponent<engine::SortingGroup>()) group->sortingOrder = FillOrder() + 11;
}

// Changes the image only; callers apply the layer once their batch is drawn.
void Ingame::DrawCross(int x, int y, const engine::Image& mark) {
  xBoardImage->CopyBlock(mark, 0, 0, mark.Width(), mark.Height(), x * mark.Width(), y * mark.Height());
}

void Ingame::ApplyLayers() {
  pixelBoardImage->Apply();
  xBoardImage->Apply();
}

}  // namespace pixeltale
