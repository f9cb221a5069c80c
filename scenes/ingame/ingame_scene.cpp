/*
 * Assembles the whole puzzle screen in code: cameras, the board with its clip masks, the canvas
 * with its buttons, the controller, and then the panels and overlays. The order matters. Templates
 * come first, then the pieces the controller refers to, then the controller, whose fields are
 * filled with pointers to them. The builders for the pad, the panel, the tutorials and the result
 * boards run last, as they take nodes or the controller made before them. Nothing is spawned for a
 * particular puzzle here; lines, clues and guide numbers wait as templates.
 */
#include "scenes/ingame/ingame_scene.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/clip_mask.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/canvas_manager.h"
#include "game/menus/not_enough_hint.h"
#include "game/puzzle/ingame.h"
#include "game/ui/custom_button.h"
#include "game/ui/localized_text.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/autoplay_overlay.h"
#include "scenes/ingame/board_art.h"
#include "scenes/ingame/board_fade.h"
#include "scenes/ingame/control_art.h"
#include "scenes/ingame/control_pad_scene.h"
#include "scenes/ingame/follow_tint.h"
#include "scenes/ingame/ingame_option_panel.h"
#include "scenes/ingame/ingame_palette.h"
#include "scenes/ingame/magnifier_scene.h"
#include "scenes/ingame/pen_cancel_area.h"
#include "scenes/ingame/result_boards_scene.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/not_enough_hint_content.h"
#include "scenes/tutorial/option_tutorial_content.h"
#include "scenes/tutorial/zoom_tutorial_content.h"

