/*
 * Lays out the puzzle's option panel as a column of equal rows on one popup board and stores its
 * controls in Ingame. Row places a caption and an icon by index, and SwitchRow adds the switch
 * pictures and the toggle on top of that. BuildIngameOptionPanel fills the rows from 0 to 10: the
 * switches first, then the two rows of pad choices, then the restart button. Nothing is connected
 * or restored here. A new row needs its own index and a higher row count, since the board's height
 * is worked out from it.
 */
#include "scenes/ingame/ingame_option_panel.h"

#include <array>
#include <memory>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/puzzle/ingame.h"
#include "game/ui/popup.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/control_pad_art.h"
#include "scenes/ingame/control_pad_choices.h"
#include "scenes/ingame/ingame_palette.h"
#include "scenes/ingame/magnifier_art.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Vec2;
namespace pal = palette;

// A step of 112 with rows 100 high leaves 12 between neighbours. Centres are measured down from
// the board's top, so they are negative: row 0 lies at -196 and row 10 at -196 - 1120 = -1316.
constexpr Vec2 kRowSize{780, 100};
constexpr float kRowStep = 112;
constexpr float kFirstRowCentre = -196;
constexpr float kBoardFoot = 56;
constexpr float kBackdropAlpha = 0.45f;
constexpr int kIconPixels = 128;
constexpr Vec2 kSwitchSize{112, 64};
constexpr Vec2 kPadChoicesSize{300, 72};

// Each caption lists its languages by position: English, French, German, Japanese, Korean,
// Russian, Spanish. Nothing checks the order, so a swapped pair simply shows up in the wrong
// language.
const LocalizedText kTitle{"Options", "Options", "Optionen", "オプション", "옵션", "Настройки", "Opciones"};
const LocalizedText kMusic{"Music", "Musique", "Musik", "音楽", "배경음악", "Музыка", "Música"};
const LocalizedText kSound{"Sound effects", "Effets sonores", "Soundeffekte", "効果音", "효과음", "Звуки",
                           "Efectos de sonido"};
const LocalizedText kAutoCheck{"Check lines automatically", "Vérifier les lignes",  "Zeilen automatisch prüfen",
                               "ラインを自動チェック",      "줄 자동 확인",          "Проверять линии",
                               "Comprobar líneas"};
const LocalizedText kAutoFill{"Cross finished lines", "Barrer les lignes finies", "Fertige Zeilen ankreuzen",
                              "ラインに自動でバツ",   "완성된 줄에 자동 X",      "Авто-крестики",
                              "Tachar líneas completas"};
const LocalizedText kMapColor{"Coloured cells", "Cases en couleur", "Farbige Felder", "カラーのマス",
                              "컬러 칸",        "Цветные клетки",   "Casillas en color"};
const LocalizedText kLives{"Lives", "Vies", "Leben", "ライフ", "라이프", "Жизни", "Vidas"};
const LocalizedText kMagnifier{"Magnifier", "Loupe", "Lupe", "ルーペ", "돋보기", "Лупа", "Lupa"};
const LocalizedText kRestart{"Restart puzzle", "Recommencer", "Neu beginnen", "リスタート", "처음부터 다시",
                             "Начать заново", "Empezar de nuevo"};

// Four rounded swatches in the picture colours a coloured board shows.
std::shared_ptr<engine::Image> ColourSwatches(int side) {
  // The colours are written into the pixels, so the image that shows this picture has to stay
  // white or it would tint all four.
  constexpr engine::Color kSwatches[] = {engine::Color::FromHex(0xFF8A5BFF), engine::Color::FromHex(0x5BB8F2FF),
                                         engine::Color::FromHex(0x7ACB6AFF), engine::Color::FromHex(0xFFD45AFF)};
  auto image = std::make_shared<engine::Image>(side, side);
  // For a side of 128, half is 64 and gap is 8, so each swatch is 56 wide. Half the gap is added
  // in front, which starts them at 4 and 68 and ends them at 60 and 124: 8 between them and 4 at
  // the rim.
  int half = side / 2, gap = side / 16;
  auto square = engine::ShapeSprites::RoundedRect(half - gap, half - gap, side / 10).sprite.image;
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so swatch 3 starts at (68, 68) when the side is
    // 128. The one rounded square serves all four as a mask: only its alpha is read, which keeps
    // the corners smooth.
    int ox = (i % 2) * half + gap / 2, oy = (i / 2) * half + gap / 2;
    for (int y = 0; y < square->Height(); ++y)
      for (int x = 0; x < square->Width(); ++x)
        image->SetPixel(ox + x, oy + y,
                        engine::Color32::From(kSwatches[i].WithAlpha(square->GetPixel(x, y).a / 255.0f)));
  }
  image->filter = engine::FilterMode::Bilinear;
  image->Apply();
  return image;
}

// Drawn at twice the height it is shown at, 128 pixels for 64 units. The pixels per unit follow
// from the picture's real width, so that it always comes out 112 units wide: one 224 pixels wide
// gets twice the reference density.
engine::Sprite SwitchSprite(bool bOn) {
  auto image = menu_art::Switch(static_cast<int>(kSwitchSize.y * 2), bOn, pal::kAccent);
  return engine::Sprite::FromImage(image, engine::Canvas::kReferencePixelsPerUnit * image->Width() / kSwitchSize.x);
}

