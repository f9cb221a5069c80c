/*
 * Builds the node trees of the success and fail boards and wires the image, label and button
 * pointers that their controllers work with. Both go through the same steps: a root with a
 * backdrop and an area, a panel, the board's own content, two buttons, and an entrance clip, after
 * which the root is switched off. The pictures come from one shared set, made on first use. Node
 * names matter here, because the entrance clip finds its targets by path. Each board is handed
 * back with a function that brings its root to the front and switches it on.
 */
#include "scenes/ingame/result_boards_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/fail_board.h"
#include "game/puzzle/success_board.h"
#include "game/ui/rect_mirror.h"
#include "scenes/common/award_list_resource.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/ingame_palette.h"
#include "scenes/ingame/result_board_art.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using ui::AddRect;

// The backdrop is created with alpha 0 in place of this colour's own, and the entrance clip then
// raises it to kBackdropAlpha.
constexpr Color kBackdrop = Color::FromHex(0x1B2140FF);
constexpr float kBackdropAlpha = 0.62f;
constexpr Color kCard = Color::FromHex(0xFFFFFFFF);
constexpr Color kCardShadow = Color::FromHex(0x10153080);
constexpr Color kFrame = Color::FromHex(0xEEF2F8FF);
constexpr Color kListButton = Color::FromHex(0xFFFFFFFF);
constexpr Color kListIcon = Color::FromHex(0x3A4466FF);
constexpr Color kGoButton = Color::FromHex(0xFF8A5BFF);
constexpr Color kGoIcon = Color::FromHex(0xFFFFFFFF);
constexpr Color kButtonShadow = Color::FromHex(0x0F14284D);
// Badge colours of the categories "10", "15", "20".
constexpr Color kBadgeColors[] = {Color::FromHex(0x4CC38AFF), Color::FromHex(0x4A9FE8FF),
                                  Color::FromHex(0xA777E6FF)};
// Runs parallel to kBadgeColors: the same index must mean the same category in both arrays, and
// Art() walks them together.
constexpr const char* kBadgeCaptions[] = {"10x10", "15x15", "20x20"};
constexpr Color kConfetti[] = {Color::FromHex(0xFF8A5BFF), Color::FromHex(0xFFD45AFF), Color::FromHex(0x4CC38AFF),
                               Color::FromHex(0x4A9FE8FF), Color::FromHex(0xF0506EFF)};

// Where the buttons wait below the screen until the board slides them in.
constexpr float kButtonHiddenY = -240;
// Distance of each button from the middle. The two sit at -200 and 200, so with a width of 300 a
// gap of 400 - 300 = 100 stays between them; a spread under 150 would make them overlap.
constexpr float kButtonSpread = 200;
constexpr Vec2 kButtonSize{300, 150};

// Sprite and border are taken from the same shape, so the slices match its corners and one small
// shape can fill a rect of another size. The image is returned so that callers can turn off its
// raycast target.
engine::UiImage& AddSliced(Node& node, const engine::ShapeSprite& shape, Color color) {
  auto& image = node.AddComponent<engine::UiImage>();
  image.sprite = shape.sprite;
  image.type = engine::ImageType::Sliced;
  image.border = shape.border;
  image.color = color;
  return image;
}

// Pictures don't take touches, so an icon lying on a button leaves the touch to the button's face
// below it.
engine::UiImage& AddPicture(Node& node, std::shared_ptr<engine::Image> image, Color color = Color::White()) {
  auto& picture = ui::AddImage(node, std::move(image), color);
  picture.bRaycastTarget = false;
  return picture;
}

// Where the boards live: the backdrop over the screen, the panel and its buttons in the safe area.
struct BoardPlace {
  // May be the very same node as safeArea, which MakeBoardRoot tests by address.
  Node& screen;
  Node& safeArea;
};

// The root carries the controller and the animator, and is the node that gets switched on and off.
struct BoardRoot {
  Node& root;
  Node& area;  // the panel and the buttons, kept to the safe area
};

// The backdrop is created before the area, so the panel and buttons draw over it. "Backdrop" and
// "Area" are also the path names used by AddEntrance.
BoardRoot MakeBoardRoot(BoardPlace place, const char* name) {
  Node& root = place.screen.CreateChild(name);
  root.AddComponent<engine::UiRect>().Stretch();
  Node& backdrop = root.CreateChild("Backdrop");
  backdrop.AddComponent<engine::UiRect>().Stretch();
  // Opaque to touches, so nothing below the board reacts while it is up.
  backdrop.AddComponent<engine::UiImage>().color = kBackdrop.WithAlpha(0);
  // If the board already hangs under the safe area, stretching over the root is enough. Otherwise
  // the root spans the whole screen, and the area has to follow the safe area's rect instead.
  Node& area = root.CreateChild("Area");
  if (&place.screen == &place.safeArea)
    area.AddComponent<engine::UiRect>().Stretch();
  else
    area.AddComponent<RectMirror>().target = place.safeArea.GetComponent<engine::UiRect>();
  return {root, area};
}

