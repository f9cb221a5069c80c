/*
 * Builds the how-to pager: twelve rule pages, a result page, shared previous, next and close
 * buttons, and one practice board used by the later pages. The helpers place pictures, clue tags,
 * boxes and guides by coordinates relative to the centre of a fixed content area. Each page helper
 * then fills a TutorialStep with pointers to what it made, the expected answers and the animation
 * end points. Much of it is built invisible, with zero alpha, fill or scale, for the step to
 * reveal. The pages go into HowTo in reading order, so their position in that list matters.
 */
#include "scenes/tutorial/how_to_scene.h"

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/ui_auto_adjust.h"
#include "game/tutorial/how_to.h"
#include "game/tutorial/how_to_result_page.h"
#include "game/tutorial/pixel_box.h"
#include "game/tutorial/practice_board.h"
#include "game/tutorial/practice_board_view.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/scale_to_fit.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/result_boards_scene.h"
#include "scenes/main/hub_art.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/tutorial/how_to_texts.h"

namespace pixeltale {

namespace {

using engine::Vec2;

constexpr engine::Color kSky = engine::Color::FromHex(0xDCEBF7FF);
constexpr engine::Color kGrid = engine::Color::FromHex(0xC9D2E3FF);
constexpr engine::Color kTag = engine::Color::FromHex(0xFFFFFFFF);
// Clue numbers still to do are lighter than the done ones, which the board writes in #323232.
constexpr engine::Color kCluePending = engine::Color::FromHex(0x9AA3BEFF);
constexpr engine::Color kLineBoxColor = engine::Color::FromHex(0xDE97C2FF);
constexpr int kRuleSteps = 12;
constexpr Vec2 kContentSize{1080, 1720};
// Narrow enough to keep clear of the close button in the screen's corner, however the page is
// shrunk to fit.
constexpr Vec2 kPageTextSize{740, 220};

// The single line of boxes of pages 1 to 3.
constexpr float kLineBox = 140;
constexpr float kLineGap = 10;
constexpr Vec2 kLineCentre{80, 20};
// Entry n of both tables belongs to page n + 1, and the two must describe the same line: "3 1"
// stands for three filled boxes, a gap and one more.
const char* const kLineClues[] = {"5", "3 1", "2 2"};
const std::vector<bool> kLineAnswers[] = {{true, true, true, true, true},
                                          {true, true, true, false, true},
                                          {true, true, false, true, true}};

// The practice board of pages 5 to 12.
constexpr float kCell = 140;
constexpr Vec2 kBoardCentre{70, -60};
// How far a clue tag extends away from the board: the width of a row's tag and the height of a
// column's.
constexpr float kTagDepth = 170;

engine::Sprite SpriteOf(std::shared_ptr<engine::Image> image) { return engine::Sprite::FromImage(std::move(image)); }

engine::UiImage& Picture(engine::Node& parent, const std::string& name, Vec2 position, Vec2 size,
                         engine::Sprite sprite, engine::Color color) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, position, size);
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.bRaycastTarget = false;
  return image;
}

engine::Node& Stretched(engine::Node& parent, const std::string& name) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, {0, 0}, {0, 0}).Stretch();
  return node;
}

// Cells are numbered row by row from the top left, while y grows upwards, hence 2 - row. Cell 0
// lies at (-210, 220), cell 12 on the board's centre and cell 24 at (350, -340).
Vec2 CellPosition(int cell) {
  int row = cell / practice::kSide, column = cell % practice::kSide;
  return kBoardCentre + Vec2{(column - 2) * kCell, (2 - row) * kCell};
}
// Half the board is 2.5 cells, or 350. Row tags are centred at 70 - 350 - 85 - 8 = -373, so their
// right edge is 8 short of the cell area; column tags leave the same gap above it.
Vec2 RowTagPosition(int row) { return {kBoardCentre.x - 2.5f * kCell - kTagDepth / 2 - 8, CellPosition(row * 5).y}; }
Vec2 ColumnTagPosition(int column) { return {CellPosition(column).x, kBoardCentre.y + 2.5f * kCell + kTagDepth / 2 + 8}; }

// Returns the label rather than the tag, so that the practice board can write the clue and
// recolour it later.
engine::Label& ClueTag(engine::Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
                      engine::Color color = menus::kInk) {
  engine::Node& tag = parent.CreateChild(name);
  ui::AddRect(tag, {0.5f, 0.5f}, position, size);
  ui::AddPanel(tag, kTag).bRaycastTarget = false;
  engine::Node& caption = tag.CreateChild("Text");
  ui::AddRect(caption, {0.5f, 0.5f}, {0, 0}, size);
  return ui::AddLabel(caption, text, 56, color);
}

