/*
 * Builds the cloud page of the options board as a tree of nodes: heading and explanation, two
 * toggles that choose between a folder and a server, input rows for each choice, a status line and
 * two buttons. Small local builders each make one kind of widget and return it, and BuildCloudPage
 * stores the results in a CloudSetup component on the page node. No listener is attached here, so
 * this code decides only layout and wiring. The page ends up closed, and the caller gets its Popup
 * and its CloudSetup.
 */
#include "scenes/menus/cloud_setup_content.h"

#include <string>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/cloud_setup.h"
#include "game/ui/popup.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Vec2;

constexpr float kWidth = 780;
constexpr Vec2 kFieldSize{kWidth, 96};
// Two places and a gap of 20 fill the width: (780 - 20) / 2 = 380 each.
constexpr Vec2 kPlaceSize{(kWidth - 20) / 2, 92};
constexpr float kTextInset = 28;

// Positional texts run English, French, German, Japanese, Korean, Russian, Spanish, the order that
// kExplanation spells out by field name. A swapped pair would still compile and show the wrong
// language.
const LocalizedText kHeading{"Cloud save", "Sauvegarde en ligne", "Cloud-Speicher", "クラウドセーブ", "클라우드 저장",
                             "Облачное сохранение", "Guardado en la nube"};
const LocalizedText kExplanation{
    .en = "Keep a copy of your progress in a folder that a sync app syncs, or on a WebDAV server.",
    .fr = "Gardez une copie de votre progression dans un dossier synchronisé ou sur un serveur WebDAV.",
    .de = "Bewahre eine Kopie deines Fortschritts in einem synchronisierten Ordner oder auf einem WebDAV-Server auf.",
    .ja = "進行状況のコピーを、同期されるフォルダーか WebDAV サーバーに置きます。",
    .ko = "진행 상황 사본을 동기화되는 폴더나 WebDAV 서버에 보관해요.",
    .ru = "Храните копию прогресса в синхронизируемой папке или на сервере WebDAV.",
    .es = "Guarda una copia de tu progreso en una carpeta sincronizada o en un servidor WebDAV.",
};
const LocalizedText kFolder{"Folder", "Dossier", "Ordner", "フォルダー", "폴더", "Папка", "Carpeta"};
const LocalizedText kServer{"Server", "Serveur", "Server", "サーバー", "서버", "Сервер", "Servidor"};
const LocalizedText kFolderHint{"Folder path", "Chemin du dossier", "Pfad des Ordners", "フォルダーのパス", "폴더 경로",
                                "Путь к папке", "Ruta de la carpeta"};
const LocalizedText kAddressHint{"https:// address of the WebDAV folder", "Adresse https:// du dossier WebDAV",
                                 "https://-Adresse des WebDAV-Ordners", "WebDAV フォルダーの https:// アドレス",
                                 "WebDAV 폴더의 https:// 주소", "Адрес https:// папки WebDAV",
                                 "Dirección https:// de la carpeta WebDAV"};
const LocalizedText kUserHint{"User name", "Nom d'utilisateur", "Benutzername", "ユーザー名", "사용자 이름",
                              "Имя пользователя", "Nombre de usuario"};
const LocalizedText kPasswordHint{"Password", "Mot de passe", "Passwort", "パスワード", "비밀번호", "Пароль",
                                  "Contraseña"};
const LocalizedText kSave{"Save", "Enregistrer", "Speichern", "保存", "저장", "Сохранить", "Guardar"};
const LocalizedText kOff{"Turn off", "Désactiver", "Ausschalten", "オフにする", "끄기", "Выключить", "Desactivar"};

// Anchors the line at the middle of the parent's top edge, so a negative y goes down from there.
// The text object goes into the label builder instead of one chosen string, which leaves the
// choice of language to that builder.
engine::Label& LocalizedLine(engine::Node& parent, const std::string& name, const LocalizedText& text, float y,
                             Vec2 size, float fontSize, engine::Color color) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 1}, {0, y}, size);
  return menus::AddLocalizedLabel(node, text, fontSize, color);
}