// The name "Panel" is part of the entrance clip's path, and `position` must be the same rest
// position that is given to AddEntrance, or the panel would end its drop elsewhere.
Node& MakePanel(Node& root, Vec2 position, Vec2 size) {
  Node& panel = root.CreateChild("Panel");
  AddRect(panel, {0.5f, 0.5f}, position, size);
  Node& shadow = panel.CreateChild("Shadow");
  // 60 more in each direction leaves 30 for the soft rim on every side: a card of 860x1100 gets a
  // shadow of 920x1160.
  AddRect(shadow, {0.5f, 0.5f}, {0, -14}, size + Vec2{60, 60});
  AddSliced(shadow, engine::ShapeSprites::SoftRoundedRect(160, 160, 48, 30), kCardShadow).bRaycastTarget = false;
  Node& card = panel.CreateChild("Card");
  AddRect(card, {0.5f, 0.5f}, {0, 0}, size);
  AddSliced(card, engine::ShapeSprites::RoundedRect(160, 160, 56), kCard);
  return panel;
}

// The panel drops in from above with a little bounce while the backdrop dims the puzzle.
void AddEntrance(Node& root, Vec2 panelRest) {
  // The keys are absolute positions, not offsets: with a rest of {0, 100} the panel starts at y
  // 1500 and ends at y 100 after half a second.
  auto clip = std::make_shared<engine::AnimationClip>(0.5f);
  clip->Position("Area/Panel", {{0, {panelRest.x, panelRest.y + 1400, 0}, engine::Ease::OutBack},
                           {0.5f, {panelRest.x, panelRest.y, 0}}});
  // The dimming is done at 0.3 s, before the panel comes to rest at 0.5 s.
  clip->Custom<float>("Backdrop", {{0, 0, engine::Ease::OutQuad}, {0.3f, kBackdropAlpha}},
                      [](Node& node, const float& alpha) {
                        // Only alpha is written, so the backdrop keeps its tint.
                        if (auto* image = node.GetComponent<engine::UiImage>()) image->color.a = alpha;
                      });
  // The animator sits on the root because the clip's paths are relative to it.
  root.AddComponent<engine::Animator>().AddState("Enter", clip);
}

// The children are created from back to front: shadow, face, icon. Shadow and icon ignore touches,
// and the face is the graphic the button works on.
engine::Button& MakeIconButton(Node& root, const char* name, float x, Color color, std::shared_ptr<engine::Image> icon,
                               Color iconColor) {
  Node& node = root.CreateChild(name);
  AddRect(node, {0.5f, 0}, {x, kButtonHiddenY}, kButtonSize);
  Node& shadow = node.CreateChild("Shadow");
  AddRect(shadow, {0.5f, 0.5f}, {0, -10}, kButtonSize);
  AddSliced(shadow, engine::ShapeSprites::RoundedRect(128, 128, 60), kButtonShadow).bRaycastTarget = false;
  Node& faceNode = node.CreateChild("Face");
  AddRect(faceNode, {0.5f, 0.5f}, {0, 0}, kButtonSize);
  auto& face = AddSliced(faceNode, engine::ShapeSprites::RoundedRect(128, 128, 60), color);
  Node& glyph = node.CreateChild("Icon");
  AddRect(glyph, {0.5f, 0.5f}, {0, 0}, {76, 76});
  AddPicture(glyph, std::move(icon), iconColor);
  auto& button = node.AddComponent<engine::Button>();
  button.targetGraphic = &face;
  return button;
}

// The boards' pictures, drawn on the first puzzle start and shared by every later one: they
// never change, and drawing them takes longer than building the rest of the scene.
struct BoardArt {
  // In the order of kBadgeCaptions: "10x10", "15x15", "20x20".
  std::vector<engine::Sprite> sizeBadges;
  std::shared_ptr<engine::Image> clearText, failText, sparkle, gridIcon, nextIcon, retryIcon, brokenHeart;
};

