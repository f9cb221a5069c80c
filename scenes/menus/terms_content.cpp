/*
 * Assembles the terms screens as node trees and hands the parts that change at run time to
 * TermsReader and TermsOfServicePopup through their pointer fields. The reader can be built over
 * another panel, and the popup also builds one under its own root. Titles, notice and document
 * body start empty, so the components must get their text before they are shown. Layering follows
 * creation order, with later siblings drawn over earlier ones.
 */
#include "scenes/menus/terms_content.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/text/font_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_mask.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/terms_of_service_popup.h"
#include "game/menus/terms_reader.h"
#include "game/ui/scale_to_fit.h"
#include "game/ui/scrolling_text.h"
#include "scenes/common/procedural_images.h"
#include "scenes/common/ui_builders.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

namespace {

using engine::Vec2;

// Above the scenes' own canvases: the terms come first on the first start.
constexpr int kTermsSortingOrder = 100;
// The same colour as the preprocessing scene's camera background, so a full cover matches the
// screen behind it. A change to one needs the other.
constexpr engine::Color kCover = engine::Color::FromHex(0xFBEFE3FF);

// A check box and its caption, with a link to the document at the row's right end.
struct AgreementRow {
  // The pointers refer to components on the row's nodes, so they are valid only as long as that
  // row exists.
  engine::Toggle* toggle;
  engine::Label* caption;
  engine::Button* link;
};

// Builds one row centred on the board at height y. The name also prefixes the toggle and link
// nodes and is the caption's first text.
AgreementRow MakeAgreementRow(engine::Node& board, const std::string& name, float y) {
  const Vec2 size{780, 124};
  engine::Node& row = board.CreateChild(name);
  ui::AddRect(row, {0.5f, 0.5f}, {0, y}, size);
  ui::AddPanel(row, menus::kRow);

  engine::Node& box = row.CreateChild(name + "Toggle");
  // Positions are given for centres: a margin of 34 plus half the 72 unit box puts it 70 from the
  // row's left edge.
  ui::AddRect(box, {0, 0.5f}, {34 + 36, 0}, {72, 72});
  auto outline = engine::ShapeSprites::RoundedRectOutline(96, 96, 24, 7);
  auto& frame = box.AddComponent<engine::UiImage>();
  frame.sprite = outline.sprite;
  frame.border = outline.border;
  frame.type = engine::ImageType::Sliced;
  frame.color = menus::kMuted;
  engine::Node& ticked = box.CreateChild("Ticked");
  ticked.AddComponent<engine::UiRect>().Stretch();
  auto& tick = ui::AddImage(ticked, menu_art::TickedBox(144, menus::kAccent), engine::Color::White());
  // The tick lies over the box, so it is kept from catching the taps meant for the toggle.
  tick.bRaycastTarget = false;
  auto& toggle = box.AddComponent<engine::Toggle>();
  toggle.graphic = &tick;

  engine::Node& caption = row.CreateChild("Caption");
  // Both sides take 130, which leaves 780 - 260 = 520 for the caption, centred at 130 + 260 = 390
  // from the left.
  const float left = 34 + 72 + 24, right = 130;
  ui::AddRect(caption, {0, 0.5f}, {left + (size.x - left - right) / 2, 0}, {size.x - left - right, size.y - 12});
  auto& label = ui::AddLabel(caption, name, 40, menus::kInk);
  label.alignment = engine::TextAlignment::MiddleLeft;
  menus::FitCaption(label);

  engine::Button& link = menus::MakeRoundButton(row, name + "Link", menu_art::Document(128), {1, 0.5f}, {-72, 0}, 92,
                                                engine::Color::White(), menus::kIcon);
  return {&toggle, &label, &link};
}

}  // namespace