namespace pixeltale {

namespace {

using engine::Node;
using engine::Vec2;
namespace pal = palette;

constexpr int kFillOrder = 10;

// No single line inside the round button holds the Russian word at a readable size: it is
// written on two, broken where the word divides.
const LocalizedText kHintCaption{"HINT", "INDICE", "TIPP", "ヒント", "힌트", "ПОД-\nСКАЗКА", "PISTA"};
// The room the caption has inside the round button: as wide as two lines can be and still
// clear the rim, and somewhat taller than they need, so that best fit never has to drop one.
constexpr Vec2 kHintCaptionBox{116, 90};

using ui::AddImage;
using ui::AddRect;

// Shared by the clues, the guide numbers and the run-length counter. Box and font size are in
// label pixels, 100 to a world unit, and word wrap is off, so a line breaks only where the text
// itself does. Callers adjust the returned label's settings afterwards.
engine::WorldLabel& AddWorldLabel(Node& node, engine::World& world, Vec2 box, float fontSize,
                                  engine::TextAlignment alignment) {
  auto& label = node.AddComponent<engine::WorldLabel>();
  label.font = engine::UiFonts::Of(world).Get();
  label.settings.boxSize = box;
  label.settings.fontSize = fontSize;
  label.settings.alignment = alignment;
  label.settings.bWordWrap = false;
  label.settings.lineSpacing = 0.92f;
  label.sortingOrder = 1;
  label.layer = kBoardTextLayer;
  return label;
}

// The factory runs long after this returns, so it captures its arguments by value and the shared
// pointer keeps the strip alive. The name is captured as a bare pointer, though: pass a string
// literal or something else that outlives the registration.
void RegisterClueTag(engine::World& world, const char* name, std::shared_ptr<engine::Image> strip,
                     engine::Rect stripRect, Vec2 stripPivot, Vec2 stripScale, Vec2 textPosition, Vec2 textBox,
                     engine::TextAlignment alignment) {
  world.Templates().Register(name, [=](engine::World& w, Node* parent) -> Node& {
    Node& tag = w.CreateNode(name, parent);
    tag.AddComponent<engine::SortingGroup>();
    Node& text = tag.CreateChild("Text");
    text.SetLocalPosition({textPosition, 0});
    auto& label = AddWorldLabel(text, w, textBox, 15, alignment);
    // Digits of a number close up and the numbers stand apart, so "10 1 4" never reads "1014".
    label.settings.letterSpacing = -0.05f;
    // Added on top of the tighter letters, so that the gap between two numbers is clearly wider
    // than the one between the digits of a number.
    label.settings.wordSpacing = 0.25f;
    // Text and strip sit under one sorting group, which lets a tag sort as a unit against its
    // neighbours.
    Node& back = tag.CreateChild("Back");
    back.SetLocalScale({stripScale.x, stripScale.y, 1});
    // Works out at 16 image pixels per world unit. The row strip's 128 pixels thus reach 8 units
    // and the column strip's 64 reach 4; the 20 across become 1.25 units, cut by the scale of 0.16
    // to 0.2, the same as 20 label pixels.
    back.AddComponent<engine::SpriteRenderer>().sprite =
        engine::Sprite::FromRect(strip, stripRect, 64.0f / 400.0f * 100, stripPivot);
    return tag;
  });
}

// Clue labels, lines and guide numbers are spawned per puzzle size from these templates.
void RegisterBoardTemplates(engine::World& world) {
  // Captured by the line template, so every line shares this one picture.
  auto pixel = art::SolidPixel();
  // Row strips run twice as far, so that they still reach the screen's left edge beside the
  // small board of a wide landscape screen.
  auto rowStrip = engine::ShapeSprites::RoundedRect(128, 20, 6).sprite.image;
  auto columnStrip = engine::ShapeSprites::RoundedRect(20, 64, 6).sprite.image;
  // Looked up as "BoardLine", but the node it makes is called "Line".
  world.Templates().Register("BoardLine", [pixel](engine::World& w, Node* parent) -> Node& {
    Node& line = w.CreateNode("Line", parent);
    line.AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite::FromImage(pixel, 100);
    return line;
  });
  // Row clues reach left from the board, column clues up; every 64 image pixels of a strip stand
  // for 400 label pixels along the clue, 20 across it, rounded at the end against the board.
  RegisterClueTag(world, "RowTag", rowStrip, {0, 0, 128, 20}, {1, 0.5f}, {1, 0.16f}, {-1.99f, 0}, {390, 20},
                  engine::TextAlignment::MiddleRight);
  // The same layout turned upright. Half of the 390 pixel text box is 1.95 units, so an offset of
  // 1.99 leaves 0.04 between the clue and the board's edge. The strip's pivot is at its foot,
  // which puts that edge at the tag's origin.
  RegisterClueTag(world, "ColumnTag", columnStrip, {0, 0, 20, 64}, {0.5f, 0}, {0.16f, 1}, {0, 1.99f}, {20, 390},
                  engine::TextAlignment::LowerCenter);
  world.Templates().Register("GuideNumber", [](engine::World& w, Node* parent) -> Node& {
    Node& guide = w.CreateNode("GuideNumber", parent);
    guide.AddComponent<engine::SortingGroup>();
    Node& text = guide.CreateChild("Text");
    auto& label = AddWorldLabel(text, w, {40, 20}, 14, engine::TextAlignment::UpperCenter);
    // The outline keeps the digits apart from whatever colour lies behind them.
    label.settings.bOutline = true;
    label.settings.outlineColor = engine::Color::White();
    label.settings.outlineWidth = 1.5f;
    return guide;
  });
}

// Its icon or caption takes the face's pressed and disabled tint, so that an undo with nothing
// to take back looks out of use all over.
Node& MakeRoundButton(Node& parent, const char* name, Vec2 anchor, Vec2 position, float side) {
  Node& node = parent.CreateChild(name);
  AddRect(node, anchor, position, {side, side});
  // The picture is a full disc, 64 being half of 128, and is stretched to whatever side the button
  // has.
  AddImage(node, engine::ShapeSprites::RoundedRect(128, 128, 64).sprite.image, pal::kButton);
  node.AddComponent<CustomButton>();
  return node;
}

// Registers a graphic with the button's own tinting. A node without a CustomButton is passed over
// silently, so controls built on a toggle use FollowTint instead.
void TintWithButton(Node& button, engine::UiGraphic& graphic) {
  if (auto* custom = button.GetComponent<CustomButton>()) custom->targetGraphics.emplace_back(&graphic);
}

// For buttons from MakeRoundButton. The icon lets the pointer through, so that a press on it still
// lands on the button's face.
void AddIcon(Node& button, std::shared_ptr<engine::Image> icon, float side, engine::Color color) {
  Node& glyph = button.CreateChild("Icon");
  AddRect(glyph, {0.5f, 0.5f}, {0, 0}, {side, side});
  auto& image = AddImage(glyph, std::move(icon), color);
  image.bRaycastTarget = false;
  TintWithButton(button, image);
}

// A pen is a face, a mark for the chosen state and an icon, joined to the group that keeps the
// pens exclusive. The face has to be an image on the toggle's own node, because the pad's key over
// the pen tints that image and takes its size from that node's rect.
engine::Toggle& MakePenToggle(Node& parent, const char* name, Vec2 position, std::shared_ptr<engine::Image> icon,
                              engine::ToggleGroup& group) {
  Node& node = parent.CreateChild(name);
  AddRect(node, {0, 0}, position, {150, 150});
  AddImage(node, engine::ShapeSprites::RoundedRect(128, 128, 36).sprite.image, pal::kButton);
  auto& toggle = node.AddComponent<engine::Toggle>();
  Node& ring = node.CreateChild("On");
  AddRect(ring, {0.5f, 0.5f}, {0, 0}, {150, 150});
  // Only 28 percent opaque: a wash over the face that still lets the face's pressed and disabled
  // tints show.
  auto& onImage = AddImage(ring, engine::ShapeSprites::RoundedRect(128, 128, 36).sprite.image, pal::kAccent.WithAlpha(0.28f));
  onImage.bRaycastTarget = false;
  toggle.graphic = &onImage;
  Node& glyph = node.CreateChild("Icon");
  AddRect(glyph, {0.5f, 0.5f}, {0, 0}, {84, 84});
  auto& iconImage = AddImage(glyph, std::move(icon), engine::Color::White());
  iconImage.bRaycastTarget = false;
  // Followed rather than registered with a button, as the face has two drivers: the pen's toggle
  // and the pad's key.
  FollowTint(iconImage, *node.GetComponent<engine::UiImage>());
  toggle.SetGroup(&group);
  return toggle;
}

std::shared_ptr<engine::Image> FillPenIcon() {
  auto icon = engine::ShapeSprites::RoundedRect(64, 64, 12).sprite.image;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Only the alpha of the rounded square is kept, for its smooth corners; the colour becomes
      // that of a filled cell. A rim pixel with alpha 128 turns into that colour at about half
      // strength. It has to be in the pixels because MakePenToggle shows its icons in plain white.
      engine::Color32 p = icon->GetPixel(x, y);
      engine::Color c = pal::kMonoChromeTile;
      icon->SetPixel(x, y, engine::Color32::From(c.WithAlpha(p.a / 255.0f)));
    }
  icon->Apply();
  return icon;
}

}  // namespace