// The order of children is the drawing order: row panel, then the "Chosen" fill, then the caption,
// which therefore stays readable over the fill. The fill has the row's full size and is the
// toggle's graphic, so it marks the chosen place.
engine::Toggle& PlaceToggle(engine::Node& parent, const std::string& name, const LocalizedText& caption, float x,
                            float y, engine::ToggleGroup& group) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 1}, {x, y}, kPlaceSize);
  ui::AddPanel(node, menus::kRow);
  engine::Node& chosen = node.CreateChild("Chosen");
  ui::AddRect(chosen, {0.5f, 0.5f}, {0, 0}, kPlaceSize);
  auto& fill = ui::AddPanel(chosen, menus::kAccentSoft);
  // Lets a press through to the row panel below, which belongs to the node that carries the
  // toggle.
  fill.bRaycastTarget = false;
  engine::Node& text = node.CreateChild("Caption");
  ui::AddRect(text, {0.5f, 0.5f}, {0, 0}, kPlaceSize - Vec2{32, 12});
  menus::AddLocalizedLabel(text, caption, 40, menus::kInk);
  auto& toggle = node.AddComponent<engine::Toggle>();
  toggle.graphic = &fill;
  // Both places must join the same group, since the group is what ties the two toggles into one
  // choice.
  toggle.SetGroup(&group);
  return toggle;
}

// A white box with a coloured edge; while it is being typed into the edge turns to the accent.
engine::TextField& Field(engine::Node& parent, const std::string& name, const LocalizedText& hint, float y,
                         bool bSecret) {
  engine::Node& node = parent.CreateChild(name);
  ui::AddRect(node, {0.5f, 1}, {0, y}, kFieldSize);
  auto& edge = ui::AddPanel(node, engine::Color::White());
  engine::Node& inside = node.CreateChild("Inside");
  // The inner box is 8 smaller each way, 772 by 88 inside 780 by 96, which leaves an edge of 4 on
  // every side.
  ui::AddRect(inside, {0.5f, 0.5f}, {0, 0}, kFieldSize - Vec2{8, 8});
  ui::AddPanel(inside, engine::Color::White()).bRaycastTarget = false;
  // Text, hint and caret are all children of this node, so the mask covers them and a long path or
  // address stays within the box.
  inside.AddComponent<engine::UiMask>();

  // 780 - 2 * 28 = 724 wide and 96 - 16 = 80 high. Typed text and hint share this rectangle and
  // the left alignment, so typing starts where the hint stood.
  Vec2 textSize = kFieldSize - Vec2{2 * kTextInset, 16};
  engine::Node& text = inside.CreateChild("Text");
  ui::AddRect(text, {0.5f, 0.5f}, {0, 0}, textSize);
  // A plain label, because it holds what the player types; only the hint is localized.
  auto& label = ui::AddLabel(text, "", 38, menus::kInk);
  label.alignment = engine::TextAlignment::MiddleLeft;
  label.bRaycastTarget = false;
  engine::Node& hintNode = inside.CreateChild("Hint");
  ui::AddRect(hintNode, {0.5f, 0.5f}, {0, 0}, textSize);
  auto& hintLabel = menus::AddLocalizedLabel(hintNode, hint, 36, menus::kMuted.WithAlpha(0.7f));
  hintLabel.alignment = engine::TextAlignment::MiddleLeft;
  hintLabel.bRaycastTarget = false;
  engine::Node& bar = inside.CreateChild("Caret");
  ui::AddRect(bar, {0.5f, 0.5f}, {0, 0}, {4, 52});
  auto& caret = ui::AddImage(bar, nullptr, menus::kAccent);
  caret.bRaycastTarget = false;

  // The field sits on the outer node, and everything inside has its raycast target off, so a press
  // anywhere in the box lands on the edge panel of this node.
  auto& field = node.AddComponent<engine::TextField>();
  field.targetGraphic = &edge;
  // Highlighted equals normal and selected equals pressed, so the edge has just two looks and does
  // not change colour again when a press turns into a selection.
  field.colors.normal = menus::kQuiet;
  field.colors.highlighted = menus::kQuiet;
  field.colors.pressed = menus::kAccent;
  field.colors.selected = menus::kAccent;
  field.textLabel = &label;
  field.placeholder = &hintLabel;
  field.caret = &caret;
  field.bSecret = bSecret;
  return field;
}

