/*
 * Builds the options panel as a tree of nodes and stores its parts in the Option controller. One
 * board carries the settings, language and cloud-save pages, which take turns below a shared title
 * and back button. The settings page is left at full scale, while the language page starts scaled
 * to zero and inactive. Rows are made by shared helpers that add a caption, an icon and a switch
 * or chevron, and the controller must exist before the pages, since their builders write straight
 * into its fields. The notice, the reset confirmation and the terms reader are added last.
 */
#include "scenes/menus/option_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/cloud_setup.h"
#include "game/menus/confirm_popup.h"
#include "game/menus/option.h"
#include "game/menus/terms_reader.h"
#include "game/state/language.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/cloud_setup_content.h"
#include "scenes/menus/confirm_popup_content.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/terms_content.h"

namespace pixeltale {

namespace {

using engine::Sprite;
using engine::Vec2;

// Sizes and offsets of the board, in canvas units. Rows are 100 high and 112 apart, which leaves a
// gap of 12 between neighbours.
constexpr Vec2 kBoardSize{900, 1160};
constexpr Vec2 kRowSize{780, 100};
constexpr float kRowStep = 112;
constexpr float kFirstRowCentre = -200;
// Rows of a page with a heading of its own start this much lower.
constexpr float kHeadingRoom = 70;
// The hub's round toggles stay uncovered below the panel, its title above it.
constexpr float kAreaBottom = 680;
constexpr float kAreaTop = 60;
constexpr float kBackdropAlpha = 0.45f;
constexpr int kIconPixels = 128;
constexpr Vec2 kSwitchSize{112, 64};
constexpr Vec2 kChevronSize{44, 44};

// Translations are positional: English, French, German, Japanese, Korean, Russian, Spanish. This
// is not the order of kLanguageNames below, so a new text must follow this one and not the
// language page.
const LocalizedText kTitle{"Options", "Options", "Optionen", "オプション", "옵션", "Настройки", "Opciones"};
const LocalizedText kLanguageTitle{"Language", "Langue", "Sprache", "言語", "언어", "Язык", "Idioma"};
const LocalizedText kSound{"Sound effects", "Effets sonores", "Soundeffekte", "効果音", "효과음", "Звуки", "Efectos de sonido"};
const LocalizedText kMusic{"Music", "Musique", "Musik", "音楽", "배경음악", "Музыка", "Música"};
const LocalizedText kHowTo{"How to play", "Comment jouer", "Spielanleitung", "遊び方", "게임 방법", "Как играть", "Cómo jugar"};
const LocalizedText kSignIn{"Sign in", "Se connecter", "Anmelden", "サインイン", "로그인", "Войти", "Iniciar sesión"};
const LocalizedText kAchievements{"Achievements", "Succès", "Erfolge", "実績", "업적", "Достижения", "Logros"};
const LocalizedText kReset{"Reset", "Réinitialiser", "Zurücksetzen", "初期化", "초기화", "Сброс", "Reiniciar"};
const LocalizedText kNoService{
    "Sign-in and achievements are not available on this device.",
    "La connexion et les succès ne sont pas disponibles sur cet appareil.",
    "Anmeldung und Erfolge sind auf diesem Gerät nicht verfügbar.",
    "この端末ではサインインと実績は使えません。",
    "이 기기에서는 로그인과 업적을 사용할 수 없습니다.",
    "Вход и достижения недоступны на этом устройстве.",
    "El inicio de sesión y los logros no están disponibles en este dispositivo.",
};

// Each language by its own name, in the order of the list.
struct LanguageName {
  // Stored beside the row's toggle in _languageToggleList, so a toggle can be traced back to its
  // language without relying on the caption.
  int code;
  const char* name;
};
// The language page makes one row per entry and writes it to the same index of Option's
// _languageToggleList, so that list needs at least as many places as this table.
constexpr LanguageName kLanguageNames[] = {
    {kEnglish, "English"},  {kKorean, "한국어"},   {kJapanese, "日本語"}, {kGerman, "Deutsch"},
    {kFrench, "Français"}, {kSpanish, "Español"}, {kRussian, "Русский"},
};

Sprite SpriteOf(std::shared_ptr<engine::Image> image) { return Sprite::FromImage(std::move(image)); }

// A sprite whose natural size is `units` wide, however many pixels it was drawn with: the
// panel shows its marks at their natural size.
Sprite SpriteSized(std::shared_ptr<engine::Image> image, float units) {
  // More pixels over the same units means a denser sprite, not a larger one: a 128 pixel image
  // shown 64 units wide gets twice the canvas's reference density. The width has to be read before
  // the image is moved away in the next statement, and `units` must not be zero.
  float pixelsPerUnit = engine::Canvas::kReferencePixelsPerUnit * image->Width() / units;
  return Sprite::FromImage(std::move(image), pixelsPerUnit);
}

// Centre of a row, measured downwards from the top: row 0 is at -200, row 1 at -312 and row 7, the
// last of the settings, at -984.
Vec2 RowAt(int index) { return {0, kFirstRowCentre - kRowStep * index}; }

// A page of the board: everything below the title, zooming with its own popup.
Popup& MakePage(engine::Node& board, const std::string& name) {
  // The page is its own board: the popup's boardList holds the very node the popup sits on, so it
  // can zoom without touching the title or the other pages.
  engine::Node& node = board.CreateChild(name);
  node.AddComponent<engine::UiRect>().Stretch();
  auto& page = node.AddComponent<Popup>();
  page.startValue = 0;
  page.boardList = {engine::Handle<engine::Node>(node)};
  return page;
}

// A null `caption` leaves the label without a LocalizedLabel, for text that is set from elsewhere.
// The terms row uses this and hands its bare label to the controller as _serviceText.
menus::Row Row(engine::Node& page, const std::string& name, int index, std::shared_ptr<engine::Image> icon,
               const LocalizedText* caption, Vec2 accessorySize) {
  menus::Row row = menus::MakeRow(page, name, RowAt(index), kRowSize, std::move(icon), accessorySize);
  if (caption) {
    auto& localized = row.caption->GetNode().AddComponent<LocalizedLabel>();
    localized.text = *caption;
    localized.label = row.caption;
  }
  return row;
}

engine::Button& ButtonRow(engine::Node& page, const std::string& name, int index, std::shared_ptr<engine::Image> icon,
                          const LocalizedText* caption) {
  menus::Row row = Row(page, name, index, std::move(icon), caption, kChevronSize);
  // Drawn in white, so that the image colour set next decides the shade.
  row.accessory->sprite = SpriteOf(art::Chevron(96, 12, engine::Color::White()));
  row.accessory->color = menus::kMuted;
  // The chevron points right, into the page it opens.
  row.accessory->GetNode().SetLocalScale({-1, 1, 1});
  return row.node->AddComponent<engine::Button>();
}

// The whole row is the toggle, not just the switch at its end. The row starts with the first
// picture of the pair, the one drawn as switched on.
engine::Toggle& SwitchRow(engine::Node& page, const std::string& name, int index, std::shared_ptr<engine::Image> icon,
                          const LocalizedText& caption, const std::array<Sprite, 2>& switches) {
  menus::Row row = Row(page, name, index, std::move(icon), &caption, kSwitchSize);
  row.accessory->sprite = switches[0];
  return row.node->AddComponent<engine::Toggle>();
}

void BuildSettingsPage(Option& option, engine::Node& board) {
  Popup& page = MakePage(board, "Settings");
  option._optionToggles = &page;
  engine::Node& node = page.GetNode();
  // Drawn 128 pixels high, twice the 64 units of the switch, then sized to be 112 units wide.
  // Entry 0 is the switch drawn on and entry 1 the switch drawn off; sound and music share the
  // pair.
  std::array<Sprite, 2> switches{SpriteSized(menu_art::Switch(kSwitchSize.y * 2, true, menus::kAccent), kSwitchSize.x),
                                 SpriteSized(menu_art::Switch(kSwitchSize.y * 2, false, menus::kAccent), kSwitchSize.x)};
  option.soundOnOffSprites = switches;
  option.musicOnOffSprites = switches;
  option._soundToggle = &SwitchRow(node, "Sound", 0, menu_art::Speaker(kIconPixels, true), kSound, switches);
  option._musicToggle = &SwitchRow(node, "Music", 1, menu_art::MusicNote(kIconPixels, true), kMusic, switches);
  option._languageButton = &ButtonRow(node, "Language", 2, menu_art::Globe(kIconPixels), &kLanguageTitle);
  option._howToButton = &ButtonRow(node, "HowTo", 3, menu_art::QuestionMark(kIconPixels), &kHowTo);

  option._socialButton = &ButtonRow(node, "SignIn", 4, menu_art::Person(kIconPixels), &kSignIn);
  // Relies on the order of a row's children: child 0 is the caption and child 1 the icon, here and
  // in the look-ups for the terms and reset rows below. The icon's width is measured so that the
  // replacement sprites come out at the same size as the icon the row was built with.
  float iconSide = option._socialButton->GetNode().Child(1)->GetComponent<engine::UiRect>()->Size().x;
  // Entries 0 and 1 show the same person and only entry 2 is the waiting picture, so the icon
  // alone does not tell the first two states apart.
  option._logInOutSprites = {SpriteSized(menu_art::Person(kIconPixels), iconSide),
                             SpriteSized(menu_art::Person(kIconPixels), iconSide),
                             SpriteSized(menu_art::PersonWaiting(kIconPixels), iconSide)};
  option._awardButton = &ButtonRow(node, "Achievements", 5, menu_art::Trophy(kIconPixels), &kAchievements);
  engine::Button& terms = ButtonRow(node, "Terms", 6, menu_art::Document(kIconPixels), nullptr);
  option._serviceButton = &terms;
  if (engine::Node* caption = terms.GetNode().Child(0)) option._serviceText = caption->GetComponent<engine::Label>();
  engine::Button& reset = ButtonRow(node, "Reset", 7, menu_art::ResetArrow(kIconPixels), &kReset);
  option._resetButton = &reset;
  // Reset is the one row whose icon and caption take the accent colour, which sets it apart from
  // the harmless rows above it.
  if (auto* icon = reset.GetNode().Child(1)->GetComponent<engine::UiImage>()) icon->color = menus::kAccent;
  if (auto* caption = reset.GetNode().Child(0)->GetComponent<engine::Label>()) caption->color = menus::kAccent;
  node.SetLocalScale(1);
}

void BuildLanguagePage(Option& option, engine::Node& board) {
  Popup& page = MakePage(board, "Languages");
  option._languageToggles = &page;
  engine::Node& node = page.GetNode();
  // Every language row joins this one group, which makes the languages alternatives to each other
  // instead of independent switches.
  auto& group = node.AddComponent<engine::ToggleGroup>();
  auto check = SpriteOf(menu_art::CheckMark(96));
  // The page says what it is under the panel's title, as the cloud-save page does.
  engine::Node& heading = node.CreateChild("Heading");
  ui::AddRect(heading, {0.5f, 1}, {0, -150}, {kRowSize.x, 64});
  menus::AddLocalizedLabel(heading, kLanguageTitle, 46, menus::kInk);
  for (int i = 0; i < static_cast<int>(std::size(kLanguageNames)); ++i) {
    const LanguageName& language = kLanguageNames[i];
    // The rows start 70 units lower than on the settings page: the first centre is at -270, clear
    // of the heading at -150, and the seventh is at -942.
    menus::Row row = menus::MakeRow(node, language.name, RowAt(i) + Vec2{0, -kHeadingRoom}, kRowSize,
                                    menu_art::Globe(kIconPixels), {64, 64});
    // Set directly and not through a LocalizedLabel, so each language keeps its own name whichever
    // language is in use.
    row.caption->text = language.name;
    row.icon->color = menus::kMuted;
    row.accessory->sprite = check;
    row.accessory->color = menus::kAccent;
    auto& toggle = row.node->AddComponent<engine::Toggle>();
    // As the toggle's graphic, the check mark follows the toggle's state.
    toggle.graphic = row.accessory;
    toggle.SetGroup(&group);
    option._languageToggleList[i] = {language.code, engine::Handle<engine::Toggle>(toggle)};
  }
  // Matches the page's startValue of 0, so the language page begins closed.
  node.SetLocalScale(0);
  node.SetActive(false);
}

}  // namespace

Option& BuildOptionPanel(engine::Node& parent) {
  menus::PopupShell shell = menus::MakePopupShell(parent, "Option", kBoardSize);
  auto& option = shell.root->AddComponent<Option>();
  option.backgroundImage = shell.backdrop;
  option.backgoundAlpha = kBackdropAlpha;
  option.boardList = {engine::Handle<engine::Node>(*shell.board)};
  option.noServiceText = kNoService;
  option.signInCaption = kSignIn;
  option.cloudCaption = CloudPageTitle();
  // For an area stretched over its parent, this moves the bottom edge up by 680 and the top edge
  // down by 60. The height shrinks by 740 and the centre rises by (680 - 60) / 2 = 310, and both
  // values are needed to get the two different margins.
  shell.area->SetSizeDelta({0, -kAreaBottom - kAreaTop});
  shell.area->SetAnchoredPosition({0, (kAreaBottom - kAreaTop) / 2});

  engine::Node& title = shell.board->CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -76}, {560, 90});
  menus::AddLocalizedLabel(title, kTitle, 60, menus::kInk);

  BuildSettingsPage(option, *shell.board);
  BuildLanguagePage(option, *shell.board);
  CloudPage cloud = BuildCloudPage(*shell.board);
  option._cloudPage = cloud.page;
  option._cloudSetup = cloud.setup;

  // The chevron is not mirrored here as it is in ButtonRow, so it points left, back to the
  // previous page.
  engine::Button& back = menus::MakeRoundButton(*shell.board, "Back", art::Chevron(128, 14, engine::Color::White()),
                                                {0, 1}, {100, -76}, 88, menus::kRow, menus::kIcon);
  option._backButton = &back;
  // Hidden at first, since the settings page is the one that starts open and has no page behind
  // it.
  back.GetNode().SetActive(false);

  engine::Node& notice = shell.board->CreateChild("Notice");
  // Over the foot of the board, below the last row.
  ui::AddRect(notice, {0.5f, 0}, {0, 68}, {780, 92});
  ui::AddPanel(notice, menus::kInk.WithAlpha(0.92f));
  engine::Node& noticeText = notice.CreateChild("Text");
  ui::AddRect(noticeText, {0.5f, 0.5f}, {0, 0}, {740, 84});
  // English is only the starting text: the controller holds every translation in noServiceText and
  // this label in noticeText.
  auto& label = ui::AddLabel(noticeText, kNoService.en, 34, engine::Color::White());
  menus::FitText(label, 18);
  option.notice = &notice;
  option.noticeText = &label;
  notice.SetActive(false);

  // The confirmation and the terms reader hang from the panel's root and not from the board, so
  // the board's own scale does not reach them. The reader gets the same bottom and top margins as
  // the panel's area.
  option._confirmPopup = &BuildConfirmPopup(*shell.root);
  option.termsReader = &BuildTermsReader(*shell.root, kAreaBottom, kAreaTop);
  return option;
}

}  // namespace pixeltale
