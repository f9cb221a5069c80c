#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "game/board/ui_auto_adjust.h"
#include "game/board/undo_history.h"
#include "game/puzzle/board_model.h"
#include "game/puzzle/cell_images.h"
#include "game/puzzle/fill_rules.h"
#include "game/puzzle/solver/solve_step.h"
#include "game/state/image_info.h"

namespace engine {
class Camera;
class CanvasGroup;
class DiscRenderer;
class ClipMask;
class GlyphCache;
class Label;
class Node;
class Button;
class Toggle;
class SpriteRenderer;
class UiImage;
class UiRect;
class WorldLabel;
}  // namespace engine

namespace pixeltale {

class CanvasManager;
class ControlPadKey;
class Popup;

// A cell index pair; -100 and 100 stand for beyond the left/bottom and right/top edge, -1 for idle.
struct IndexPair {
  int x = -1, y = -1;
  bool operator==(const IndexPair&) const = default;
  bool IsOnBoard() const { return x >= 0 && x <= 99 && y >= 0 && y <= 99; }
};

// The arrow keys' directions (game/board/cursor_moves.h).
enum class Arrow;

enum class DragMode { None = 0, FillTile = 1, TileMove = 2 };
enum class MouseDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// The puzzle scene's controller: one tile of one catalogue picture as a board to solve.
// Its work is split by concern across ingame_*.cpp (model and start-up here in game/puzzle,
// layout in game/board).
class Ingame : public UIAutoAdjust {
 public:
  // Model.
  const ImageInfo* imageInfo = nullptr;
  std::shared_ptr<engine::Image> pixelTileImage;
  std::shared_ptr<engine::Image> fakePixelTileImage;
  engine::Image pixelTransparentImage;
  std::shared_ptr<engine::Image> xImage;
  engine::Image xTransparentImage;
  std::shared_ptr<engine::Image> failImage;
  std::vector<engine::Image> patternImageList;
  std::vector<engine::Image> monoChromeTileList;
  ColorTileContainer colorTileContainer;
  BoardModel model;
  CellGrid<bool> solution;  // the tile's filled cells, read once from its pixels
  int pixelsPerTile = 10;
  int tagHeightPixels = 20;
  float numberTagScaleRatio = 0.65f;
  int life = 10;
  bool bPlayingGame = true;
  bool bAutoPlay = false;
  bool bFillCheck = true;
  engine::Color backBoardColor = engine::Color::White();
  engine::Color monoChromeTileColor = engine::Color::White();
  engine::Color tagColor = engine::Color::White();
  engine::Color tagNumberOnColor = engine::Color::White();
  engine::Color tagNumberOffColor = engine::Color::White();
  std::mt19937 random{std::random_device{}()};

  // View: the board layers and what is laid out around them.
  engine::Handle<engine::Camera> mainCamera;
  engine::Handle<engine::Camera> uiCamera;
  engine::Handle<engine::Node> backgroundTR;
  engine::Handle<engine::SpriteRenderer> pixelTileRenderer;
  engine::Handle<engine::SpriteRenderer> xTileRenderer;
  engine::Handle<engine::SpriteRenderer> backBoard;
  std::shared_ptr<engine::Image> pixelBoardImage;  // the fill layer's pixels
  std::shared_ptr<engine::Image> xBoardImage;      // the cross layer's pixels
  engine::Handle<engine::UiRect> boardPosOnCanvas;
  engine::Handle<engine::Node> board;
  engine::Handle<engine::Node> horizontalTags;
  engine::Handle<engine::Node> verticalTags;
  engine::Handle<engine::ClipMask> boardMask;
  engine::Handle<engine::ClipMask> horizontalTagMask;
  engine::Handle<engine::ClipMask> verticalTagMask;
  engine::Handle<engine::UiRect> heart;
  // The controls laid out around the board: the board and its clues keep clear of them.
  std::vector<engine::Handle<engine::UiRect>> layoutControls;
  engine::Handle<engine::Node> areaCount;
  engine::Handle<CanvasManager> canvasManager;
  engine::Handle<engine::Node> tutorial;
  engine::Handle<Popup> notEnoughHint;          // the not-enough-hint popup, when the scene has one
  engine::Handle<engine::Toggle> optionToggle;  // opens and closes the in-game options
  engine::Handle<engine::Toggle> checkToggle;   // the fill pen
  engine::Handle<engine::Toggle> xToggle;       // the cross pen
  // The option panel, its backdrop and its switches; each switch stores its setting at once.
  engine::Handle<Popup> options;
  engine::Handle<engine::Button> optionBackground;
  engine::Handle<engine::Toggle> bgmToggle, sfxToggle;
  engine::Handle<engine::Toggle> autoCheckToggle, autoFillToggle, mapColorToggle, lifeToggle;
  engine::Handle<engine::Button> backButton, resetButton;
  // Take back the last move and replay it; each is shown disabled while there is nothing to do.
  engine::Handle<engine::Button> undoButton, redoButton;
  UndoHistory undoHistory;
  engine::Handle<engine::Node> zoomTuto;