// The image and the PixelBox share one node. Unlike Picture, this leaves the image's raycast flag
// at its default.
PixelBox& Box(engine::Node& parent, const std::string& name, Vec2 position, float side, engine::Color selected) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 0.5f}, position, {side, side});
  node.AddComponent<engine::UiImage>().sprite = engine::ShapeSprites::RoundedRect(64, 64, 10).sprite;
  auto& box = node.AddComponent<PixelBox>();
  box.changingColor = selected;
  return box;
}

engine::UiImage& GuideArrow(engine::Node& page, const engine::Resources& resources, Vec2 position) {
  auto& image = Picture(page, "Arrow", position, {120, 120}, art::LoadMenuIcon(resources, art::MenuIcon::Hand),
                        engine::Color::White());
  return image;
}

// Makes the three parts that explain a clue: a ring round the number, a line along its row or
// column and a numbered badge. Ring and line start with a fill of 0 and the badge with a scale of
// 0, so none of them shows until they are animated. The guide holds plain pointers; the page's
// nodes own the parts.
TutorialStep::ClueGuide ClueGuide(engine::Node& page, Vec2 centre, float diameter, Vec2 lineFrom, Vec2 lineTo,
                                  const std::string& number) {
  TutorialStep::ClueGuide guide;
  auto& circle = Picture(page, "Circle", centre, {diameter, diameter}, engine::ShapeSprites::Ring(256, 18),
                         menus::kAccent);
  circle.type = engine::ImageType::Filled;
  circle.fillMethod = engine::FillMethod::Radial360;
  circle.fillOrigin = engine::FillOrigin::Top;
  circle.fillAmount = 0;
  guide.circleImage = &circle;
  // The exact comparison works because RowGuide passes the very same y for both ends. Ends with
  // different y values are treated as a vertical line, as ColumnGuide needs.
  bool bAcross = lineFrom.y == lineTo.y;
  Vec2 size = bAcross ? Vec2{std::abs(lineTo.x - lineFrom.x), 10} : Vec2{10, std::abs(lineTo.y - lineFrom.y)};
  auto& line = Picture(page, "Line", (lineFrom + lineTo) * 0.5f, size, engine::ShapeSprites::RoundedRect(16, 16, 5).sprite,
                       menus::kAccent.WithAlpha(0.8f));
  line.type = engine::ImageType::Filled;
  line.fillMethod = bAcross ? engine::FillMethod::Horizontal : engine::FillMethod::Vertical;
  // The fill starts at the end next to the clue tag, so the line grows from the number into the
  // board.
  line.fillOrigin = bAcross ? engine::FillOrigin::Left : engine::FillOrigin::Top;
  line.fillAmount = 0;
  guide.lineImage = &line;
  engine::Node& badge = page.CreateChild("CircleNumber");
  // A ring of 76, used where a tag holds two numbers, gets a badge of 64; the ring of 150 gets one
  // of 84.
  const float badgeSide = diameter < 120 ? 64 : 84;
  ui::AddRect(badge, {0.5f, 0.5f}, centre + Vec2{diameter * 0.3f, diameter * 0.62f}, {badgeSide, badgeSide});
  auto& disc = badge.AddComponent<engine::UiImage>();
  disc.sprite = engine::ShapeSprites::Circle(128);
  disc.color = menus::kAccent;
  disc.bRaycastTarget = false;
  engine::Node& text = badge.CreateChild("Text");
  ui::AddRect(text, {0.5f, 0.5f}, {0, 0}, {badgeSide, badgeSide});
  ui::AddLabel(text, number, badgeSide * 0.55f, engine::Color::White());
  badge.SetLocalScale(0);
  guide.circleNumberImage = &badge;
  return guide;
}

// An empty, transparent slot: it has no sprite of its own, and the matching entry of the step's
// textPaths names the picture for it.
engine::UiImage& TextPicture(engine::Node& page, const std::string& name, Vec2 position) {
  auto& image = Picture(page, name, position, {940, 100}, {}, engine::Color::White().WithAlpha(0));
  return image;
}

engine::Node& PageText(engine::Node& page, const LocalizedText& text, Vec2 position) {
  engine::Node& node = page.CreateChild("Text");
  ui::AddRect(node, {0.5f, 0.5f}, position, kPageTextSize);
  menus::AddLocalizedLabel(node, text, 52, menus::kInk);
  return node;
}

