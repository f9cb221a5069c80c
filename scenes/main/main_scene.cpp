/*
 * Puts the hub together: camera, room, canvas, menu, panels, first-run buttons and fade cover,
 * then links them through the pointers of their controllers. Main comes first because the room
 * fills its shelf fields, and the menu comes before the panels because they take their place and
 * their main toggle from it. The room's camera, the cat's animator and the cover image are each
 * shared by several controllers.
 */
#include "scenes/main/main_scene.h"

#include <algorithm>
#include <string>

#include "engine/core/device.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/menus/confirm_popup.h"
#include "game/menus/dreamy.h"
#include "game/menus/journy.h"
#include "game/menus/main.h"
#include "game/menus/main_ui.h"
#include "game/menus/option.h"
#include "game/menus/normal_ui.h"
#include "scenes/common/award_list_resource.h"
#include "scenes/common/ui_builders.h"
#include "scenes/main/award_shelf_scene.h"
#include "scenes/main/hub_menu_scene.h"
#include "scenes/main/hub_texts.h"
#include "scenes/main/menu_widgets.h"
#include "scenes/menus/dreamy_content.h"
#include "scenes/menus/journey_panel.h"
#include "scenes/menus/menu_widgets.h"
#include "scenes/menus/option_content.h"
#include "scenes/menus/stage_list.h"

namespace pixeltale {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using ui::AddRect;

// Both the camera background and the fade cover use this colour, so a full cover looks the same as
// the empty background.
constexpr Color kCover = Color::FromHex(0xFBEFE3FF);

// Leaves the caption empty and the node inactive: the button stays unseen until other code fills
// the label and activates it. The click listener is also left to the caller.
engine::Button& MakeChoiceButton(Node& parent, const char* name, Vec2 position, Color color, Color textColor) {
  Node& node = parent.CreateChild(name);
  AddRect(node, {0.5f, 0.5f}, position, {380, 190});
  ui::AddPanel(node, color);
  auto& button = node.AddComponent<engine::Button>();
  Node& caption = node.CreateChild("Text");
  AddRect(caption, {0.5f, 0.5f}, {0, 0}, {340, 160});
  auto& label = ui::AddLabel(caption, "", 46, textColor);
  label.lineSpacing = 0.9f;
  menus::FitCaption(label);
  node.SetActive(false);
  return button;
}

void BuildTitle(Node& safeArea) {
  Node& title = safeArea.CreateChild("Title");
  AddRect(title, {0.5f, 1}, {0, -190}, {900, 170});
  auto& label = ui::AddLabel(title, "Pixeltale", 120, menus::kInk);
  label.bOutline = true;
  label.outlineColor = Color::White();
  label.outlineWidth = 8;
}

}  // namespace