  // The control pad: four arrow keys move the cursor, the pens become keys that mark it, and
  // the scroll toggle in the pad's middle switches to extending a run from the start cell.
  engine::Handle<engine::UiRect> controlPad;
  engine::Handle<engine::UiRect> hintButton;
  engine::Handle<engine::Toggle> controlPadToggle;
  engine::Handle<engine::Toggle> scrollPadToggle;
  // The pen buttons' keys, shown over them while the pad is on.
  engine::Handle<ControlPadKey> checkKey, xKey;
  // The pad's own small popup, opened from the pad, with the speed and side choices.
  engine::Handle<Popup> controlPadOption;
  engine::Handle<engine::Button> controlPadOptionButton;
  engine::Handle<engine::Button> controlPadOptionBackground;
  // Speed and side choices; the pad's popup and the option panel each have a set.
  struct ControlPadChoices {
    engine::Handle<engine::Toggle> controlPadSlowSpeedToggle, controlPadNormalSpeedToggle, controlPadFastSpeedToggle;
    engine::Handle<engine::Toggle> controlPadLeftPosToggle, controlPadRightPosToggle;
  };
  std::vector<ControlPadChoices> controlPadChoices;
  bool bLeftKeyPressed = false, bRightKeyPressed = false, bUpKeyPressed = false, bDownKeyPressed = false;
  bool bCheckKeyPressed = false, bXKeyPressed = false;
  float controlPadKeyDelay = 0;
  bool bScrollMode = false;
  std::string lineTemplate = "BoardLine";
  std::string guideNumberTemplate = "GuideNumber";
  std::string rowTagTemplate = "RowTag";
  std::string columnTagTemplate = "ColumnTag";
  engine::Color lineColor = engine::Color::White();
  engine::Color thickLineColor = engine::Color::White();
  engine::Color focusLineColor = engine::Color::White();
  engine::Color selectionAreaColor = engine::Color::White();
  engine::Color selectionAreaOutlineColor = engine::Color::White();
  engine::Color guideNumberColor = engine::Color::White();
  engine::Color selectedTagColor = engine::Color::White();
  float thickLineWidth = 1.3f;
  engine::Handle<engine::UiImage> heartImage;
  engine::Handle<engine::Label> heartCountText;
  std::vector<engine::Sprite> heartSprites;  // [0] whole, [1] breaking
  // The result boards are scene content; the builder tells the controller how to show them.
  std::function<void()> showSuccessBoard;
  std::function<void()> showFailBoard;

  // Shown while a stylus drags a selection; lifting the stylus over it marks nothing.
  engine::Handle<engine::UiImage> penCancel;

  // The magnifier: a camera over the board renders what lies around the glass into the lens,
  // enlarged. The camera's first child is the glass group (glass, lens picture and handle); the
  // lens node's scale is the lens picture's diameter in the group's units.
  engine::Handle<engine::Camera> magnifyCamera;
  engine::Handle<engine::SpriteRenderer> magnifyGlass, magnifyHandle;
  engine::Handle<engine::DiscRenderer> magnifyLens;
  engine::Handle<engine::Toggle> magnifyToggle;