// Pages 1 to 3: one line of five boxes with its clue.
void LinePage(engine::Node& page, TutorialStep& step, const engine::Resources& resources) {
  const int index = step.step - 1;
  // Paths and images are parallel lists, so entry 0 belongs to "StepText" and entry 1 to
  // "CompleteText". The {0} marks are stored unfilled.
  step.textPaths = {"tutorial/HowToText/{0}/tutorial_lang_{0}_" + std::to_string(step.step),
                    "tutorial/HowToText/{0}/tutorial_lang_{0}_0"};
  step.textImages = {&TextPicture(page, "StepText", {0, 560}), &TextPicture(page, "CompleteText", {0, -360})};
  const float width = 5 * kLineBox + 4 * kLineGap;
  auto& frame = Picture(page, "Frame", kLineCentre, {width + 36, kLineBox + 36},
                        engine::ShapeSprites::RoundedRectOutline(96, 96, 24, 6).sprite, menus::kMuted);
  frame.type = engine::ImageType::Sliced;
  frame.border = engine::ShapeSprites::RoundedRectOutline(96, 96, 24, 6).border;
  // The boxes span 5 * 140 + 4 * 10 = 740, from x -290 to 450. The tag covers -490 to -320, which
  // leaves 12 units to the frame round the boxes.
  ClueTag(page, "NumberTag", {kLineCentre.x - width / 2 - 115, kLineCentre.y}, {170, kLineBox}, kLineClues[index]);
  for (int i = 0; i < 5; ++i) {
    Vec2 at = kLineCentre + Vec2{(i - 2) * (kLineBox + kLineGap), 0};
    step.boxes.push_back(&Box(page, "Box" + std::to_string(i), at, kLineBox, kLineBoxColor));
    // Page 1 has no check marks. On the others they exist for filled boxes alone, so an index into
    // checkImages is not a box index: on page 2 the fourth mark belongs to box 4, since box 3 is
    // blank.
    if (step.step > 1 && kLineAnswers[index][i]) {
      auto& check = Picture(page, "Check" + std::to_string(i), at + Vec2{0, -kLineBox * 0.5f - 60}, {64, 64},
                            SpriteOf(menu_art::CheckMark(96)), menus::kAccent.WithAlpha(0));
      step.checkImages.push_back(&check);
    }
  }
  step.answer = kLineAnswers[index];
  if (step.step == 1) {
    Vec2 first = kLineCentre + Vec2{-2 * (kLineBox + kLineGap), kLineBox * 0.5f + 70};
    // The hand travels above the boxes, from x -220 over the first to 380 over the last, at a
    // constant y of 160.
    step.arrow = {&GuideArrow(page, resources, first), 1, 1, first, first + Vec2{4 * (kLineBox + kLineGap), 0}};
  }
}

void ExplanationPage(engine::Node& page, TutorialStep& step) {
  // The order follows textImages below, not the file numbers: "4-2" goes with "NoAnswerText" and
  // "4-1" with "NextText". This page has no boxes and no answer.
  step.textPaths = {"tutorial/HowToText/{0}/tutorial_lang_{0}_4", "tutorial/HowToText/{0}/tutorial_lang_{0}_4-2",
                    "tutorial/HowToText/{0}/tutorial_lang_{0}_4-1"};
  step.textImages = {&TextPicture(page, "StepText", {0, 560}), &TextPicture(page, "NoAnswerText", {0, -200}),
                     &TextPicture(page, "NextText", {0, -520})};
  Picture(page, "NoAnswerImage", {0, 160}, {300, 300}, SpriteOf(menu_art::QuestionMark(256)), menus::kMuted);
  // The cross is painted in the accent colour already, so its tint stays white; the question mark
  // takes its colour from the tint.
  Picture(page, "NoAnswerCross", {0, 160}, {340, 340}, SpriteOf(art::CrossMark(256, 18, menus::kAccent)),
          engine::Color::White());
}

// The guide of a one-number clue, or of the number `part` of two (-1 left, 1 right).
TutorialStep::ClueGuide RowGuide(engine::Node& page, int row, int part, const std::string& number) {
  // Two numbers share one tag, so their rings move 26 units left or right of its centre and shrink
  // to 76. The line starts at the tag's unshifted right edge, so both guides draw along the same
  // stretch.
  Vec2 tag = RowTagPosition(row) + Vec2{part * 26.0f, 0};
  Vec2 start{RowTagPosition(row).x + kTagDepth / 2, tag.y};
  return ClueGuide(page, tag, part ? 76 : 150, start, {kBoardCentre.x + 2.5f * kCell, tag.y}, number);
}