// Index 0 is the top row. The caption's text is left to the LocalizedLabel added to the caption's
// node, which is given both the strings and the label to write them to.
menus::Row Row(engine::Node& board, const char* name, int index, std::shared_ptr<engine::Image> icon,
               const LocalizedText& caption, Vec2 accessorySize) {
  menus::Row row = menus::MakeRow(board, name, {0, kFirstRowCentre - kRowStep * index}, kRowSize, std::move(icon),
                                  accessorySize);
  auto& localized = row.caption->GetNode().AddComponent<LocalizedLabel>();
  localized.text = caption;
  localized.label = row.caption;
  return row;
}

// The switch's off picture is the row's accessory; the on picture over it is the toggle's mark.
engine::Toggle& SwitchRow(engine::Node& board, const char* name, int index, std::shared_ptr<engine::Image> icon,
                          const LocalizedText& caption) {
  menus::Row row = Row(board, name, index, std::move(icon), caption, kSwitchSize);
  row.accessory->sprite = SwitchSprite(false);
  engine::Node& on = row.accessory->GetNode().CreateChild("On");
  on.AddComponent<engine::UiRect>().Stretch();
  auto& onImage = on.AddComponent<engine::UiImage>();
  onImage.sprite = SwitchSprite(true);
  onImage.bRaycastTarget = false;
  // The toggle sits on the row's node and not on the switch picture, so it belongs to the row as a
  // whole.
  auto& toggle = row.node->AddComponent<engine::Toggle>();
  toggle.graphic = &onImage;
  return toggle;
}

}  // namespace

void BuildIngameOptionPanel(engine::Node& parent, Ingame& ingame) {
  // Must be one more than the highest index used below, as only the board's height depends on it:
  // 196 + 112 * 10 + 50 + 56 = 1422. With too small a count the last rows would hang below the
  // board.
  constexpr int kRows = 11;
  const Vec2 boardSize{900, -kFirstRowCentre + kRowStep * (kRows - 1) + kRowSize.y / 2 + kBoardFoot};
  menus::PopupShell shell = menus::MakePopupShell(parent, "OptionPanel", boardSize);
  auto& popup = shell.root->AddComponent<Popup>();
  popup.backgroundImage = shell.backdrop;
  popup.backgoundAlpha = kBackdropAlpha;
  popup.boardList = {engine::Handle<engine::Node>(*shell.board)};
  ingame.options = &popup;
  // The backdrop gets a button of its own, so that a tap outside the board can reach the
  // controller.
  ingame.optionBackground = &shell.backdrop->GetNode().AddComponent<engine::Button>();

  engine::Node& board = *shell.board;
  engine::Node& title = board.CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -82}, {700, 90});
  menus::AddLocalizedLabel(title, kTitle, 56, menus::kInk);

  ingame.bgmToggle = &SwitchRow(board, "MusicToggle", 0, menu_art::MusicNote(kIconPixels, true), kMusic);
  ingame.sfxToggle = &SwitchRow(board, "SoundToggle", 1, menu_art::Speaker(kIconPixels, true), kSound);
  ingame.autoCheckToggle = &SwitchRow(board, "AutoCheckToggle", 2, menu_art::CheckMark(kIconPixels), kAutoCheck);
  ingame.autoFillToggle = &SwitchRow(board, "AutoFillToggle", 3,
                                     art::CrossMark(kIconPixels, 16, engine::Color::White()), kAutoFill);
  engine::Toggle& colours = SwitchRow(board, "MapColorToggle", 4, ColourSwatches(kIconPixels), kMapColor);
  // White leaves the swatches in their own colours. The lookup counts on the row's second child
  // being one with a UiImage; the switch's On picture hangs under the accessory, so it doesn't
  // shift the count. A change to the order of a row's children breaks this line and the same one
  // for the hearts.
  colours.GetNode().Child(1)->GetComponent<engine::UiImage>()->color = engine::Color::White();
  ingame.mapColorToggle = &colours;
  engine::Toggle& lives =
      SwitchRow(board, "LifeToggle", 5, art::Heart(kIconPixels, pal::kHeart, pal::kHeartShine, false), kLives);
  lives.GetNode().Child(1)->GetComponent<engine::UiImage>()->color = engine::Color::White();
  ingame.lifeToggle = &lives;

  ingame.magnifyToggle = &SwitchRow(board, "MagnifyToggle", 6, art::MagnifierIcon(kIconPixels), kMagnifier);
  ingame.controlPadToggle =
      &SwitchRow(board, "ControlPadToggle", 7, art::PadIcon(kIconPixels, engine::Color::White()), kControlPadCaption);
  menus::Row speeds = Row(board, "PadSpeedRow", 8, art::SpeedIcon(kIconPixels, 3, engine::Color::White()),
                          kPadSpeedCaption, kPadChoicesSize);
  menus::Row sides = Row(board, "PadSideRow", 9, art::PadSideIcon(kIconPixels, true, engine::Color::White()),
                         kPadSideCaption, kPadChoicesSize);
  // A second set of choices beside the one in the pad's popup, which was appended to the same list
  // when the pad was built.
  ingame.controlPadChoices.push_back(AddControlPadChoices(speeds.accessory->GetNode(), sides.accessory->GetNode()));

  // No accessory, hence the size of zero. The icon and caption take the accent colour, which sets
  // this row apart as an action among the settings.
  menus::Row restart = Row(board, "RestartButton", 10, menu_art::ResetArrow(kIconPixels), kRestart, {0, 0});
  restart.icon->color = menus::kAccent;
  restart.caption->color = menus::kAccent;
  // On the row's node, like the toggles of the switch rows.
  ingame.resetButton = &restart.node->AddComponent<engine::Button>();
}

}  // namespace pixeltale