  // Hint demonstration: the planned steps and the overlay shown while they play.
  std::vector<SolveStep> autoPlaySequenceList;
  engine::Handle<engine::CanvasGroup> autoPlayMask;
  engine::Handle<engine::UiRect> autoPlayFog;           // laid over the board when the overlay opens
  engine::Handle<engine::UiImage> autoPlayRingImage;    // radial fill: the share of steps played
  engine::Handle<engine::UiRect> autoPlayStopButton;
  engine::Handle<engine::Label> hintText;               // the hint count on the hint button

  // Selection and gesture state.
  IndexPair initialTouchIndexOnBoard;
  IndexPair currentTouchIndexOnBoard;
  IndexPair prevTouchIndexOnBoard;
  engine::Vec2 initialTouchPos{-1, -1};
  engine::Vec2 currentTouchPos;
  engine::Vec2 initialBoardPos;
  engine::Vec2 initTouchVector[2];
  float initTouchDist = 0;
  float pressedTime = 0;
  float pressedThreadHold = 0.2f;
  float tileMoveThreadHold = 0.1f;
  float scaleThreadHold = 10;
  bool bTouchMagnifyGlass = false;
  bool bTouchMagnifyHandle = false;
  DragMode dragMode = DragMode::None;
  MouseDirection mouseDirection = MouseDirection::None;
  // Desktop keys: the time to the next step of a held arrow, and the pen key held, if any,
  // whose release marks the run the arrows chose meanwhile.
  float keyboardKeyDelay = 0;
  enum class KeyPen { None, Fill, Cross };
  KeyPen heldPenKey = KeyPen::None;

  // Layout results.
  engine::Vec3 mainPos;
  float delTileSize = 0;
  float delBoardPixelSizeX = 0, delBoardPixelSizeY = 0;
  engine::Vec2 cornerMin, cornerMax;
  engine::Vec2 touchMoveCornerMin, touchMoveCornerMax;
  // World x and y that row clues and column clues do not pass while they grow with the zoom.
  float rowClueLimitX = -1e9f, columnClueLimitY = 1e9f;
  std::vector<engine::Handle<engine::Node>> horizontalGridLineList, verticalGridLineList;
  std::vector<engine::Handle<engine::Node>> horizontalGuideNumberList, verticalGuideNumberList;
  std::vector<engine::Handle<engine::WorldLabel>> horizontalTagTextList, verticalTagTextList;
  engine::Handle<engine::Node> horizontalFocusLine, verticalFocusLine;
  engine::Handle<engine::Node> selectedArea, selectedAreaOutLineLeft, selectedAreaOutLineTop,
      selectedAreaOutLineRight, selectedAreaOutLineBottom;

  int Size() const { return imageInfo ? imageInfo->size : 0; }
  int Life() const { return life; }
  bool IsStarted() const { return bBoardReady; }
  bool IsSolutionFilled(int x, int y) const;

  // Start-up.
  void SetImageInfo();
  void SetTextures();
  void SetBoard();
  void InitializeTileChecker() { model.InitializeTileChecker(Size()); }
  void CreateTags();
  // Long row clues narrow to the room between the board, as the camera frames it now, and
  // screenLeft (a screen x) plus a margin, so that the board need not shrink for them.
  void FitRowTagsRightOf(float screenLeft);

  // Layout.
  void SetBoardTransform();
  void CalculateTileSize();
  void SetBoardCorner();
  // Frames the main camera so that the board, its clues and the lives indicator fit the
  // screen between the controls; runs once the clues exist.
  void FitBoardToScreen();
  // The screen changed size (a desktop window resized): everything laid out is laid out again.
  void OnScreenChanged();
  // The board at home scale, framed again between the controls as they stand now.
  void RefitBoard();
  void CreateGridLines();
  void CreateGuideNumbers();
  void CreateFocusLine();
  void CreateSelectionArea();
  void SetHeartTransform();
  void SetMask();
  void SetGuideNumberPos();
  void SetGridlineTransform();
  float LineThickness(bool bThick) const;
  void SetTagTransform();
  void ReleaseTouchProc();