TutorialStep::ClueGuide ColumnGuide(engine::Node& page, int column, const std::string& number) {
  Vec2 tag = ColumnTagPosition(column);
  return ClueGuide(page, tag, 150, {tag.x, tag.y - kTagDepth / 2}, {tag.x, kBoardCentre.y - 2.5f * kCell}, number);
}

// Pages 5 to 12: a clue or two of the practice board, and boxes over the cells they are about.
void PracticePage(engine::Node& page, TutorialStep& step, const engine::Resources& resources) {
  PageText(page, how_to_texts::PracticeText(step.step), {0, 720});
  const std::vector<int> cells = practice::StepCells(step.step);
  // `solved` is indexed by cell number, while boxes, answer and preselected are indexed by
  // position in `cells`. The loop appends to all three together to keep them aligned.
  const std::vector<bool> solved = practice::SolvedBefore(step.step);
  for (int cell : cells) {
    // A side of 132 equals that of the board's tiles, so a box covers the tile of its cell
    // exactly.
    step.boxes.push_back(&Box(page, "Box" + std::to_string(cell), CellPosition(cell), kCell - 8, practice::CellColor(cell)));
    step.answer.push_back(practice::IsFilled(cell));
    step.preselected.push_back(solved[cell]);
  }
  step.bShowBoard = true;
  // Where a clue has two numbers, its guides are listed from left to right. Page 12 has no guide.
  switch (step.step) {
    case 5: step.guides = {ColumnGuide(page, 0, "5")}; break;
    case 6: step.guides = {RowGuide(page, 0, 0, "2")}; break;
    case 7: step.guides = {RowGuide(page, 1, 0, "3")}; break;
    case 8:
    case 9: step.guides = {RowGuide(page, 3, -1, "1"), RowGuide(page, 3, 1, "3")}; break;
    case 10: step.guides = {ColumnGuide(page, 2, "3")}; break;
    case 11: step.guides = {RowGuide(page, 4, -1, "1"), RowGuide(page, 4, 1, "2")}; break;
    default: break;
  }
  if (step.step == 8 || step.step == 9 || step.step == 11) {
    // The blank that separates the two numbers: cell 21 is row 4, column 1, between the 1 and the
    // 2 of that row's clue; cell 16 is the same column in row 3. The cross on it starts at scale
    // 0.
    int gap = step.step == 11 ? 21 : 16;
    auto& mark = Picture(page, "BlankImage", CellPosition(gap), {90, 90}, SpriteOf(art::CrossMark(128, 14, menus::kMuted)),
                         engine::Color::White());
    mark.GetNode().SetLocalScale(0);
    step.blankImage = &mark.GetNode();
  }
  // Page 9 keeps its guides and its blank mark but gets no hand; it is given the next button
  // instead. Page 12 has no hand either and sets the blink flag for its last box.
  if (step.step == 9) return;
  step.bBlinkLastBox = step.step == 12;
  if (step.step == 12) return;
  // The hand runs from the first to the last cell that must be filled and was not solved earlier.
  // With four cells where the third is blank and the first already solved, it goes from the second
  // to the fourth. At least one such cell is needed, or -1 would be used as a cell number.
  int first = -1, last = -1;
  for (size_t i = 0; i < cells.size(); ++i)
    if (step.answer[i] && !step.preselected[i]) {
      if (first < 0) first = cells[i];
      last = cells[i];
    }
  Vec2 below{30, -50};
  step.arrow = {&GuideArrow(page, resources, CellPosition(first) + below), 1, 1, CellPosition(first) + below,
                CellPosition(last) + below};
}

