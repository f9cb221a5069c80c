/*
 * Holds one box's on or off state and fades its image to match. A press flips the state and a drag
 * copies the pressed box's state, both through SetIsSelect, which calls checkAnswer when the fade
 * ends. SetSelectNow sets state and colour with neither.
 */
#include "game/tutorial/pixel_box.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/ui_image.h"
#include "game/services/sound_manager.h"

namespace pixeltale {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

void PlaySelect() { SoundManager::Instance().PlaySFX("PixelSelect", false, 0); }

}  // namespace

engine::UiImage* PixelBox::Image() const { return GetNode().GetComponent<engine::UiImage>(); }

void PixelBox::SetIsSelect(bool value) {
  if (arrow) arrow->SetActive(false);
  _isSelect = value;
  engine::UiImage* image = Image();
  if (!image) return;
  // The old fade must stop before the colour is read, so a box touched in mid-fade turns back from
  // the colour it has reached.
  GetWorld().GetTweens().Kill(*image);
  engine::Handle<engine::UiImage> target(image);
  engine::Handle<PixelBox> self(this);
  const engine::Color from = image->color;
  const engine::Color to = value ? changingColor : kWhite;
  GetWorld()
      .GetTweens()
      .Progress(*image, kColorSeconds,
                [target, from, to](float t) {
                  if (target) target->color = engine::Lerp(from, to, t);
                })
      .OnComplete([self] {
        if (self && self->checkAnswer) self->checkAnswer();
      });
}

void PixelBox::SetSelectNow(bool value) {
  _isSelect = value;
  if (engine::UiImage* image = Image()) {
    GetWorld().GetTweens().Kill(*image);
    image->color = value ? changingColor : kWhite;
  }
}

void PixelBox::OnPointerDown(engine::PointerEvent&) {
  PlaySelect();
  if (isActive) SetIsSelect(!_isSelect);
}

void PixelBox::OnPointerEnter(engine::PointerEvent& event) {
  if (!event.bPressed) return;
  PlaySelect();
  PixelBox* pressed = event.pressTarget ? event.pressTarget->GetComponent<PixelBox>() : nullptr;
  if (!isActive || !pressed || pressed == this) return;
  // Boxes already in that state are left alone, so their fade and answer check don't start again.
  if (_isSelect != pressed->_isSelect) SetIsSelect(pressed->_isSelect);
}

}  // namespace pixeltale
