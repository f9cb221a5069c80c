/*
 * Turns two holder nodes into rows of picture toggles, three for speed and two for side, and
 * returns their handles in the form Ingame defines. Choice splits its holder's width evenly and
 * stacks a segment, an accent overlay and an icon in each share. Each row has its own toggle
 * group, so speed and side are chosen independently. No choice is switched on here.
 */
#include "scenes/ingame/control_pad_choices.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/ui/shape_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/common/image_cache.h"
#include "scenes/common/ui_builders.h"
#include "scenes/ingame/control_pad_art.h"
#include "scenes/menus/menu_widgets.h"

namespace pixeltale {

// Every caption lists its texts in one fixed order: English, French, German, Japanese, Korean,
// Russian, Spanish. A new caption must keep to it, as the texts are told apart by position.
const LocalizedText kControlPadCaption{"Control pad", "Manette", "Steuerkreuz", "コントロールパッド",
                                       "컨트롤 패드", "Крестовина", "Cruceta"};
const LocalizedText kPadSpeedCaption{"Pad speed", "Vitesse", "Tempo", "パッドのスピード", "패드 속도", "Скорость",
                                     "Velocidad"};
const LocalizedText kPadSideCaption{"Pad side", "Côté", "Seite", "パッドのばしょ", "패드 위치", "Сторона", "Lado"};
// Shorter forms without the pad's name; they differ from the pair above in English, Japanese and
// Korean.
const LocalizedText kSpeedCaption{"Speed", "Vitesse", "Tempo", "スピード", "속도", "Скорость", "Velocidad"};
const LocalizedText kSideCaption{"Side", "Côté", "Seite", "ばしょ", "위치", "Сторона", "Lado"};

namespace {

constexpr float kGap = 10;
// The resolution the icons are drawn at; on screen they take 0.8 of the holder's height.
constexpr int kIconPixels = 96;
constexpr engine::Color kSegment = engine::Color::FromHex(0xE2E7F0FF);

std::shared_ptr<engine::Image> Segment() {
  return art::Cached("pad choice segment", [] { return engine::ShapeSprites::RoundedRect(96, 72, 22).sprite.image; });
}

// One choice: a grey-blue segment, orange while chosen, with its icon.
engine::Handle<engine::Toggle> Choice(engine::Node& holder, const char* name, int index, int count,
                                      std::shared_ptr<engine::Image> icon, engine::ToggleGroup& group) {
  // Needs a UiRect on the holder, already sized: the size is read once, and the choices do not
  // follow a later change.
  engine::Vec2 size = holder.GetComponent<engine::UiRect>()->Size();
  // Equal shares after the gaps: a holder 500 wide with 3 choices gives (500 - 20) / 3 = 160, with
  // centres at 80, 250 and 420.
  float width = (size.x - kGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  // The holder only places the choices.
  if (auto* back = holder.GetComponent<engine::UiImage>()) back->SetEnabled(false);
  engine::Node& node = holder.CreateChild(name);
  ui::AddRect(node, {0, 0.5f}, {width / 2 + (width + kGap) * static_cast<float>(index), 0}, {width, size.y});
  ui::AddImage(node, Segment(), kSegment);
  auto& toggle = node.AddComponent<engine::Toggle>();
  engine::Node& on = node.CreateChild("On");
  on.AddComponent<engine::UiRect>().Stretch();
  auto& onImage = ui::AddImage(on, Segment(), menus::kAccent);
  // Touches pass through to the segment beneath, whose node carries the toggle.
  onImage.bRaycastTarget = false;
  toggle.graphic = &onImage;
  engine::Node& mark = node.CreateChild("Icon");
  float side = size.y * 0.8f;
  ui::AddRect(mark, {0.5f, 0.5f}, {0, 0}, {side, side});
  ui::AddImage(mark, std::move(icon), engine::Color::White()).bRaycastTarget = false;
  toggle.SetGroup(&group);
  return engine::Handle<engine::Toggle>(&toggle);
}

}  // namespace

Ingame::ControlPadChoices AddControlPadChoices(engine::Node& speedHolder, engine::Node& sideHolder) {
  Ingame::ControlPadChoices choices;
  auto& speeds = speedHolder.AddComponent<engine::ToggleGroup>();
  choices.controlPadSlowSpeedToggle = Choice(speedHolder, "SlowSpeed", 0, 3, art::SpeedIcon(kIconPixels, 1, menus::kIcon), speeds);
  choices.controlPadNormalSpeedToggle =
      Choice(speedHolder, "NormalSpeed", 1, 3, art::SpeedIcon(kIconPixels, 2, menus::kIcon), speeds);
  choices.controlPadFastSpeedToggle = Choice(speedHolder, "FastSpeed", 2, 3, art::SpeedIcon(kIconPixels, 3, menus::kIcon), speeds);
  auto& sides = sideHolder.AddComponent<engine::ToggleGroup>();
  choices.controlPadLeftPosToggle = Choice(sideHolder, "PadOnLeft", 0, 2, art::PadSideIcon(kIconPixels, false, menus::kIcon), sides);
  choices.controlPadRightPosToggle = Choice(sideHolder, "PadOnRight", 1, 2, art::PadSideIcon(kIconPixels, true, menus::kIcon), sides);
  return choices;
}

}  // namespace pixeltale