const BoardArt& Art() {
  // A local static runs its initialiser once, on the first call, and later calls return the same
  // object. The variable `art` doesn't hide the namespace in `art::SizeBadge`, since a name before
  // `::` is never looked up as a variable.
  static const BoardArt art = [] {
    BoardArt drawn;
    // The count must match kBadgeCaptions and kBadgeColors; a further category needs an entry in
    // both and a higher limit here.
    for (int i = 0; i < 3; ++i)
      drawn.sizeBadges.push_back(engine::Sprite::FromImage(art::SizeBadge(kBadgeCaptions[i], kBadgeColors[i])));
    drawn.clearText = art::PixelText("CLEAR!", 14, Color::FromHex(0xFFE27AFF), Color::FromHex(0xFFA43AFF),
                                     Color::FromHex(0x6B3A12FF), 6);
    drawn.failText = art::PixelText("FAILED", 14, Color::FromHex(0xFF8A8EFF), Color::FromHex(0xE0404AFF),
                                    Color::FromHex(0x4A1520FF), 6);
    drawn.sparkle = art::Sparkle(128);
    drawn.gridIcon = art::GridIcon(96);
    drawn.nextIcon = art::NextIcon(96);
    drawn.retryIcon = art::RetryIcon(96);
    drawn.brokenHeart = art::Heart(240, palette::kHeart, palette::kHeartShine, true);
    return drawn;
  }();
  return art;
}

// `sprites` must not be empty, as its first entry is shown to begin with.
engine::UiImage& MakeSizeBadge(Node& panel, Vec2 position, const std::vector<engine::Sprite>& sprites) {
  Node& badge = panel.CreateChild("SizeText");
  AddRect(badge, {0.5f, 0.5f}, position, {340, 120});
  auto& image = badge.AddComponent<engine::UiImage>();
  image.sprite = sprites[0];
  image.bRaycastTarget = false;
  // Must follow the sprite's assignment, because the size comes from it and replaces the 340x120
  // set above.
  image.SetNativeSize();
  return image;
}

Node& MakePixelCaption(Node& panel, const char* name, Vec2 anchor, Vec2 position, std::shared_ptr<engine::Image> art) {
  Node& node = panel.CreateChild(name);
  // The size is read here, before `art` is moved away on the next line.
  AddRect(node, anchor, position, {static_cast<float>(art->Width()), static_cast<float>(art->Height())});
  AddPicture(node, std::move(art));
  return node;
}

// Positions count from the middle of the panel's top edge, so {-330, 30} lies 330 to the left and
// 30 above it, and a negative y falls onto the card.
void ScatterConfetti(Node& panel) {
  struct Bit {
    Vec2 at;
    float side, turn;
  };
  constexpr Bit kBits[] = {{{-330, 30}, 22, 20},  {{-260, 90}, 16, -35}, {{-380, -40}, 14, 50},
                           {{300, 70}, 22, -15},  {{370, 0}, 16, 40},    {{250, -30}, 12, 65},
                           {{-200, -60}, 12, 10}, {{190, 110}, 14, -50}};
  engine::Sprite square = engine::ShapeSprites::RoundedRect(24, 24, 5).sprite;
  int i = 0;
  for (const Bit& bit : kBits) {
    Node& node = panel.CreateChild("Confetti");
    AddRect(node, {0.5f, 1}, bit.at, {bit.side, bit.side});
    node.SetLocalRotation(bit.turn);
    auto& image = node.AddComponent<engine::UiImage>();
    image.sprite = square;
    // Eight bits share five colours, so the index wraps: the sixth bit takes the first colour
    // again.
    image.color = kConfetti[i++ % std::size(kConfetti)];
    image.bRaycastTarget = false;
  }
}

std::function<void()> ShowFunction(Node& root) {
  // The function keeps a handle rather than a reference, so a call after the board is gone does
  // nothing.
  engine::Handle<Node> board(root);
  return [board] {
    if (!board) return;
    // Over everything else on the canvas, whatever was built after it.
    board->SetAsLastSibling();
    board->SetActive(true);
  };
}

