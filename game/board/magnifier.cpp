/*
 * Sizes, moves, shows and hides the magnifying glass, a second camera whose picture is drawn on a
 * lens. SetMagnify fits the camera's view, the glass and the picture to the board and the screen,
 * while MagnifyToggle stores the preference and starts the grow or shrink tween. The camera node's
 * position is the one record of where the glass is: SetMagnifyPosition writes it and GlassIndex
 * derives the cell from it.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/disc_renderer.h"
#include "engine/render/image.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/toggle.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/ingame.h"
#include "game/services/sound_manager.h"
#include "game/state/preference_keys.h"

namespace pixeltale {

namespace {

constexpr float kGrowSeconds = 0.5f;
// Bounds of the lens picture's side in pixels, whatever the screen.
constexpr int kFewestLensPixels = 16;
constexpr int kMostLensPixels = 2048;

// The glass is the camera node's first child, so it moves and scales with the camera; null when
// there is no camera or it has no child.
engine::Node* GlassGroup(const Ingame& ingame) {
  if (!ingame.magnifyCamera) return nullptr;
  engine::Node& camera = ingame.magnifyCamera->GetNode();
  return camera.ChildCount() > 0 ? camera.Child(0) : nullptr;
}

// The camera renders into an image as many pixels across as the lens covers on the screen, so
// the enlarged cells are drawn at the screen's own sharpness.
void FitLensPicture(Ingame& ingame, float glassScale) {
  engine::DiscRenderer* lens = ingame.magnifyLens.Get();
  if (!lens || !ingame.mainCamera) return;
  // World width times pixels per unit: a lens scale of 1, a glassScale of 1.5 and 100 pixels per
  // unit give 150 pixels.
  float diameter = lens->GetNode().LocalScale().x * glassScale * ingame.mainCamera->PixelsPerUnit();
  int pixels = std::clamp(static_cast<int>(std::ceil(diameter)), kFewestLensPixels, kMostLensPixels);
  std::shared_ptr<engine::Image>& target = ingame.magnifyCamera->targetImage;
  // The image is replaced only when its width has to change, so repeated calls at one size keep
  // rendering into the same one.
  if (!target || target->Width() != pixels) {
    target = std::make_shared<engine::Image>(pixels, pixels);
    target->filter = engine::FilterMode::Point;
  }
  lens->sprite = engine::Sprite::FromImage(target, static_cast<float>(pixels));
}

// The camera's scale is the glass's: its children grow and shrink with it, its view does not.
engine::Tween& ScaleGlass(engine::World& world, engine::Node& camera, float to, engine::Ease ease) {
  auto& tweens = world.GetTweens();
  // Ends a grow or shrink still running on this node, so that two tweens do not write its scale in
  // turn.
  tweens.Kill(camera);
  // The lambdas keep a handle and test it on each use, because the node may be gone before the
  // tween ends.
  engine::Handle<engine::Node> handle(camera);
  return tweens
      .To<float>(
          camera, [handle] { return handle ? handle->LocalScale().x : 0.0f; },
          [handle](float s) {
            if (handle) handle->SetLocalScale(s);
          },
          to, kGrowSeconds)
      .SetEase(ease);
}

}  // namespace

void Ingame::SetMagnify() {
  engine::Camera* camera = magnifyCamera.Get();
  if (!camera || !pixelTileRenderer) return;
  auto& device = GetWorld().GetServices().device;
  float size = static_cast<float>(Size());
  // More cells a side mean a smaller view: on a 1000 by 2000 screen, 10 cells give 5 * 1000 / (10
  // * 2000) = 0.25 and 20 cells give 0.125.
  camera->orthographicSize = 5 * static_cast<float>(device.ScreenWidth()) / (size * static_cast<float>(device.ScreenHeight()));
  // Three tiles plus a correction that is zero at 10 cells a side: tiles of 0.4 give 1.2 there,
  // and tiles of 0.2 on a 20-cell board give 0.6 + 0.1 = 0.7.
  float glassScale = 3 * delTileSize + size * 0.01f - 0.1f;
  if (engine::Node* group = GlassGroup(*this)) {
    group->SetLocalScale(glassScale);
    if (auto* order = group->GetComponent<engine::SortingGroup>()) order->sortingOrder = FillOrder() + 10;
  }
  SetMagnifyPosition(pixelTileRenderer->GetNode().Position());
  FitLensPicture(*this, glassScale);
}

void Ingame::SetMagnifyPosition(engine::Vec3 pos) {
  if (!magnifyCamera) return;
  engine::Node& cameraNode = magnifyCamera->GetNode();
  // The camera keeps its own z, because callers pass points on the board whose z is not meant for
  // it.
  cameraNode.SetPosition({pos.x, pos.y, cameraNode.Position().z});
}

IndexPair Ingame::GlassIndex() const {
  if (!magnifyCamera) return {};
  return GetIndexOnBoard(magnifyCamera->GetNode().Position());
}

void Ingame::ShowFocusUnderGlass() {
  IndexPair index = GlassIndex();
  if (index.IsOnBoard()) SetFocusLineTransform(index);
}

void Ingame::GrowMagnifier() {
  if (!magnifyCamera) return;
  engine::Node& cameraNode = magnifyCamera->GetNode();
  cameraNode.SetActive(true);
  cameraNode.SetLocalScale(0);
  ScaleGlass(GetWorld(), cameraNode, 1, engine::Ease::OutBack);
}

void Ingame::MagnifyToggle(bool value) {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  // A drag begun before the toggle must not carry on after it.
  bTouchMagnifyHandle = bTouchMagnifyGlass = false;
  GetWorld().GetServices().preferences.SetInt(prefs::kMagnifying, value ? 1 : 0);
  if (value) {
    // The glass and the pad exclude each other.
    if (IsControlPadOn() && controlPadToggle) controlPadToggle->SetIsOn(false);
    ResetZoom();
    GrowMagnifier();
    ShowFocusUnderGlass();
    return;
  }
  ReleaseTouchProc();
  if (!magnifyCamera) return;
  engine::Handle<engine::Node> handle(magnifyCamera->GetNode());
  // The node stays active until the shrink has finished, since hiding it at once would cut the
  // animation off; GrowMagnifier activates it again.
  ScaleGlass(GetWorld(), *handle, 0, engine::Ease::InBack).OnComplete([handle] {
    if (handle) handle->SetActive(false);
  });
}

}  // namespace pixeltale
