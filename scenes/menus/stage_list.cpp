/*
 * Builds the stage selection screen and hands its parts to the NormalUI controller. The picture
 * catalogue is split into three categories by size, each with its own paged view of stage cards,
 * while the page dots, step buttons and award panel are shared between them. Effects such as the
 * card glow and the sparkles are registered as world templates, and the controller receives their
 * names. Order matters in the main builder: the card sprites come before the views that use them,
 * and the views before the dots, whose number depends on their pages.
 */
#include "scenes/common/image_cache.h"
#include "scenes/menus/stage_list.h"

#include <algorithm>
#include <map>
#include <array>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/paged_scroll_view.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/board/ui_auto_adjust.h"
#include "game/menus/content.h"
#include "game/menus/normal_big_popup.h"
#include "game/menus/normal_ui.h"
#include "game/state/image_info_manager.h"
#include "game/state/normal_award_list.h"
#include "game/state/normal_clear_count.h"
#include "game/ui/tweens.h"
#include "scenes/common/award_list_resource.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/result_board_art.h"
#include "scenes/main/hub_art.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/normal_big_popup_content.h"
#include "scenes/menus/stage_art.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using ui::AddRect;

// The key, badge text and colour of a category share one index, as do its badge sprite and its
// scroll view in NormalUI, so the three tables have to change together.
constexpr const char* kCategories[] = {"10", "15", "20"};
constexpr const char* kBadgeCaptions[] = {"10x10", "15x15", "20x20"};
constexpr Color kCategoryColors[] = {Color::FromHex(0x4CC38AFF), Color::FromHex(0x4A9FE8FF),
                                     Color::FromHex(0xA777E6FF)};
constexpr Color kBackground = Color::FromHex(0xFBEFE3FF);
constexpr const char* kCardEffect = "StageCardEffect";

// Just large enough for one page of slots: three columns take 2 * 330 + 300 = 960 of the width,
// and four rows take 3 * 335 + 320 = 1325 of the height. A larger slot or step needs a larger
// view.
constexpr Vec2 kViewSize{1000, 1340};
constexpr Vec2 kSlotSize{300, 320};
constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr Vec2 kSlotStep{330, 335};
// The corner controls keep to a phone-wide column about the middle, close to the stages on a
// wide screen as on a phone.
constexpr float kCornerX = 430;
// Shape codes in the order of the slot background arrays.
constexpr std::array<const char*, 8> kShapeCodes{"1X1", "1X2", "1X3", "2X1", "2X2", "2X3", "3X1", "3X2"};
// Solved and unsolved cards are drawn from this one colour; StageSlot softens it for the unsolved
// ones.
constexpr Color kSlotRim = Color::FromHex(0xF29A6BFF);

void RegisterCardEffect(engine::World& world) {
  // The lambda below keeps its own copy of the glow, because it runs long after this function has
  // returned.
  auto glow = engine::ShapeSprites::SoftRoundedRect(160, 160, 48, 24);
  world.Templates().Register(kCardEffect, [glow](engine::World& w, Node* parent) -> Node& {
    Node& effect = w.CreateNode(kCardEffect, parent);
    AddRect(effect, {0.5f, 0.5f}, {0, 0}, kSlotSize);
    auto& image = effect.AddComponent<engine::UiImage>();
    image.sprite = glow.sprite;
    // Sliced with the glow's own border, so the soft corners keep their shape when the 160 pixel
    // picture is stretched over a 300 x 320 slot.
    image.type = engine::ImageType::Sliced;
    image.border = glow.border;
    image.color = Color::FromHex(0xFFE9A8FF);
    image.bRaycastTarget = false;
    return effect;
  });
}

std::string ShapeCode(const ImageInfo& info) {
  // Tiles across, then tiles down: six tiles with three across give "3X2". The lower limit of 1
  // keeps a picture with no tiles across from dividing by zero.
  return std::to_string(info.TilesAcross()) + "X" + std::to_string(info.TileCount() / std::max(1, info.TilesAcross()));
}