engine::Button& PageButton(engine::Node& parent, const std::string& name, const LocalizedText& caption, float x,
                           float y, bool bAccent) {
  // MakeWideButton fills this pointer with the label it creates. The label comes without a
  // localized text, so the component is added to its node by hand below.
  engine::Label* text = nullptr;
  engine::Button& button = menus::MakeWideButton(parent, name, {x, y}, kPlaceSize + Vec2{0, 8}, bAccent, text);
  auto& localized = text->GetNode().AddComponent<LocalizedLabel>();
  localized.text = caption;
  localized.label = text;
  return button;
}

}  // namespace

const LocalizedText& CloudPageTitle() { return kHeading; }

// The board must already have a UiRect with its final size, because the height is read here once
// to place the buttons.
CloudPage BuildCloudPage(engine::Node& board) {
  engine::Node& node = board.CreateChild("Cloud");
  node.AddComponent<engine::UiRect>().Stretch();
  auto& page = node.AddComponent<Popup>();
  // The page is its own board: the Popup's list holds this same node, and the start value of 0
  // matches the scale set at the end.
  page.startValue = 0;
  page.boardList = {engine::Handle<engine::Node>(node)};
  auto& setup = node.AddComponent<CloudSetup>();

  LocalizedLine(node, "Heading", kHeading, -150, {kWidth, 64}, 46, menus::kInk);
  engine::Label& explanation = LocalizedLine(node, "Explanation", kExplanation, -220, {kWidth, 96}, 30, menus::kMuted);
  menus::FitText(explanation, 22);

  auto& group = node.AddComponent<engine::ToggleGroup>();
  // (380 + 20) / 2 = 200, so the places are centred at -200 and 200 and span -390 to -10 and 10 to
  // 390, exactly kWidth.
  float placeX = (kPlaceSize.x + 20) / 2;
  setup.folderToggle = &PlaceToggle(node, "FolderPlace", kFolder, -placeX, -338, group);
  setup.serverToggle = &PlaceToggle(node, "ServerPlace", kServer, placeX, -338, group);

  // Each set of rows has its own stretched container, so CloudSetup can switch a whole set through
  // one node. The first rows of both sets share y -466, which means the sets overlap if both are
  // active.
  engine::Node& folderRows = node.CreateChild("FolderRows");
  folderRows.AddComponent<engine::UiRect>().Stretch();
  setup.folderRows = &folderRows;
  setup.folderField = &Field(folderRows, "FolderPath", kFolderHint, -466, false);

  engine::Node& serverRows = node.CreateChild("ServerRows");
  serverRows.AddComponent<engine::UiRect>().Stretch();
  setup.serverRows = &serverRows;
  // Rows are 112 apart and 96 high, which leaves gaps of 16. Only the password passes true for
  // bSecret.
  engine::TextField& address = Field(serverRows, "Address", kAddressHint, -466, false);
  engine::TextField& user = Field(serverRows, "User", kUserHint, -578, false);
  engine::TextField& password = Field(serverRows, "Password", kPasswordHint, -690, true);
  // Chains the fields from address to user to password; the password has no next field.
  address.next = &user;
  user.next = &password;
  setup.addressField = &address;
  setup.userField = &user;
  setup.passwordField = &password;

  engine::Node& statusNode = node.CreateChild("Status");
  ui::AddRect(statusNode, {0.5f, 1}, {0, -800}, {kWidth, 84});
  // Starts empty, and CloudSetup gets the label to write into.
  setup.status = &ui::AddLabel(statusNode, "", 32, menus::kAccent);
  menus::FitText(*setup.status, 22);

  // The wide buttons are placed from the board's centre.
  float buttonY = board.GetComponent<engine::UiRect>()->Size().y / 2 - 950;
  // buttonY lies 950 below the board's top edge at any height: a board 1200 high gives 600 - 950 =
  // -350 from its centre.
  setup.saveButton = &PageButton(node, "CloudSave", kSave, -placeX, buttonY, true);
  setup.offButton = &PageButton(node, "CloudOff", kOff, placeX, buttonY, false);

  // The closed state comes last, once the whole tree is built: zero scale and an inactive node.
  node.SetLocalScale(0);
  node.SetActive(false);
  return {&page, &setup};
}

}  // namespace pixeltale