  // Selection display.
  void SetSelectedAreaTransformOnKeyDown();
  void SetSelectedAreaTransformOnHorizontalDrag();
  void SetSelectedAreaTransformOnVerticalDrag();
  void SetFocusLineTransform(IndexPair indexOnBoard);

  // Rules of play.
  void FillTileOnKeyUp(bool bFill);
  void CheckAnswer(bool bRow, int index, int start, int end);
  void CheckRow(int y);
  void CheckCol(int x);
  void SetLife(int value);
  void ChangeTileColor();
  void OnAutoCheckChanged(bool bOn);
  void OnAutoFillChanged(bool bOn);
  void OnMapColorChanged(bool bOn);
  void OnLifeModeChanged(bool bOn);

  // Play state and completion.
  std::string PlayStateKey() const;
  void LoadPlayData();
  void LocalSaveAndJudgeComplete();
  bool IsCorrectAnswer() const;
  void OpenSuccessBoard();
  void OpenFailBoard();
  void BackButton();
  void ResetButton();

  // Hint and auto-play.
  void HintButtonEvent();
  void AutoPlay();
  void AutoPlayStopButtonEvent();
  void SolveNonogram();
  // Runs the action after delay seconds of real time, at once when delay is not above 0.
  void DelayExecutor(float delay, std::function<void()> action);
  void ShowHintCount();

  // In-game controls.
  void SetInteractable();
  void CheckToggle(bool value);
  void XToggle(bool value);
  void OptionToggle(bool value);
  void OptionBackgroundButton();
  void BGMToggle(bool value);
  void SFXToggle(bool value);
  void AutoCheckToggle(bool value);
  void AutoFillToggle(bool value);
  void MapColorToggle(bool value);
  void LifeToggle(bool value);
  // Player moves taken back and replayed; a move that cost a life cannot be taken back.
  void UndoButton();
  void RedoButton();
  // A player move took the board from `before`, when the player had `lifeBefore` lives.
  void RecordMove(const CellGrid<int>& before, int lifeBefore);
  void RefreshUndoButtons();
  // The camera that draws the interface: the one given, else the one tagged "UI Camera".
  engine::Camera* UICamera();

  // Control pad.
  void UpdateControlPadEvent();
  void ControlPadLeftKey() { bLeftKeyPressed = true; }
  void ReleaseControlPadLeftKey() { bLeftKeyPressed = false; }
  void ControlPadRightKey() { bRightKeyPressed = true; }
  void ReleaseControlPadRightKey() { bRightKeyPressed = false; }
  void ControlPadUpKey() { bUpKeyPressed = true; }
  void ReleaseControlPadUpKey() { bUpKeyPressed = false; }
  void ControlPadDownKey() { bDownKeyPressed = true; }
  void ReleaseControlPadDownKey() { bDownKeyPressed = false; }
  void CheckKeyDown();
  void CheckKeyPressed();
  void ReleaseCheckKey() { bCheckKeyPressed = false; }
  void XKeyPointerDown();
  void XKeyPressed();
  void ReleaseXKey() { bXKeyPressed = false; }
  void ControlPadToggle(bool value);
  void ScrollPadToggle(bool value);
  void FocusMoveSlowSpeedToggle(bool value);
  void FocusMoveNormalSpeedToggle(bool value);
  void FocusMoveFastSpeedToggle(bool value);
  void LeftUIPositionToggle(bool value);
  void RightUIPositionToggle(bool value);
  void ChangeControlPadPosition();
  void ControlPadOptionButton();
  void ControlPadOptionBackgroundButton();
  bool IsControlPadOn() const;
  // The pad's speed and side choices show the stored values.
  void SyncControlPadChoices();
  // Puts the cursor on the top-left cell when it is off the board.
  void PlaceCursor();