void BuildMainScene(engine::World& world) {
  Node& cameraNode = world.CreateNode("Main Camera");
  cameraNode.SetTag("MainCamera");
  cameraNode.SetLocalPosition({0, 0, -10});
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  // The room is laid out for a 16:9 phone; a taller one sees more above and below it instead of
  // losing the cabinet's sides and the cat.
  const engine::Device& device = world.GetServices().device;
  // At 1080 by 1920 this gives 5, at 1080 by 2400 it gives 6.25, and both show the same width of
  // room. On a wider screen such as 1536 by 2048 the formula yields 3.75 and the minimum of 5
  // holds. The inner max avoids a division by zero.
  camera.orthographicSize = std::max(5.0f, 5.0f * 9 * static_cast<float>(device.ScreenHeight()) /
                                               (16 * static_cast<float>(std::max(1, device.ScreenWidth()))));
  camera.backgroundColor = kCover;
  // Everything but the UI layer, which has a camera of its own; otherwise the UI would be drawn by
  // both.
  camera.cullingMask = ~(1u << ui::kUiLayer);

  auto& main = world.CreateNode("Main").AddComponent<Main>();
  main.mainCamera = &camera;
  main.textAsset = ReadNormalAwardList(world);
  main.signingInText = hub_texts::kSigningIn;
  main.noServiceText = hub_texts::kNoService;
  // Needs main to exist already. The cat's animator is kept for the journey and story panels
  // below.
  engine::Animator& cat = BuildHubRoom(world, main);

  ui::CanvasParts parts = ui::MakeCanvas(world, ui::MakeUiCamera(world));
  Node& safeArea = *parts.safeArea;
  // The menus sit in the middle of a squat screen while the room behind them fills it.
  ui::KeepPortraitLayoutWhole(parts);
  BuildTitle(safeArea);

  Node& menuRoot = safeArea.CreateChild("MainUI");
  menuRoot.AddComponent<engine::UiRect>().Stretch();
  MainUI& menu = BuildHubMenu(safeArea, menuRoot);
  // Hidden only after it is fully built. Main and the two panels receive this node as mainUI.
  menuRoot.SetActive(false);

  Journy& journy = BuildJourneyPanel(safeArea);
  // A new panel is appended behind the menu, so it takes over the menu's index and pushes the menu
  // one further. The index is read afresh for each panel, which leaves them in the order journey,
  // options, story, menu.
  journy.GetNode().SetChildIndex(menuRoot.ChildIndex());
  NormalUI& stages = BuildStageList(safeArea);
  journy.mainToggle = menu._mainToggle;
  journy.normalUI = &stages;
  journy.mainUI = &menuRoot;
  journy.mainCamera = &camera;
  journy._mainCharacterAnimator = &cat;
  menu.journy = journy.GetNode().GetComponent<Popup>();
  Option& option = BuildOptionPanel(safeArea);
  option.GetNode().SetChildIndex(menuRoot.ChildIndex());
  option.rebuildAwardShelf = [&main] { main.SetNormalAward(); };
  menu.option = &option;
  // The menu borrows the options panel's confirm popup, so both work with one instance.
  menu._confirmPopup = option._confirmPopup.Get();
  // Decided once, while the scene is built. If cloud setup can't be opened, the callback stays
  // unset.
  if (option.CanOpenCloudSetup())
    main.openCloudSetup = [&menu, &option] {
      // Switches on the main toggle first, then the options toggle inside its group, and opens the
      // setup last.
      for (engine::Toggle* toggle : {menu._mainToggle.Get(), menu._optionToggle.Get()})
        if (toggle) toggle->SetIsOn(true);
      option.OpenCloudSetup();
    };

  // The first-run choice stands on the floor below the cat, which sits at the cabinet's foot.
  constexpr float kChoiceRowY = -770;
  // The buttons are 380 wide with centres 420 apart, which leaves a gap of 40 between them.
  engine::Button& guest = MakeChoiceButton(safeArea, "GuestButton", {-210, kChoiceRowY}, Color::White(), menus::kInk);
  engine::Button& login = MakeChoiceButton(safeArea, "LoginButton", {210, kChoiceRowY}, menus::kAccent, Color::White());
  guest.onClick.AddListener([&main] { main.GuestButton(); });
  login.onClick.AddListener([&main] { main.LoginButton(); });
  main.guestButton = &guest;
  main.loginButton = &login;
  // Takes the same row as the two buttons, so the text and the buttons are not meant to be visible
  // together.
  Node& loading = safeArea.CreateChild("LoadingText");
  AddRect(loading, {0.5f, 0.5f}, {0, kChoiceRowY}, {940, 260});
  auto& loadingLabel = ui::AddLabel(loading, "", 44, menus::kInk);
  loadingLabel.bOutline = true;
  loadingLabel.outlineColor = Color::White();
  loadingLabel.outlineWidth = 5;
  loading.SetActive(false);
  main.loadingText = &loadingLabel;

  // A child of the canvas rather than of the safe area, so it also covers the screen's margins. It
  // has to exist before the story panel, which takes the image as an argument. Main, the stage
  // list and that panel all fade this one image, so a fade by one of them is seen by the others.
  Node& cover = parts.canvas->CreateChild("FadeImage");
  cover.AddComponent<engine::UiRect>().Stretch();
  auto& coverImage = cover.AddComponent<engine::UiImage>();
  coverImage.color = kCover;
  main.fadeImage = &coverImage;
  stages._fadeImage = &coverImage;
  // Panels lie under the menu, so the main toggle stays in reach to fold everything away.
  Dreamy& dreamy = BuildDreamy(safeArea, Dreamy::kBothParts, coverImage);
  dreamy.GetNode().SetChildIndex(menuRoot.ChildIndex());
  dreamy.mainToggle = menu._mainToggle;
  dreamy.mainUI = &menuRoot;
  dreamy.mainCamera = &camera;
  dreamy._mainCharacterAnimator = &cat;
  menu.dreamy = &dreamy;

  main.mainUI = &menuRoot;
  main.normalUI = &stages;
}

}  // namespace pixeltale