TermsReader& BuildTermsReader(engine::Node& parent, float clearBelow, float clearAbove) {
  const Vec2 size{940, 1420};
  menus::PopupShell shell = menus::MakePopupShell(parent, "TermsReader", size);
  // The free strips are taken off the height, then the centre moves by half their difference. With
  // 200 below and 100 above, the area is 300 shorter and sits 50 higher, leaving exactly those
  // strips free.
  shell.area->SetSizeDelta({0, -clearBelow - clearAbove});
  shell.area->SetAnchoredPosition({0, (clearBelow - clearAbove) / 2});
  auto& reader = shell.root->AddComponent<TermsReader>();
  reader.backgroundImage = shell.backdrop;
  reader.boardList = {engine::Handle<engine::Node>(*shell.board)};

  engine::Node& title = shell.board->CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -90}, {640, 100});
  reader.titleText = &ui::AddLabel(title, "", 52, menus::kInk);
  menus::FitText(*reader.titleText, 28);
  // The click listeners hold a handle and test it before the call, so a click after the reader is
  // gone does nothing.
  engine::Handle<TermsReader> self(reader);
  menus::MakeRoundButton(*shell.board, "Close", art::CrossMark(128, 16, engine::Color::White()), {1, 1}, {-90, -90}, 96,
                         menus::kRow, menus::kIcon)
      .onClick.AddListener([self] {
        if (self) self->CloseButton();
      });

  engine::Node& window = shell.board->CreateChild("Text");
  // The top edge lies 180 below the board's top, under the title. Half of the 1180 height is added
  // because the position is that of the centre; 60 units remain below on the 1420 board.
  ui::AddRect(window, {0.5f, 1}, {0, -180 - 590}, {820, 1180});
  // The text fades out under the window's lower edge instead of ending in cut lines.
  engine::Node& fadeOut = window.CreateChild("FadeOut");
  auto& fadeRect = ui::AddRect(fadeOut, {0.5f, 0}, {0, 0}, {820, 70});
  // With the pivot at its foot, the strip rises 70 units from the window's lower edge instead of
  // straddling it.
  fadeRect.SetPivot({0.5f, 0});
  window.AddComponent<engine::UiMask>();
  // Has no visible colour of its own, yet unlike the thumb and the fade its raycast flag is not
  // turned off.
  ui::AddImage(window, art::SolidPixel(), engine::Color::White().WithAlpha(0));
  engine::Node& body = window.CreateChild("Body");
  body.AddComponent<engine::UiRect>();
  auto& label = ui::AddLabel(body, "", 36, menus::kMuted);
  label.alignment = engine::TextAlignment::UpperLeft;
  label.lineSpacing = 1.15f;
  label.font = engine::UiFonts::Of(shell.root->GetWorld()).Get(engine::FontLibrary::kReadingFont);
  auto& view = window.AddComponent<ScrollingText>();
  view.label = &label;
  reader.bodyView = &view;
  engine::Node& thumb = window.CreateChild("Thumb");
  auto& thumbRect = ui::AddRect(thumb, {1, 1}, {-4, 0}, {10, 200});
  // Pivoted at its top right corner, so the thumb's position is measured from the window's top and
  // a change of height extends it downwards.
  thumbRect.SetPivot({1, 1});
  ui::AddPanel(thumb, menus::kMuted.WithAlpha(0.35f)).bRaycastTarget = false;
  view.scrollThumb = &thumbRect;
  auto& fade = fadeOut.AddComponent<engine::UiImage>();
  fade.sprite = engine::ShapeSprites::VerticalGradient(engine::Color::White(), engine::Color::White().WithAlpha(0));
  fade.bRaycastTarget = false;
  // The strip was created before the body and the thumb, so it has to move to the end to be drawn
  // over the text.
  fadeOut.SetAsLastSibling();

  engine::Button& web = menus::MakeRoundButton(*shell.board, "Web", menu_art::Globe(128), {0, 1}, {90, -90}, 96,
                                               menus::kRow, menus::kIcon);
  web.onClick.AddListener([self] {
    if (self) self->WebButton();
  });
  reader.webButton = &web;
  return reader;
}

TermsOfServicePopup& BuildTermsOfServicePopup(engine::World& world) {
  engine::Node& root = world.CreateNode("TermsOfServicePopup");
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = kTermsSortingOrder;
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
  auto& popup = root.AddComponent<TermsOfServicePopup>();

  const Vec2 size{920, 1240};
  engine::Node& frame = root.CreateChild("Frame");
  ui::AddRect(frame, {0.5f, 0.5f}, {0, 0}, size);
  frame.AddComponent<ScaleToFit>();
  engine::Node& board = frame.CreateChild("Board");
  board.AddComponent<engine::UiRect>().Stretch();
  ui::AddPanel(board, engine::Color::White());
  // The group sits on the board alone. The reader and the cover hang from the root, so fading the
  // board leaves them as they are.
  popup.boardCanvasGroup = &board.AddComponent<engine::CanvasGroup>();

  engine::Node& badge = board.CreateChild("Badge");
  ui::AddRect(badge, {0.5f, 1}, {0, -130}, {150, 150});
  ui::AddImage(badge, engine::ShapeSprites::Circle(256).image, menus::kAccentSoft).bRaycastTarget = false;
  engine::Node& mark = badge.CreateChild("Icon");
  ui::AddRect(mark, {0.5f, 0.5f}, {0, 0}, {96, 96});
  ui::AddImage(mark, menu_art::Document(160), menus::kAccent).bRaycastTarget = false;

  engine::Node& title = board.CreateChild("Title");
  ui::AddRect(title, {0.5f, 1}, {0, -270}, {820, 90});
  popup.titleText = &ui::AddLabel(title, "", 52, menus::kInk);
  menus::FitText(*popup.titleText, 28);
  engine::Node& notice = board.CreateChild("Notice");
  ui::AddRect(notice, {0.5f, 1}, {0, -400}, {800, 150});
  popup.noticeText = &ui::AddLabel(notice, "", 36, menus::kMuted);
  menus::FitText(*popup.noticeText, 22);

  // The two rows are 144 apart and 124 tall, which leaves a gap of 20 between them.
  AgreementRow service = MakeAgreementRow(board, "Service", 60);
  AgreementRow privacy = MakeAgreementRow(board, "Privacy", -84);
  popup.serviceToggle = service.toggle;
  popup.serviceText = service.caption;
  popup.serviceLinkButton = service.link;
  popup.privacyToggle = privacy.toggle;
  popup.privacyText = privacy.caption;
  popup.privacyLinkButton = privacy.link;

  // Each MakeWideButton call overwrites this pointer, so it must be stored in the popup before the
  // next button is made.
  engine::Label* caption = nullptr;
  popup.acceptButton = &menus::MakeWideButton(board, "Accept", {0, -290}, {780, 130}, true, caption);
  popup.acceptButtonText = caption;
  popup.gamestartButton = &menus::MakeWideButton(board, "Gamestart", {0, -450}, {780, 130}, false, caption);
  popup.gamestartButtonText = caption;

  // Created after the frame, so the reader opens over the agreement board. It uses the default
  // clearances of zero and thus the full height.
  popup.reader = &BuildTermsReader(root);

  engine::Node& cover = root.CreateChild("Fade");
  cover.AddComponent<engine::UiRect>().Stretch();
  // Starts fully transparent and inactive. As the root's last child it covers the board and the
  // reader once it is switched on and its alpha raised.
  popup.fade = &ui::AddImage(cover, art::SolidPixel(), kCover.WithAlpha(0));
  cover.SetActive(false);
  root.SetActive(false);
  return popup;
}

}  // namespace pixeltale