  // Touch, zoom and pan.
  void TouchProc();
  // The device's back key: closes the hint popup, else opens or closes the options.
  void BackKey();
  IndexPair GetIndexOnBoard(engine::Vec3 worldPos) const;
  void ClampBoard();
  void PenCancel();

  // Magnifier.
  void SetMagnify();
  // Moves the glass to the world point `pos`; the camera keeps its depth.
  void SetMagnifyPosition(engine::Vec3 pos);
  void MagnifyToggle(bool value);
  // The cell under the glass's centre, where the focus cross rests while the magnifier is on.
  IndexPair GlassIndex() const;
  void ShowFocusUnderGlass();

  // Drawing a cell means copying a block into a layer; the layers are applied after a batch.
  void DrawCross(int x, int y, const engine::Image& mark);
  void ApplyLayers();
  int FillOrder() const;

 protected:
  void OnControllerStart() override;
  void OnUpdate() override;

 private:
  engine::Routine SceneStart();
  engine::Rect FillBounds() const;
  engine::Node& MakeLine(engine::Color color, int order);
  float BottomReserveWorldY() const;
  float TagScale() const;
  float HomeTagScale() const;
  // The scale that keeps the board's world-sized texts (guide numbers, the run counter) as large
  // on screen as under the phone's camera, however far the screen fit widened the camera.
  float ScreenTextScale() const;
  // Pixels per canvas unit of the scene's interface.
  float CanvasScale() const;
  void SetMainCameraView(float orthographicSize, engine::Vec2 position);
  void ReturnToPreviousScene();
  void PlaceOutline();
  void PlaceCounter(engine::Vec2 endCell, int length);
  bool IsOptionOn(const char* key) const;
  // The picture a player's fill takes its colour from: the solution with lives on, else the decoy.
  const engine::Image& FillColorSource() const;
  void DrawFilled(int x, int y, const engine::Image& colorSource);
  void DrawEmpty(int x, int y);
  void ApplyChange(const CellChange& change);
  // With lives on a wrong fill must show as a wrong cell and cost its life.
  void MarkWrongFills();
  void SavePlayState();
  // Saves the progress of a solved puzzle, drops its board and opens the success board later.
  void SaveCompletion();
  // Grey the clue of a line that matches and, when bMayCross, cross the rest of a finished line.
  void LineCheckInto(bool bRow, int index, bool bMayCross);
  // Shows codes on the board, with the clues greyed as they match, and saves them.
  void ShowUndoneBoard(const CellGrid<int>& codes);
  // Ctrl+Z takes back, Ctrl+Shift+Z and Ctrl+Y replay.
  void UndoKeys();
  // Arrows move the cursor (Shift: five cells), Space or Z fill, X crosses, + and - zoom.
  void KeyboardPlay();
  void KeyboardPenKeys();
  void KeyboardArrows();
  void KeyboardZoom();
  // The pad's connections and its layout as stored, at scene start.
  void SetControlPad();
  void ConnectControlPad();
  // Pad on or off: the pens become keys or toggles again.
  void SetPenKeys(bool bKeys);
  // Every control under the board where the stored pad state puts it; sliding there when
  // bAnimate, and the board framed again for it when bRefit.
  void PlaceBottomControls(bool bAnimate, bool bRefit);
  void StepControlPad(Arrow arrow);
  // Pans a zoomed board so that the cursor's cell lies in the board's window.
  void KeepCursorInView();
  void ShowCursorRun();
  engine::Routine ColorReveal();
  engine::Routine PlayAutoSequence();
  void ResetZoom();
  void GrowMagnifier();
  void RemoveWrongMarks();
  void ShowAutoPlayOverlay();
  void EndAutoPlay();
  void PlayStepCell(bool bFill, int x, int y);

  bool bBoardReady = false;
  engine::TaskId autoPlayRoutine = 0;  // the demonstration playing, or the last one
};

}  // namespace pixeltale