// `index` is the place within the page, from 0 to 11, not the place in the category.
void MakeSlot(Node& page, int index, const ImageInfo& info, const engine::Sprite& offSprite) {
  const int column = index % kColumns, row = index / kColumns;
  Node& node = page.CreateChild("Stage");
  // Centres the grid on the page: columns lie at -330, 0 and 330, and rows run down from 502.5 in
  // steps of 335. Index 5 is column 2 of row 1, so it lands at (330, 167.5).
  AddRect(node, {0.5f, 0.5f}, {(column - 1) * kSlotStep.x, (1.5f - row) * kSlotStep.y}, kSlotSize);
  auto& background = node.AddComponent<engine::UiImage>();
  background.sprite = offSprite;
  node.AddComponent<engine::Button>();
  auto& slot = node.AddComponent<Content>();
  slot.isOne = info.TileCount() <= 1;
  slot.shapeCode = ShapeCode(info);

  // A new slot shows its status sign, while its name and picture are built but inactive, which
  // suits the unsolved background it starts with.
  Node& status = node.CreateChild("Status");
  AddRect(status, {0.5f, 0.5f}, {0, 30}, {128, 128});
  menu_ui::AddPicture(status, {});
  Node& name = node.CreateChild("Name");
  AddRect(name, {0.5f, 0}, {0, 58}, {270, 80});
  auto& label = ui::AddLabel(name, "", 30, menus::kInk);
  label.lineSpacing = 0.9f;
  menus::FitCaption(label);
  name.SetActive(false);
  Node& picture = node.CreateChild("Picture");
  AddRect(picture, {0.5f, 1}, {0, -130}, {190, 190});
  menu_ui::AddPicture(picture, {});
  picture.SetActive(false);
  Node& tiles = node.CreateChild("TileProgress");
  AddRect(tiles, {0.5f, 0}, {0, 52}, {220, 60});
  slot.completeDivisionText = &ui::AddLabel(tiles, "", 34, menus::kMuted);
  // A picture made of a single tile has no partial progress to count, so its text stays hidden.
  tiles.SetActive(!slot.isOne);
}

// The view of one category: pages of kColumns x kRows slots, one per catalogue picture.
engine::PagedScrollView& MakeStageView(Node& board, int category, const std::array<engine::Sprite, 8>& offSprites) {
  Node& viewNode = board.CreateChild(std::string("StageScrollView") + kCategories[category]);
  AddRect(viewNode, {0.5f, 0.5f}, {0, -45}, kViewSize);
  auto& view = viewNode.AddComponent<engine::PagedScrollView>();
  view.pageSpacing = 80;
  // Transparent, so swipes between the slots reach the view.
  viewNode.AddComponent<engine::UiImage>().color = Color::White().WithAlpha(0);
  Node& pages = viewNode.CreateChild("Pages");
  pages.AddComponent<engine::UiRect>().Stretch();
  // Set on the first picture that matches, because slotIndex is then 0 and opens a page. A
  // category without pictures therefore ends up with no pages at all.
  Node* page = nullptr;
  int slotIndex = 0;
  for (const auto& [key, info] : ImageInfoManager::Instance().normalImageInfoContainer) {
    if (NormalCategoryOfKey(key) != kCategories[category]) continue;
    // slotIndex counts only the pictures of this category, so a new page begins after every twelve
    // of them: 25 pictures fill two pages and put one on a third.
    if (slotIndex % (kColumns * kRows) == 0) {
      page = &pages.CreateChild("Page");
      AddRect(*page, {0.5f, 0.5f}, {0, 0}, kViewSize);
    }
    const int shape = NormalUI::ShapeIndex(ShapeCode(info));
    // A shape that is not in the list comes back as a negative index and falls back to the first
    // background, so the array is not read out of bounds.
    MakeSlot(*page, slotIndex % (kColumns * kRows), info, offSprites[shape < 0 ? 0 : shape]);
    ++slotIndex;
  }
  viewNode.SetActive(false);
  return view;
}

// A sparkle that grows and fades where an award mark fills or an award is completed.
void RegisterSparkle(engine::World& world, const char* name, float side, float seconds) {
  auto sparkle = art::Cached("award sparkle", [] { return art::Sparkle(96); });
  // `name` is captured as a bare pointer and must outlive the template; both callers pass string
  // literals.
  world.Templates().Register(name, [=](engine::World& w, Node* parent) -> Node& {
    Node& effect = w.CreateNode(name, parent);
    AddRect(effect, {0.5f, 0.5f}, {0, 0}, {side, side});
    auto& image = menu_ui::AddPicture(effect, engine::Sprite::FromImage(sparkle), Color::FromHex(0xFFF3C4FF));
    effect.SetLocalScale(0.3f);
    // Growth from 0.3 to 1.2 and the fade to nothing take the same time, so the sparkle is largest
    // just as it disappears.
    tweens::ScaleTo(w, effect, 1.2f, seconds).SetEase(engine::Ease::OutQuad);
    tweens::FadeAlpha(w, image, 0, seconds).SetEase(engine::Ease::InQuad);
    return effect;
  });
}

