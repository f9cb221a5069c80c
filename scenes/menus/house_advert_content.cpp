/*
 * Builds the full-screen card that invites players to the story mode, and makes it available to
 * the advert system. RegisterHouseAdvert files BuildCard under the card's template name and a
 * provider factory under the provider's unit id, so it has to run before either is asked for.
 * BuildCard adds the HouseAdvertCard component first and then hands it pointers to the picture,
 * the title and the countdown text as their nodes are made. The picture and title start empty and
 * are filled from outside this code.
 */
#include "scenes/menus/house_advert_content.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_image.h"
#include "game/services/advert_manager.h"
#include "game/services/house_advert.h"
#include "game/ui/localized_text.h"
#include "game/ui/scale_to_fit.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

// Over every interface of the game, below the save-failure notice.
constexpr int kCardSortingOrder = 500;
constexpr engine::Color kNight = engine::Color::FromHex(0x141A36FF);
constexpr engine::Color kFrame = engine::Color::FromHex(0xFFF6E8FF);
constexpr engine::Color kGlow = engine::Color::FromHex(0x3B4A8AFF);

// Each text breaks after its first sentence, so the call to play starts on its own line. The
// French one has a no-break space before the exclamation mark, which keeps the mark from wrapping
// onto a line alone.
const LocalizedText kInvitation{
    .en = "Every picture hides a chapter of the story.\nPlay the story mode!",
    .fr = "Chaque image cache un chapitre de l'histoire.\nJouez au mode histoire\u00a0!",
    .de = "Jedes Bild verbirgt ein Kapitel der Geschichte.\nSpiele den Story-Modus!",
    .ja = "どの絵にも物語が隠れています。\nストーリーモードで遊ぼう！",
    .ko = "그림마다 이야기의 한 장이 숨어 있어요.\n스토리 모드를 플레이하세요!",
    .ru = "В каждой картинке спрятана глава истории.\nИграйте в режим истории!",
    .es = "Cada imagen esconde un capítulo de la historia.\n¡Juega al modo historia!",
};

engine::Node& BuildCard(engine::World& world, engine::Node* parent) {
  engine::Node& root = world.CreateNode(HouseAdvertCard::kTemplateName, parent);
  root.AddComponent<engine::Canvas>().sortingOrder = kCardSortingOrder;
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  auto& card = root.AddComponent<HouseAdvertCard>();

  // Opaque and raycast: the game below takes no touch while the advert shows.
  engine::Node& night = root.CreateChild("Background");
  night.AddComponent<engine::UiRect>().Stretch();
  night.AddComponent<engine::UiImage>().color = kNight;

  engine::Node& area = root.CreateChild("Area");
  area.AddComponent<engine::UiRect>().Stretch();
  engine::Node& frame = area.CreateChild("Frame");
  ui::AddRect(frame, {0.5f, 0.5f}, {0, 0}, {1000, 1500});
  // Scales the 1000 by 1500 frame as one piece, so that everything inside it can use fixed offsets
  // whatever the screen's shape.
  frame.AddComponent<ScaleToFit>();

  engine::Node& glow = frame.CreateChild("Glow");
  ui::AddRect(glow, {0.5f, 0.5f}, {0, 120}, {1000, 1000});
  ui::AddImage(glow, engine::ShapeSprites::Circle(256).image, kGlow.WithAlpha(0.55f)).bRaycastTarget = false;
  engine::Node& mount = frame.CreateChild("Mount");
  // The mount shares its centre with the glow and shows as a border of (800 - 720) / 2 = 40 units
  // around the picture. Its lower edge lies at 120 - 400 = -280, clear of the title, whose box
  // begins at -370 + 45 = -325.
  ui::AddRect(mount, {0.5f, 0.5f}, {0, 120}, {800, 800});
  ui::AddPanel(mount, kFrame).bRaycastTarget = false;
  engine::Node& picture = mount.CreateChild("Picture");
  ui::AddRect(picture, {0.5f, 0.5f}, {0, 0}, {720, 720});
  card.picture = &ui::AddImage(picture, {}, engine::Color::White());
  card.picture->bPreserveAspect = true;
  card.picture->bRaycastTarget = false;

  engine::Node& title = frame.CreateChild("PictureTitle");
  ui::AddRect(title, {0.5f, 0.5f}, {0, -370}, {900, 90});
  card.pictureTitle = &ui::AddLabel(title, "", 56, kFrame);
  menus::FitText(*card.pictureTitle, 28);

  engine::Node& invitation = frame.CreateChild("Invitation");
  ui::AddRect(invitation, {0.5f, 0.5f}, {0, -540}, {920, 220});
  // AddLocalizedLabel has already set a smallest size of 46 * 0.55 = 25.3; fitting again lowers it
  // to 24 and leaves the largest at 46.
  menus::FitText(menus::AddLocalizedLabel(invitation, kInvitation, 46, engine::Color::White()), 24);

  // The countdown in a ring at the top left, the close button at the top right.
  engine::Node& count = frame.CreateChild("Countdown");
  ui::AddRect(count, {0, 1}, {80, -60}, {110, 110});
  ui::AddImage(count, engine::ShapeSprites::Circle(256).image, menus::kAccent).bRaycastTarget = false;
  engine::Node& number = count.CreateChild("Number");
  ui::AddRect(number, {0.5f, 0.5f}, {0, 0}, {110, 110});
  card.countdownText = &ui::AddLabel(number, "5", 56, engine::Color::White());

  // The listener holds a handle and tests it, so a click that arrives after the card is gone does
  // nothing.
  engine::Handle<HouseAdvertCard> self(card);
  engine::Button& close = menus::MakeRoundButton(
      frame, "CloseButton", art::Cached("close cross", [] { return art::CrossMark(128, 16, engine::Color::White()); }),
      {1, 1}, {-80, -60}, 110, engine::Color::White().WithAlpha(0.18f), engine::Color::White());
  close.onClick.AddListener([self] {
    if (self) self->CloseButton();
  });
  return root;
}

}  // namespace

void RegisterHouseAdvert(engine::World& world) {
  world.Templates().Register(HouseAdvertCard::kTemplateName, BuildCard);
  AdvertManager::SetProvider(HouseAdvertProvider::kUnitId, [] { return std::make_unique<HouseAdvertProvider>(); });
}

}  // namespace pixeltale