void BuildIngameScene(engine::World& world) {
  // Before anything else, so that the templates are there by the time a puzzle is laid out.
  RegisterBoardTemplates(world);

  Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetLocalPosition({0, 0, -10});
  auto& mainCamera = cameraNode.AddComponent<engine::Camera>();
  // Half the visible height, so the view is 10 world units tall.
  mainCamera.orthographicSize = 5;
  mainCamera.backgroundColor = pal::kSkyBottom;
  // Every layer except the interface's: the shift sets that one bit and the complement clears it
  // while setting the rest. Without it the main camera would draw the canvas a second time, under
  // its own projection.
  mainCamera.cullingMask = ~(1u << ui::kUiLayer);

  auto& uiCamera = ui::MakeUiCamera(world);

  Node& background = world.CreateNode("Background");
  auto& sky = background.AddComponent<engine::SpriteRenderer>();
  // 64 pixels at 6.4 per unit make 10 units, exactly the camera's view height; the vertical scale
  // of 1.1 below adds a little to spare at top and bottom.
  sky.sprite = engine::Sprite::FromImage(engine::ShapeSprites::VerticalGradient(pal::kSkyBottom, pal::kSkyTop, 64).image, 6.4f);
  sky.sortingOrder = -100;
  background.SetLocalScale({144, 1.1f, 1});

  // The board and its lines live inside the board window; the clues inside their strips.
  Node& boardMaskNode = world.CreateNode("BoardMask");
  auto& boardMask = boardMaskNode.AddComponent<engine::ClipMask>();
  Node& fill = boardMaskNode.CreateChild("PixelTile");
  auto& fillRenderer = fill.AddComponent<engine::SpriteRenderer>();
  fillRenderer.sortingOrder = kFillOrder;
  fill.AddComponent<engine::BoxCollider>();
  // The crosses and the back board hang under the fill, so they move and scale along with it.
  Node& cross = fill.CreateChild("XTile");
  auto& crossRenderer = cross.AddComponent<engine::SpriteRenderer>();
  Node& back = fill.CreateChild("BackBoard");
  auto& backRenderer = back.AddComponent<engine::SpriteRenderer>();
  // At one pixel per unit the node's scale is directly the size in world units.
  backRenderer.sprite = engine::Sprite::FromImage(art::SolidPixel(), 1);
  back.SetActive(false);
  Node& boardNode = boardMaskNode.CreateChild("Board");

  // The run-length counter: a small bubble with the number, outside the masks.
  Node& counter = world.CreateNode("AreaCount");
  counter.AddComponent<engine::SortingGroup>();
  Node& counterText = counter.CreateChild("Text");
  auto& counterLabel = AddWorldLabel(counterText, world, {60, 40}, 26, engine::TextAlignment::MiddleCenter);
  counterLabel.settings.color = engine::Color::White();
  counterLabel.settings.bOutline = true;
  counterLabel.settings.outlineColor = pal::kSelectionOutline;
  counterLabel.settings.outlineWidth = 3;
  Node& counterBack = counter.CreateChild("Back");
  auto& bubble = counterBack.AddComponent<engine::SpriteRenderer>();
  // 0.64 by 0.48 units, just larger than the label's box of 60 by 40 pixels, so the number has a
  // narrow rim of bubble around it.
  bubble.sprite = engine::Sprite::FromImage(engine::ShapeSprites::RoundedRect(64, 48, 18).sprite.image, 100);
  bubble.color = pal::kSelectionOutline;
  bubble.layer = kBoardTextLayer;
  counterLabel.sortingOrder = 1;
  counter.SetActive(false);

  // Rows and columns each get a mask of their own, separate from the board's, so that each strip
  // of clues can be clipped to its own window. The windows' sizes are not set here; the controller
  // receives the masks.
  Node& rowMaskNode = world.CreateNode("HorizontalTagMask");
  auto& rowMask = rowMaskNode.AddComponent<engine::ClipMask>();
  Node& rowTags = rowMaskNode.CreateChild("HorizontalTags");
  Node& columnMaskNode = world.CreateNode("VerticalTagMask");
  auto& columnMask = columnMaskNode.AddComponent<engine::ClipMask>();
  Node& columnTags = columnMaskNode.CreateChild("VerticalTags");

  ui::CanvasParts parts = ui::MakeCanvas(world, uiCamera);
  Node& canvasNode = *parts.canvas;
  Node& safeNode = *parts.safeArea;
  auto& scaler = *canvasNode.GetComponent<engine::CanvasScaler>();

  // A marker without a picture: it gives the controller a point on the canvas, 462 in from the
  // right edge and 120 below the middle, to set the world-space board by.
  Node& boardPos = safeNode.CreateChild("BoardPosOnCanvas");
  auto& boardPosRect = AddRect(boardPos, {1, 0.5f}, {-462, -120}, {10, 10});

  Node& backButton = MakeRoundButton(safeNode, "BackButton", {0, 1}, {84, -84}, 112);
  AddIcon(backButton, art::Chevron(64, 8, pal::kButtonIcon), 52, engine::Color::White());
  // Put together by hand because it carries a Toggle where MakeRoundButton would add a
  // CustomButton. For the same reason its dots follow the face's tint instead of being registered
  // with a button.
  Node& optionButton = safeNode.CreateChild("OptionButton");
  AddRect(optionButton, {1, 1}, {-84, -84}, {112, 112});
  AddImage(optionButton, engine::ShapeSprites::RoundedRect(128, 128, 64).sprite.image, pal::kButton);
  auto& optionToggle = optionButton.AddComponent<engine::Toggle>();
  // Grows in at scene start; the back key leaves it alone until it has.
  optionButton.SetLocalScale(0.6f);
  // Dots 14 wide at a spacing of 22 leave 8 between them.
  for (float x : {-22.0f, 0.0f, 22.0f}) {
    Node& dot = optionButton.CreateChild("Dot");
    AddRect(dot, {0.5f, 0.5f}, {x, 0}, {14, 14});
    auto& dotImage = AddImage(dot, engine::ShapeSprites::RoundedRect(32, 32, 16).sprite.image, pal::kButtonIcon);
    dotImage.bRaycastTarget = false;
    FollowTint(dotImage, *optionButton.GetComponent<engine::UiImage>());
  }
  Node& hintButton = MakeRoundButton(safeNode, "HintButton", {1, 0}, {-120, 150}, 150);
  {
    Node& text = hintButton.CreateChild("HintLabel");
    // The box just fits the disc: its corner is 58 across and 45 up from the centre, about 73.4
    // away, against a radius of 75. Widen it only by making it lower.
    AddRect(text, {0.5f, 0.5f}, {0, 0}, kHintCaptionBox);
    auto& caption = ui::AddLabel(text, kHintCaption.en, 34, pal::kAccent);
    TintWithButton(hintButton, caption);
    // Shrunk to fit no further than the menus' captions. Words never break, and no line is ever
    // dropped: where the screen's pixel grid rounds the smallest size a hair past the box, the
    // round button still has room around it.
    caption.bWordWrap = false;
    caption.bBestFit = true;
    // The size given to AddLabel is the upper limit, so best fit can only shrink the caption. Both
    // limits are read from fontSize and follow if that is changed.
    caption.maxSize = caption.fontSize;
    caption.minSize = caption.fontSize * menus::kCaptionFloor;
    auto& localized = text.AddComponent<LocalizedLabel>();
    localized.text = kHintCaption;
    localized.label = &caption;
  }
  // Draws nothing and isn't the pens' parent; they join it through SetGroup and stay direct
  // children of the safe area.
  Node& penGroupNode = safeNode.CreateChild("PenToggles");
  AddRect(penGroupNode, {0, 0}, {0, 0}, {10, 10});
  auto& penGroup = penGroupNode.AddComponent<engine::ToggleGroup>();
  // At 150 wide and 170 apart, the pens leave 20 between them.
  auto& fillPen = MakePenToggle(safeNode, "FillPen", {120, 150}, FillPenIcon(), penGroup);
  auto& crossPen = MakePenToggle(safeNode, "CrossPen", {290, 150}, art::CrossMark(64, 9, pal::kCross), penGroup);
  // Chooses the starting pen without raising the change event, since this only sets the screen up
  // and is not a player's choice.
  fillPen.SetIsOnWithoutNotify(true);
  // Undo and redo sit between the pens and the hint, smaller than either, as lesser actions.
  Node& undoButton = MakeRoundButton(safeNode, "UndoButton", {0, 0}, {474, 150}, 112);
  AddIcon(undoButton, art::TurnArrow(96, 9, pal::kButtonIcon, false), 72, engine::Color::White());
  Node& redoButton = MakeRoundButton(safeNode, "RedoButton", {0, 0}, {606, 150}, 112);
  AddIcon(redoButton, art::TurnArrow(96, 9, pal::kButtonIcon, true), 72, engine::Color::White());

  Node& heartNode = safeNode.CreateChild("Heart");
  auto& heartRect = AddRect(heartNode, {0.5f, 0.5f}, {0, 0}, {96, 96});
  Node& heartImage = heartNode.CreateChild("HeartImage");
  AddRect(heartImage, {0.5f, 0.5f}, {0, 0}, {96, 96});
  // The heart starts with the first of the pair; the controller gets both by index, so their order
  // must stay.
  std::vector<engine::Sprite> heartSprites{
      engine::Sprite::FromImage(art::Heart(96, pal::kHeart, pal::kHeartShine, false)),
      engine::Sprite::FromImage(art::Heart(96, pal::kHeart, pal::kHeartShine, true))};
  auto& heartPicture = heartImage.AddComponent<engine::UiImage>();
  heartPicture.sprite = heartSprites[0];
  heartPicture.bRaycastTarget = false;
  Node& heartCount = heartNode.CreateChild("HeartCountText");
  // Ends right beside the heart: centred 116 to its left and 140 wide, it reaches to -46, where
  // the heart's edge is at -48. Aligned right, a longer number grows away from the heart.
  AddRect(heartCount, {0.5f, 0.5f}, {-116, 0}, {140, 80});
  auto& count = ui::AddLabel(heartCount, "X 10", 40, pal::kHeart);
  count.alignment = engine::TextAlignment::MiddleRight;

  // Made only now, when the pieces it refers to exist, so that the fields below can be filled in
  // one go.
  Node& controllerNode = world.CreateNode("Ingame");
  auto& ingame = controllerNode.AddComponent<Ingame>();
  // Starts after the controller's screen adjustment, so that its own choice of matching wins.
  auto& canvasManager = canvasNode.AddComponent<CanvasManager>();
  canvasManager.safeArea = safeNode.GetComponent<engine::UiRect>();
  // Holds the controller by reference, not a copy, so the controller must live for as long as the
  // canvas manager can call this.
  canvasManager.onScreenChanged = [&ingame] { ingame.OnScreenChanged(); };
  ingame.uiCanvasScaler = {&scaler};
  // MakeRoundButton adds a CustomButton; it is fetched here by the engine's Button type, as are
  // undo and redo below.
  ingame.backButton = backButton.GetComponent<engine::Button>();
  ingame.optionToggle = &optionToggle;
  ingame.undoButton = undoButton.GetComponent<engine::Button>();
  ingame.redoButton = redoButton.GetComponent<engine::Button>();
  ingame.mainCamera = &mainCamera;
  ingame.uiCamera = &uiCamera;
  ingame.backgroundTR = &background;
  ingame.pixelTileRenderer = &fillRenderer;
  ingame.xTileRenderer = &crossRenderer;
  ingame.backBoard = &backRenderer;
  ingame.boardPosOnCanvas = &boardPosRect;
  ingame.checkToggle = &fillPen;
  ingame.xToggle = &crossPen;
  ingame.board = &boardNode;
  ingame.horizontalTags = &rowTags;
  ingame.verticalTags = &columnTags;
  ingame.boardMask = &boardMask;
  ingame.horizontalTagMask = &rowMask;
  ingame.verticalTagMask = &columnMask;
  ingame.heart = &heartRect;
  ingame.heartImage = &heartPicture;
  ingame.heartCountText = &count;
  ingame.heartSprites = heartSprites;
  ingame.areaCount = &counter;
  ingame.selectedTagColor = pal::kSelectedTag;
  ingame.canvasManager = &canvasManager;
  // Needs the controller to exist already and the safe area to be its parent.
  ingame.penCancel = &BuildPenCancelArea(safeNode, ingame);
  BuildMagnifier(world, ingame);
  ingame.xImage = art::CrossMark(40, 4.5f, pal::kCross);
  ingame.failImage = art::CrossMark(40, 6, pal::kWrong);
  // Reads the tile size from the controller, so the patterns match the value it has at this point;
  // set a different one before this line.
  ingame.patternImageList = art::CellPatterns(ingame.pixelsPerTile);
  ingame.backBoardColor = pal::kBackBoard;
  ingame.monoChromeTileColor = pal::kMonoChromeTile;
  ingame.tagColor = pal::kTag;
  ingame.tagNumberOnColor = pal::kTagNumberOn;
  ingame.tagNumberOffColor = pal::kTagNumberOff;
  ingame.lineColor = pal::kLine;
  ingame.thickLineColor = pal::kThickLine;
  ingame.focusLineColor = pal::kFocusLine;
  ingame.selectionAreaColor = pal::kSelectionArea;
  ingame.selectionAreaOutlineColor = pal::kSelectionOutline;
  ingame.guideNumberColor = pal::kGuideNumber;
  // The controller gets the hint's rect, not its button, unlike back, undo and redo.
  ingame.hintButton = hintButton.GetComponent<engine::UiRect>();
  // Needs the finished pens, whose size and face its keys take. It also adds the pad's own rect to
  // layoutControls, so the loop below must append and not replace.
  BuildControlPad(safeNode, canvasNode, ingame, fillPen.GetNode(), crossPen.GetNode());
  BuildAutoPlayOverlay(safeNode, ingame);
  // The hint demonstration's stop button takes the pens' place, so the pens stand for it.
  for (Node* control : {&backButton, &optionButton, &hintButton, &fillPen.GetNode(), &crossPen.GetNode(),
                        &undoButton, &redoButton})
    ingame.layoutControls.emplace_back(control->GetComponent<engine::UiRect>());
  // Back and option, in the top corners, are left out of the fade. Only the hint passes its button
  // along; the others pass null.
  for (Node* control : {&hintButton, &fillPen.GetNode(), &crossPen.GetNode(), &undoButton, &redoButton})
    FadeUnderBoard(*control, control == &hintButton ? hintButton.GetComponent<engine::Button>() : nullptr);
  FadeWholeUnderBoard(heartNode);
  TrackBoardForFades(world, ingame, uiCamera);
  // Over the whole screen, so that its backdrop dims what lies beyond a narrow safe area too.
  BuildIngameOptionPanel(canvasNode, ingame);
  // Built after the panel, the pad and the pens, so the controller's references to them are
  // already set when the tutorials receive it.
  ingame.tutorial = &BuildOptionTutorial(canvasNode, safeNode, ingame);
  BuildZoomTutorial(safeNode, ingame);
  // Takes the canvas as well as the safe area, and returns the two callbacks that the controller
  // uses to show success and failure.
  ResultBoards resultBoards = BuildResultBoards(world, safeNode, &canvasNode);
  ingame.showSuccessBoard = resultBoards.showSuccessBoard;
  ingame.showFailBoard = resultBoards.showFailBoard;
  ingame.notEnoughHint = &BuildNotEnoughHint(world, ingame);
}

}  // namespace pixeltale