// Every award's art under the names the panel looks up; a category's final art (shown once all
// its awards are reached) is its last award's.
std::map<std::string, engine::Sprite> AwardSprites(engine::World& world, const engine::Sprite& disc) {
  // The keys are a fixed prefix plus the award's image name, so each award adds four entries. All
  // of them share one disc as background.
  std::map<std::string, engine::Sprite> sprites;
  const std::vector<NormalAward> awards = ParseNormalAwardList(ReadNormalAwardList(world));
  const std::vector<art::AwardArt> looks = art::LoadAwardArt(world.GetServices().resources, 100);
  auto add = [&](const std::string& name, const art::AwardArt& look) {
    sprites["stage_awardbackground_" + name] = disc;
    sprites["stage_awardicon_color1_" + name] = look.picture;
    sprites["stage_awardicon_color2_" + name] = look.glow;
    sprites["stage_awardicon_line_" + name] = look.silhouette;
  };
  const std::map<std::string, std::string> finals{{"10", "Lamp"}, {"15", "Pillar"}, {"20", "Hydrangea"}};
  // Awards and their art are matched by position only, so both lists must keep the same order. If
  // one is shorter, the surplus of the other is left out.
  for (size_t i = 0; i < awards.size() && i < looks.size(); ++i) {
    add(awards[i].imageName, looks[i]);
    // An award is the last of its category when the list ends or the next one has another
    // category. With 10, 10, 15 these are the second and the third. This works only while the
    // awards of a category stand together in the list.
    bool bLast = i + 1 == awards.size() || awards[i + 1].category != awards[i].category;
    // Adds the same art a second time under the category's final name; a category missing from
    // `finals` gets no such entry.
    if (auto final = finals.find(awards[i].category); bLast && final != finals.end()) add(final->second, looks[i]);
  }
  return sprites;
}

void BuildAwardPanel(Node& board, NormalUI& stages) {
  engine::World& world = board.GetWorld();
  const auto disc = engine::ShapeSprites::Circle(256);
  Node& panel = board.CreateChild("AwardPanel");
  AddRect(panel, {0.5f, 1}, {0, -175}, {270, 270});
  // Each layer is a square centred on the panel, so the background, frame, outline, icon and flash
  // share one middle and differ only in side, sprite and colour.
  auto layer = [&panel](const char* name, float side, const engine::Sprite& sprite, Color color) -> engine::UiImage& {
    Node& node = panel.CreateChild(name);
    AddRect(node, {0.5f, 0.5f}, {0, 0}, {side, side});
    return menu_ui::AddPicture(node, sprite, color);
  };
  stages.awardBackgroundImage = &layer("AwardBackground", 270, disc, Color::FromHex(0xFFE4C4FF));
  // This layer and the icon flash further down start both transparent and inactive, so neither
  // shows until an effect uses it.
  auto& change = layer("BackgroundChange", 270, disc, Color::White().WithAlpha(0));
  change.GetNode().SetActive(false);
  stages._awardBackgroundChangeEffect = &change;
  stages.awardIconFrameImage = &layer("AwardFrame", 200, {}, Color::White());
  stages.awardIconLineImage = &layer("AwardLine", 150, {}, Color::FromHex(0xB07A5240));
  stages.awardIconImage = &layer("AwardIcon", 150, {}, Color::White());
  auto& flash = layer("AwardIconFlash", 170, engine::ShapeSprites::SoftCircle(128), Color::White().WithAlpha(0));
  flash.GetNode().SetActive(false);
  stages._awardIconEffectImage = &flash;

  Node& marks = panel.CreateChild("AwardMarks");
  AddRect(marks, {0.5f, 0.5f}, {0, 0}, {10, 10});
  // Scales the distance from the centre together with the marks: a mark 15 units wide appears
  // about 21 wide.
  marks.SetLocalScale(1.42f);
  constexpr int kMostMarks = 20;
  // All the marks are made at the same spot, kMarkRadius above the centre, as children of the node
  // kept in awardMarks. Twenty is the most the panel has nodes for.
  for (int i = 0; i < kMostMarks; ++i) {
    Node& mark = marks.CreateChild("Mark");
    AddRect(mark, {0.5f, 0.5f}, {0, NormalUI::kMarkRadius}, {15, 15});
    menu_ui::AddPicture(mark, engine::ShapeSprites::Circle(64), menus::kInk.WithAlpha(0.18f));
    // A dot of the same size covers its pale mark when active, so filling a mark only means
    // switching its dot on.
    Node& dot = mark.CreateChild("Dot");
    AddRect(dot, {0.5f, 0.5f}, {0, 0}, {15, 15});
    menu_ui::AddPicture(dot, engine::ShapeSprites::Circle(64), menus::kAccent);
    dot.SetActive(false);
  }
  stages.awardMarks = &marks;

  Node& gift = panel.CreateChild("Gift");
  AddRect(gift, {0.5f, 0.5f}, {120, -95}, {100, 100});
  Node& box = gift.CreateChild("Box");
  AddRect(box, {0.5f, 0.5f}, {0, 0}, {100, 100});
  menu_ui::AddPicture(box, art::LoadMenuIcon(world.GetServices().resources, art::MenuIcon::Gift));
  gift.SetActive(false);
  stages._gift = &gift;

  Node& progress = board.CreateChild("AwardProgress");
  AddRect(progress, {0.5f, 1}, {300, -250}, {240, 90});
  stages.awardProgressText = &ui::AddLabel(progress, "0/5", 56, menus::kInk);

  // The names registered here must equal the template names given to the controller just below,
  // since a template is found by name alone.
  RegisterSparkle(world, "MarkExplosion", 70, 0.5f);
  RegisterSparkle(world, "StainedGlass", 260, 1.2f);
  stages.markExplosionTemplate = "MarkExplosion";
  stages.stainedGlassTemplate = "StainedGlass";
  stages.spriteAtlas = AwardSprites(world, disc);
  // The controller gets the same list that AwardSprites read to name its sprites, so the names it
  // looks up agree with the map.
  stages.textAsset = ReadNormalAwardList(world);
}