// Builds the single board that the steps share. The clue tags are created empty and in the pending
// colour, and the view receives pointers to tiles and tags in cell and line order. The board
// starts inactive.
PracticeBoardView& PracticeBoard(engine::Node& parent) {
  engine::Node& board = Stretched(parent, "Ingame");
  auto& view = board.AddComponent<PracticeBoardView>();
  Picture(board, "Grid", kBoardCentre, {5 * kCell + 12, 5 * kCell + 12}, engine::ShapeSprites::RoundedRect(64, 64, 12).sprite,
          kGrid);
  for (int cell = 0; cell < practice::kCells; ++cell)
    view.tiles[cell] = &Picture(board, "Tile" + std::to_string(cell), CellPosition(cell), {kCell - 8, kCell - 8},
                                engine::ShapeSprites::RoundedRect(64, 64, 10).sprite, engine::Color::White());
  for (int line = 0; line < practice::kSide; ++line) {
    view.horizontalNumberTags[line] = &ClueTag(board, "Row" + std::to_string(line), RowTagPosition(line),
                                               {kTagDepth, kCell - 8}, "", kCluePending);
    view.verticalNumberTags[line] = &ClueTag(board, "Column" + std::to_string(line), ColumnTagPosition(line),
                                             {kCell - 8, kTagDepth}, "", kCluePending);
  }
  board.SetActive(false);
  return view;
}

}  // namespace

void BuildHowToScene(engine::World& world) {
  engine::Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.backgroundColor = kSky;
  camera.cullingMask = ~(1u << ui::kUiLayer);
  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  ui::KeepPortraitLayoutWhole(parts);
  engine::Node& root = *parts.safeArea;
  const engine::Resources& resources = world.GetServices().resources;

  engine::Node& pager = Stretched(root, "HowTo");
  auto& howTo = pager.AddComponent<HowTo>();
  // Laid out for the reference screen and shrunk to fit shorter or narrower ones.
  engine::Node& content = pager.CreateChild("Content");
  ui::AddRect(content, {0.5f, 0.5f}, {0, 0}, kContentSize);
  content.AddComponent<ScaleToFit>().margin = 0;
  // The board comes before "Steps", so the pages lie over it. Both stretch over the same content
  // area, which is why CellPosition gives matching places for tiles and boxes.
  PracticeBoardView& board = PracticeBoard(content);
  engine::Node& pages = Stretched(content, "Steps");

  engine::Button& prev = menus::MakeRoundButton(root, "PrevButton", art::Chevron(128, 16, engine::Color::White()),
                                                {0.5f, 0}, {-330, 150}, 140, menus::kAccent, engine::Color::White());
  engine::Button& next = menus::MakeRoundButton(root, "NextButton", art::Chevron(128, 16, engine::Color::White()),
                                                {0.5f, 0}, {330, 150}, 140, menus::kAccent, engine::Color::White());
  // The next button is hidden by scale, not switched off. Both buttons use the same chevron, and
  // the half turn is applied to the icon child so that the button itself stays upright.
  next.GetNode().SetLocalScale(0);
  next.GetNode().Child(0)->SetLocalRotation(180);
  engine::Button& close = menus::MakeRoundButton(root, "CloseButton", art::CrossMark(128, 16, engine::Color::White()),
                                                 {1, 1}, {-100, -100}, 120, menus::kIcon, engine::Color::White());
  howTo.prevButton = &prev;
  howTo.nextButton = &next;
  howTo.closeButton = &close;

  for (int number = 1; number <= kRuleSteps; ++number) {
    engine::Node& page = Stretched(pages, "Step" + std::to_string(number));
    // The page is switched off before its step is added, so all the fields below are filled in
    // while it is inactive.
    page.SetActive(false);
    auto& step = page.AddComponent<TutorialStep>();
    step.step = number;
    step.howTo = &howTo;
    step.prevButton = &prev.GetNode();
    step.ingame = &board;
    // Pages 4 and 9 alone receive the next button; the others leave the pointer unset. The
    // previous button goes to all pages, the result page included.
    if (number == 4 || number == 9) step.nextButton = &next.GetNode();
    if (number <= 3)
      LinePage(page, step, resources);
    else if (number == 4)
      ExplanationPage(page, step);
    else
      PracticePage(page, step, resources);
    howTo.steps.push_back(&page);
  }

  // The result boards are built under the root, outside the scaled content. The last page is
  // otherwise empty and refers to the success board by pointer; it follows the twelve rule pages
  // at index 12 of the pager's list.
  ResultBoards boards = BuildResultBoards(world, root);
  engine::Node& result = Stretched(pages, "PracticeResult");
  result.SetActive(false);
  auto& resultPage = result.AddComponent<HowToResultPage>();
  resultPage.showSuccessBoard = boards.showSuccessBoard;
  resultPage.prevButton = &prev.GetNode();
  howTo.steps.push_back(&result);
  // The close and page buttons keep clear of a notch; the canvas keeps the scaling chosen above.
  root.AddComponent<UIAutoAdjust>().DockChildrenAtEdges(root);
}

}  // namespace pixeltale