SuccessBoard& BuildSuccessBoard(engine::World& world, BoardPlace place) {
  auto [root, area] = MakeBoardRoot(place, "SuccessBoard");
  // Passed to both MakePanel and AddEntrance, which have to agree on it.
  constexpr Vec2 kPanelRest{0, 100};
  Node& panel = MakePanel(area, kPanelRest, {860, 1100});
  // Scattered before the caption is made, so the letters draw over the confetti.
  ScatterConfetti(panel);
  MakePixelCaption(panel, "ClearText", {0.5f, 1}, {0, 0}, Art().clearText);

  auto& board = root.AddComponent<SuccessBoard>();
  board.sizeTextSprites = Art().sizeBadges;
  board.sizeTextImage = &MakeSizeBadge(panel, {0, 410}, board.sizeTextSprites);

  // The holder sits at the size badge's position, which makes the sparkle's own position relative
  // to the badge: {-100, 14} is to its left and slightly up. It starts invisible.
  Node& effectHolder = panel.CreateChild("Effect");
  AddRect(effectHolder, {0.5f, 0.5f}, {0, 410}, {10, 10});
  Node& effect = effectHolder.CreateChild("EffectImage");
  AddRect(effect, {0.5f, 0.5f}, {-100, 14}, {150, 150});
  board.effectImage = &AddPicture(effect, Art().sparkle, Color::FromHex(0xFFF6D0FF).WithAlpha(0));

  Node& frame = panel.CreateChild("Frame");
  AddRect(frame, {0.5f, 0.5f}, {0, 30}, {620, 620});
  AddSliced(frame, engine::ShapeSprites::RoundedRect(128, 128, 36), kFrame).bRaycastTarget = false;
  // 560 inside a frame of 620 leaves a margin of 30 on each side.
  Node& picture = frame.CreateChild("ResultImage");
  AddRect(picture, {0.5f, 0.5f}, {0, 0}, {560, 560});
  auto& resultImage = picture.AddComponent<engine::UiImage>();
  resultImage.type = engine::ImageType::Filled;
  resultImage.fillMethod = engine::FillMethod::Horizontal;
  resultImage.fillOrigin = engine::FillOrigin::Left;
  resultImage.bPreserveAspect = true;
  resultImage.bRaycastTarget = false;
  // Nothing of the picture shows at 0; raising the amount uncovers it from left to right.
  resultImage.fillAmount = 0;
  board.resultImage = &resultImage;

  // Titles run to 32 letters: a long one breaks into two lines and shrinks until it fits.
  Node& text = panel.CreateChild("ResultText");
  AddRect(text, {0.5f, 0.5f}, {0, -390}, {760, 150});
  auto& label = ui::AddLabel(text, "", 64, palette::kTitle);
  label.bBestFit = true;
  label.minSize = 32;
  label.maxSize = 64;
  label.lineSpacing = 0.85f;
  board.resultText = &label;

  board.listButton = &MakeIconButton(area, "ListButton", -kButtonSpread, kListButton, Art().gridIcon, kListIcon);
  board.nextButton = &MakeIconButton(area, "NextButton", kButtonSpread, kGoButton, Art().nextIcon, kGoIcon);
  board.textAsset = ReadNormalAwardList(world);
  AddEntrance(root, kPanelRest);
  // Switched off last, once the tree is complete; the board's show function switches it on.
  root.SetActive(false);
  return board;
}

FailBoard& BuildFailBoard(BoardPlace place) {
  auto [root, area] = MakeBoardRoot(place, "FailBoard");
  constexpr Vec2 kPanelRest{0, 110};
  Node& panel = MakePanel(area, kPanelRest, {820, 860});
  Node& heart = panel.CreateChild("BrokenHeart");
  AddRect(heart, {0.5f, 0.5f}, {0, 230}, {240, 240});
  AddPicture(heart, Art().brokenHeart);

  auto& board = root.AddComponent<FailBoard>();
  Node& failText = MakePixelCaption(panel, "FailText", {0.5f, 0.5f}, {0, 10}, Art().failText);
  board.failTextImage = failText.GetComponent<engine::UiImage>();
  // The caption starts transparent, so it stays unseen, even on an active board, until its alpha
  // is raised.
  board.failTextImage->color.a = 0;
  board.sizeTextSprites = Art().sizeBadges;
  board.sizeTextImage = &MakeSizeBadge(panel, {0, -230}, board.sizeTextSprites);
  board.listButton = &MakeIconButton(area, "ListButton", -kButtonSpread, kListButton, Art().gridIcon, kListIcon);
  board.retryButton = &MakeIconButton(area, "RetryButton", kButtonSpread, kGoButton, Art().retryIcon, kGoIcon);
  AddEntrance(root, kPanelRest);
  root.SetActive(false);
  return board;
}

}  // namespace

// Without `screen`, both members of the place refer to the safe area, and the backdrop then covers
// just that. The show functions take the controllers' nodes, which are the board roots, so one
// call switches on the whole tree.
ResultBoards BuildResultBoards(engine::World& world, engine::Node& canvasSafeArea, engine::Node* screen) {
  BoardPlace place{screen ? *screen : canvasSafeArea, canvasSafeArea};
  SuccessBoard& success = BuildSuccessBoard(world, place);
  FailBoard& fail = BuildFailBoard(place);
  return {&success, &fail, ShowFunction(success.GetNode()), ShowFunction(fail.GetNode())};
}

}  // namespace pixeltale