// Both step buttons share one cached chevron that points left; the next button mirrors it. The
// icon is moved 4 units the way it points.
engine::Button& MakeStepButton(Node& board, const char* name, Vec2 anchor, Vec2 position, bool bNext) {
  Node& node = menu_ui::MakeRoundFace(board, name, anchor, position, 130);
  Node& icon = node.CreateChild("Icon");
  AddRect(icon, {0.5f, 0.5f}, {bNext ? 4.0f : -4.0f, 0}, {56, 56});
  menu_ui::AddPicture(icon, engine::Sprite::FromImage(art::Cached("step chevron", [] { return art::Chevron(64, 9, menus::kInk); })));
  if (bNext) icon.SetLocalScale({-1, 1, 1});
  return node.AddComponent<engine::Button>();
}

}  // namespace

NormalUI& BuildStageList(Node& parent) {
  engine::World& world = parent.GetWorld();
  const auto& resources = world.GetServices().resources;
  RegisterCardEffect(world);

  Node& root = parent.CreateChild("NormalUI");
  root.AddComponent<engine::UiRect>().Stretch();
  auto& stages = root.AddComponent<NormalUI>();
  Node& background = root.CreateChild("Background");
  background.AddComponent<engine::UiRect>().Stretch();
  auto& backgroundImage = background.AddComponent<engine::UiImage>();
  // The screen starts closed, with a transparent background and a board scaled to zero;
  // backgoundAlpha gives the controller the full value.
  backgroundImage.color = kBackground.WithAlpha(0);
  stages.backgroundImage = &backgroundImage;
  stages.backgoundAlpha = 1;
  Node& board = root.CreateChild("Board");
  board.AddComponent<engine::UiRect>().Stretch();
  board.SetLocalScale(0);
  stages.boardList = {&board};

  Node& home = menu_ui::MakeRoundFace(board, "HomeButton", {0.5f, 1}, {-kCornerX, -110}, 130);
  Node& homeIcon = home.CreateChild("Icon");
  AddRect(homeIcon, {0.5f, 0.5f}, {0, 4}, {84, 84});
  menu_ui::AddPicture(homeIcon, art::LoadMenuIcon(resources, art::MenuIcon::Home));
  stages.homeButton = &home.AddComponent<engine::Button>();

  Node& sizeText = board.CreateChild("SizeText");
  AddRect(sizeText, {0.5f, 1}, {-300, -250}, {340, 120});
  // Left without a sprite here. The three badges are stored by category index, ready to be swapped
  // in.
  stages.sizeTextImage = &menu_ui::AddPicture(sizeText, {});
  for (int i = 0; i < 3; ++i)
    stages.sizeTextSprites[i] = engine::Sprite::FromImage(art::Cached(
        std::string("size badge ") + kBadgeCaptions[i], [i] { return art::SizeBadge(kBadgeCaptions[i], kCategoryColors[i]); }));

  Node& pageText = board.CreateChild("PageText");
  AddRect(pageText, {0.5f, 1}, {kCornerX, -110}, {160, 100});
  stages.pageText = &ui::AddLabel(pageText, "01", 56, menus::kInk);

  for (size_t i = 0; i < kShapeCodes.size(); ++i) {
    // Reads the digits on either side of the X, so "2X3" becomes 2 across and 3 down. This holds
    // only for codes with one digit on each side.
    int across = kShapeCodes[i][0] - '0', down = kShapeCodes[i][2] - '0';
    // The cache key names the shape and the state but not the size or the rim colour. Those are
    // the same for every slot; if they began to vary, they would have to join the key. The 300 x
    // 320 pixels repeat kSlotSize.
    auto slot = [&](bool bSolved) {
      return engine::Sprite::FromImage(art::Cached(std::string("stage slot ") + kShapeCodes[i] + (bSolved ? " on" : " off"),
                                                   [=] { return art::StageSlot(300, 320, across, down, bSolved, kSlotRim); }));
    };
    stages.onButtonSprites[i] = slot(true);
    stages.offButtonSprites[i] = slot(false);
  }
  // Must follow the loop above, because the slots take their background from offButtonSprites as
  // they are built.
  for (int i = 0; i < 3; ++i) stages.stageScrollview[i] = &MakeStageView(board, i, stages.offButtonSprites);

  stages.prevButton = &MakeStepButton(board, "PrevButton", {0.5f, 0}, {-kCornerX, 170}, false);
  stages.nextButton = &MakeStepButton(board, "NextButton", {0.5f, 0}, {kCornerX, 170}, true);
  Node& dots = board.CreateChild("Pagination");
  AddRect(dots, {0.5f, 0}, {0, 170}, {700, 40});
  int maxPages = 0;
  // All categories share one row of dots, so it gets as many as the longest category has pages.
  // The views have to be filled before they are counted.
  for (auto& view : stages.stageScrollview) maxPages = std::max(maxPages, view->PageCount());
  // The dots of the pages a category has stay centred however many there are.
  auto& row = dots.AddComponent<engine::GridLayout>();
  row.cellSize = {26, 26};
  // Up to 13 pages keep the full gap of 26. Beyond that the gap shrinks to hold the row within 680
  // units: 20 pages give 680 / 20 - 26 = 8. The lower limit of 1 covers an empty catalogue.
  row.spacing = {std::min(26.0f, 680.0f / std::max(1, maxPages) - 26), 0};
  row.childAlignment = engine::GridAlignment::MiddleCenter;
  for (int i = 0; i < maxPages; ++i) {
    Node& dot = dots.CreateChild("Dot");
    AddRect(dot, {0.5f, 0.5f}, {0, 0}, {26, 26});
    menu_ui::AddPicture(dot, engine::ShapeSprites::Circle(64), menus::kInk);
  }
  stages.pagination = &dots;
  stages.pageDotOnColor = menus::kAccent;
  stages.pageDotOffColor = menus::kInk.WithAlpha(0.18f);
  stages.saveStateSprite = art::LoadMenuIcon(resources, art::MenuIcon::Saved);
  stages.unsolvedSprite = art::LoadMenuIcon(resources, art::MenuIcon::Unsolved);
  stages.cardEffectTemplate = kCardEffect;
  // Built before the docking below, so that the award panel is already among the board's children.
  BuildAwardPanel(board, stages);
  // The popup belongs to the root and not to the board, so the board's zero scale does not shrink
  // it.
  stages.popup = &BuildNormalBigPopup(root);
  // The top and bottom rows keep clear of a notch and rounded corners; the hub's canvas keeps
  // the scaling it chose.
  root.AddComponent<UIAutoAdjust>().DockChildrenAtEdges(board);
  root.SetActive(false);
  return stages;
}

}  // namespace pixeltale
