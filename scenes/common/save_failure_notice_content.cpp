/*
 * Builds the save warning below its controller's node and hands the controller the parts it works
 * with. Inside a container fitted to the safe area sits the notice with its canvas group, and in
 * that a soft shadow and a card with a round mark and two lines of text. Both lines come from one
 * helper, which ties a label to a localized text. The controller also receives two pairs of texts,
 * one for a failed save and one for a rejected cloud copy, so the same card can serve both.
 */
#include "scenes/common/save_failure_notice_content.h"

#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/ui/localized_text.h"
#include "game/ui/save_failure_notice.h"
#include "scenes/common/ui_builders.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;

constexpr Color kCard = Color::FromHex(0x2B3452F5);
constexpr Color kShadow = Color::FromHex(0x1A1F3366);
constexpr Color kMark = Color::FromHex(0xFF8A5BFF);
constexpr Color kTitle = Color::FromHex(0xFFFFFFFF);
constexpr Color kAdvice = Color::FromHex(0xC9D1E8FF);

constexpr engine::Vec2 kCardSize{960, 200};
constexpr float kMarkDiameter = 112;
// Measured from the card's left edge: the mark ends at 40 + 112 = 152, and 24 more separates it
// from the text.
constexpr float kTextLeft = 176;

const LocalizedText kTitleText{
    .en = "Progress cannot be saved",
    .fr = "Progression non sauvegardée",
    .de = "Fortschritt nicht gespeichert",
    .ja = "進行状況を保存できません",
    .ko = "진행 상황을 저장할 수 없어요",
    .ru = "Прогресс не сохраняется",
    .es = "No se puede guardar el progreso",
};
const LocalizedText kAdviceText{
    .en = "Check the free space on this device.",
    .fr = "Vérifiez l'espace libre de l'appareil.",
    .de = "Prüfe den freien Speicher des Geräts.",
    .ja = "端末の空き容量を確認してください。",
    .ko = "기기의 저장 공간을 확인해 주세요.",
    .ru = "Проверьте свободное место на устройстве.",
    .es = "Comprueba el espacio libre del dispositivo.",
};

const LocalizedText kCloudTitleText{
    .en = "The cloud copy was not used",
    .fr = "Copie en ligne non utilisée",
    .de = "Cloud-Kopie nicht übernommen",
    .ja = "クラウドのコピーは使われませんでした",
    .ko = "클라우드 사본을 쓰지 않았어요",
    .ru = "Облачная копия не использована",
    .es = "No se usó la copia de la nube",
};
const LocalizedText kCloudAdviceText{
    .en = "It could not be read. Your progress on this device is kept.",
    .fr = "Elle est illisible. Votre progression sur l'appareil est conservée.",
    .de = "Sie war nicht lesbar. Dein Fortschritt hier bleibt erhalten.",
    .ja = "読みこめませんでした。この端末の進行状況はそのままです。",
    .ko = "읽을 수 없었어요. 이 기기의 진행 상황은 그대로예요.",
    .ru = "Её не удалось прочитать. Прогресс на устройстве сохранён.",
    .es = "No se pudo leer. Tu progreso en este dispositivo se conserva.",
};

// Adds one localized line to the card, with y counted from the card's middle. Its width is 960 -
// 176 - 40 = 744, which leaves 40 free on the right.
LocalizedLabel& AddLine(Node& card, const char* name, const LocalizedText& text, float y, float height, float size,
                        Color color) {
  Node& node = card.CreateChild(name);
  auto& rect = ui::AddRect(node, {0, 0.5f}, {kTextLeft, y}, {kCardSize.x - kTextLeft - 40, height});
  // With the pivot on the left edge, kTextLeft is where the line starts rather than where its
  // centre lies.
  rect.SetPivot({0, 0.5f});
  auto& label = ui::AddLabel(node, "", size, color);
  label.alignment = engine::TextAlignment::MiddleLeft;
  // A long translation shrinks to fit its box, down to 70% of the given size: a title of 46 may go
  // down to 32.2.
  label.bBestFit = true;
  label.maxSize = size;
  label.minSize = size * 0.7f;
  auto& localized = node.AddComponent<LocalizedLabel>();
  localized.text = text;
  localized.label = &label;
  return localized;
}

}  // namespace

void BuildSaveFailureNotice(SaveFailureNotice& controller) {
  Node& canvasNode = controller.GetNode().CreateChild("SaveFailureCanvas");
  auto& canvas = canvasNode.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 1000;  // over every scene's interface
  canvasNode.AddComponent<engine::CanvasScaler>().SetMatch(0.5f);
  Node& safe = canvasNode.CreateChild("SafeArea");
  safe.AddComponent<engine::UiRect>().Stretch();
  safe.AddComponent<engine::SafeAreaFitter>();

  Node& notice = safe.CreateChild("SaveFailureNotice");
  // The pivot on the top edge hangs the card 48 units below the top of the safe area, whatever its
  // height.
  ui::AddRect(notice, {0.5f, 1}, {0, -48}, kCardSize).SetPivot({0.5f, 1});
  auto& group = notice.AddComponent<engine::CanvasGroup>();
  // The notice lies over every scene's interface, so it has to let presses through to the controls
  // beneath it.
  group.bInteractable = false;
  group.bBlocksRaycasts = false;

  Node& shadow = notice.CreateChild("Shadow");
  // The shadow reaches 24 units past the card on each side, less the shift of 10 downwards.
  ui::AddRect(shadow, {0.5f, 0.5f}, {0, -10}, {kCardSize.x + 48, kCardSize.y + 48});
  auto soft = engine::ShapeSprites::SoftRoundedRect(256, 128, 44, 24);
  auto& shade = ui::AddImage(shadow, soft.sprite.image, kShadow);
  // Slicing keeps the soft corners in shape while the middle is stretched to 1008 x 248.
  shade.type = engine::ImageType::Sliced;
  shade.border = soft.border;
  shade.bRaycastTarget = false;

  Node& card = notice.CreateChild("Card");
  ui::AddRect(card, {0.5f, 0.5f}, {0, 0}, kCardSize);
  ui::AddPanel(card, kCard).bRaycastTarget = false;

  Node& mark = card.CreateChild("Mark");
  ui::AddRect(mark, {0, 0.5f}, {40 + kMarkDiameter / 2, 0}, {kMarkDiameter, kMarkDiameter});
  auto& disc = mark.AddComponent<engine::UiImage>();
  // Requested at 224, twice its layout size, which leaves detail to spare where the canvas is
  // scaled up.
  disc.sprite = engine::ShapeSprites::Circle(static_cast<int>(kMarkDiameter) * 2);
  disc.color = kMark;
  disc.bRaycastTarget = false;
  Node& bang = mark.CreateChild("Exclamation");
  ui::AddRect(bang, {0.5f, 0.5f}, {0, 4}, {kMarkDiameter, kMarkDiameter});
  ui::AddLabel(bang, "!", 80, kTitle);

  // The title's box spans -5 to 65 and the advice's -68 to -12, so the lines stay 7 units apart
  // and inside the card's -100 to 100.
  controller.title = &AddLine(card, "Title", kTitleText, 30, 70, 46, kTitle);
  controller.advice = &AddLine(card, "Advice", kAdviceText, -40, 56, 34, kAdvice);
  controller.saveFailed = {kTitleText, kAdviceText};
  controller.cloudCopyRejected = {kCloudTitleText, kCloudAdviceText};

  // The notice starts hidden, and the controller gets the node and the group with which to show
  // and fade it.
  notice.SetActive(false);
  controller.notice = &notice;
  controller.fade = &group;
}

}  // namespace pixeltale
