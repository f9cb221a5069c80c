/*
 * Runs the start of the hub scene, from the first choice between guest and sign-in to the award
 * shelf. OnStart shows the choice only while no choice is stored; each path then ends in SetMain,
 * directly, after the buttons have shrunk or after a sign-in attempt. SetMain opens the stage list
 * when the player comes from a puzzle and otherwise fills the shelf through SetNormalAward. The
 * clear counts kept in the preferences tell which awards are new, and PlayEarn animates those.
 * Delayed callbacks hold handles, as their targets may be gone by the time they run.
 */
#include "game/menus/main.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/world_label.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/menus/award_shelf_plan.h"
#include "game/services/sign_in.h"
#include "game/services/sound_manager.h"
#include "game/state/game_manager.h"
#include "game/state/image_info_manager.h"
#include "game/state/normal_clear_count.h"
#include "game/state/preference_keys.h"
#include "game/state/scene_names.h"
#include "game/state/user_database.h"
#include "game/ui/popup.h"
#include "game/ui/tweens.h"

namespace pixeltale {

namespace {

// Index g means the same group here, in kCountKeys, in awardProgressTexts and among the children
// of the shelf node, so all four must keep the same order.
constexpr std::array<const char*, 3> kCategories{"10", "15", "20"};
constexpr std::array<const char*, 3> kCountKeys{prefs::kClearCount10, prefs::kClearCount15, prefs::kClearCount20};

constexpr LocalizedText kGuestLabel{"Guest", "Invité", "Gast", "ゲスト", "게스트", "Гость", "Invitado"};
constexpr LocalizedText kSignInLabel{"Sign\nin", "Connexion", "Anmelden", "ログイン", "로그인", "Войти", "Iniciar\nsesión"};
constexpr LocalizedText kDataLoading{"Data Loading", "Chargement des données", "Daten werden geladen",
                                     "データを読み込み中", "데이터 불러오는 중", "Загрузка данных", "Cargando datos"};

// What shines with a glow (its rays) fades in and out with it.
void FadeShine(engine::World& world, engine::Node& glow, float alpha, float seconds, float delay) {
  for (int i = 0; i < glow.ChildCount(); ++i)
    if (auto* shine = glow.Child(i)->GetComponent<engine::SpriteRenderer>()) {
      // Zero seconds sets the alpha at once, without a tween; PlayEarn uses this to hide the rays
      // before their delayed fade begins.
      if (seconds <= 0) {
        shine->color.a = alpha;
        continue;
      }
      tweens::FadeAlpha(world, *shine, alpha, seconds).SetDelay(delay);
    }
}

}  // namespace

// The presence of kAutoLogin, not its value, says that the choice was made: both 0 for a guest and
// 1 for sign-in skip the buttons.
void Main::OnStart() {
  auto& preferences = GetWorld().GetServices().preferences;
  if (preferences.HasKey(prefs::kAutoLogin))
    SetMain();
  else
    ShowChoice();
  auto& sound = SoundManager::Instance();
  // Music that is already playing is left alone, so returning to the hub does not restart it.
  if (!sound.IsPlayBGM(kMusic)) sound.PlayBGM(kMusic, true, 0);
  FadeIn();
}

void Main::FadeIn() {
  engine::UiImage* cover = fadeImage.Get();
  if (!cover) return;
  engine::Handle<engine::UiImage> handle(cover);
  tweens::FadeAlpha(GetWorld(), *cover, 0, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([handle] {
    if (handle) handle->GetNode().SetActive(false);
  });
}

// The caption is the label on the first child of each button. Its text is set here from the
// current language, so the scene's own text does not matter.
void Main::ShowChoice() {
  int language = ImageInfoManager::Instance().GetLanguage();
  auto show = [language](engine::Button* button, const LocalizedText& text) {
    if (!button) return;
    button->GetNode().SetActive(true);
    if (engine::Node* caption = button->GetNode().Child(0))
      if (auto* label = caption->GetComponent<engine::Label>()) label->text = text.For(language);
  };
  show(guestButton.Get(), kGuestLabel);
  show(loginButton.Get(), kSignInLabel);
}

// Shrinks both buttons away. With bThenSetMain the hub opens from the guest button's tween alone,
// so SetMain runs once although two tweens complete.
void Main::ShrinkChoice(bool bThenSetMain) {
  engine::Handle<Main> self(this);
  for (engine::Button* button : {guestButton.Get(), loginButton.Get()}) {
    if (!button) continue;
    // Locked at once, as the button stays visible for the 0.3 seconds of shrinking and could
    // otherwise be pressed again.
    button->bInteractable = false;
    engine::Handle<engine::Node> buttonNode(button->GetNode());
    const bool bGuest = button == guestButton.Get();
    tweens::ScaleTo(GetWorld(), button->GetNode(), 0, kButtonShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, buttonNode, bGuest, bThenSetMain] {
          if (buttonNode) buttonNode->SetActive(false);
          if (bGuest && bThenSetMain && self) self->SetMain();
        });
  }
}

void Main::GuestButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  GetWorld().GetServices().preferences.SetInt(prefs::kAutoLogin, 0);
  ShrinkChoice(true);
}

// Takes one of three ways: to the cloud setup page, on as a guest after a notice, or through a
// real sign-in. The last two reach SetMain by way of AfterSignIn.
void Main::LoginButton() {
  SoundManager::Instance().PlaySFX("Button", false, 0);
  auto& preferences = GetWorld().GetServices().preferences;
  SignIn& service = SignIn::Current();
  // No place to sign in to yet, but one can be chosen: the hub opens as for a guest and the
  // options show where to choose it; saving it there signs in. The choice to sign in stands.
  const bool bToCloudSetup = !service.IsAvailable() && openCloudSetup;
  // Only the setup way opens the hub as soon as the buttons have shrunk; the others pass false and
  // keep it closed until their notice or sign-in is over.
  ShrinkChoice(bToCloudSetup);
  int language = ImageInfoManager::Instance().GetLanguage();
  engine::Handle<Main> self(this);
  if (bToCloudSetup) {
    preferences.SetInt(prefs::kAutoLogin, 1);
    CallLater(kCloudSetupDelay, [self] {
      // Tested again because 0.6 seconds have passed, in which this object may have gone or the
      // function been cleared.
      if (self && self->openCloudSetup) self->openCloudSetup();
    });
    return;
  }
  if (!service.IsAvailable()) {
    // Without a games service the choice would only retry a sign-in that cannot work at every
    // start, so the player goes on as a guest and is told why.
    preferences.SetInt(prefs::kAutoLogin, 0);
    if (loadingText) {
      loadingText->text = noServiceText.For(language);
      loadingText->GetNode().SetActive(true);
    }
    CallLater(kNoServiceNoticeSeconds, [self] {
      if (self) self->AfterSignIn(false);
    });
    return;
  }
  preferences.SetInt(prefs::kAutoLogin, 1);
  if (loadingText) {
    loadingText->text = signingInText.For(language);
    loadingText->GetNode().SetActive(true);
  }
  // On success the cloud data is loaded before the hub opens, because SetMain reads the user data
  // for the shelf. The result of the load is ignored, so a failed load opens the hub as well.
  service.AuthenticateUser([self, language](bool bSuccess) {
    if (!self) return;
    if (!bSuccess) {
      self->AfterSignIn(false);
      return;
    }
    if (self->loadingText) self->loadingText->text = kDataLoading.For(language);
    SignIn::Current().LoadFromCloud([self](bool) {
      if (self) self->AfterSignIn(true);
    });
  });
}

void Main::AfterSignIn(bool) {
  if (loadingText) loadingText->GetNode().SetActive(false);
  SetMain();
}

// Coming from a puzzle, the player skips the shelf and lands on the stage list; awards earned
// there are animated at the next visit that reaches SetNormalAward, since the stored counts are
// untouched until then.
void Main::SetMain() {
  if (mainUI) mainUI->SetActive(true);
  if (GameManager::Instance().PrevSceneName != scenes::kIngame) {
    SetNormalAward();
    return;
  }
  // Puts the camera where the tween in Journy would have taken it; only x changes, y and z are
  // kept.
  if (mainCamera) {
    engine::Vec3 p = mainCamera->GetNode().LocalPosition();
    mainCamera->GetNode().SetLocalPosition({kStageSelectionX, p.y, p.z});
  }
  if (mainUI) mainUI->SetActive(false);
  if (Popup* stages = normalUI.Get()) {
    stages->GetNode().SetActive(true);
    stages->Open(nullptr);
  }
}

// Compares the current clear counts with those stored at the last call, lets PlanAwardShelf decide
// from them, and applies the plan to the nodes. The counts are stored after the plan is made, or
// no award would ever look new.
void Main::SetNormalAward() {
  _normalAwardListData = ParseNormalAwardList(textAsset);
  const UserData& userData = UserDatabase::GetUserData();
  auto& preferences = GetWorld().GetServices().preferences;
  std::array<int, 3> clearCounts{}, storedCounts{}, groupSizes{};
  std::array<engine::Node*, 3> groups{};
  engine::Node* shelf = _normalAward.Get();
  for (size_t g = 0; g < kCategories.size(); ++g) {
    clearCounts[g] = NormalClearCount(userData, kCategories[g]);
    if (!preferences.HasKey(kCountKeys[g])) preferences.SetInt(kCountKeys[g], 0);
    storedCounts[g] = preferences.GetInt(kCountKeys[g]);
    groups[g] = shelf ? shelf->Child(static_cast<int>(g)) : nullptr;
    // A missing group counts as size 0. The loop below uses groups[g] for each planned entry
    // without a test, so the plan must hold none for such a group.
    groupSizes[g] = groups[g] ? groups[g]->ChildCount() : 0;
  }
  // Testing the third child is enough, as it cannot exist without the two before it.
  if (!shelf || !groups[2]) engine::Log::Warning("award shelf: the scene lacks the shelf or one of its three groups");

  AwardShelfPlan plan = PlanAwardShelf(_normalAwardListData, groupSizes, clearCounts, storedCounts);
  for (size_t g = 0; g < groups.size(); ++g) {
    for (size_t i = 0; i < plan.groups[g].size(); ++i) {
      const ShelfAwardState& state = plan.groups[g][i];
      engine::Node* award = groups[g]->Child(static_cast<int>(i));
      if (!state.bShown || !award) continue;
      award->SetActive(true);
      // Awards earned earlier are just switched on; only new ones go on to the animation.
      if (!state.bEarnedNow) continue;
      for (int s = 0; s < award->ChildCount(); ++s)
        if (auto* sprite = award->Child(s)->GetComponent<engine::SpriteRenderer>()) PlayEarn(*sprite, state.glowDelay);
    }
    // Stored even when nothing was earned, so that the next call measures from here and does not
    // replay the same awards.
    preferences.SetInt(kCountKeys[g], clearCounts[g]);
    ShowNextAwardProgress(awardProgressTexts[g].Get(), groups[g], plan.nextAward[g], plan.nextProgress[g]);
  }
}

// A negative next or a missing award node hides the label. Otherwise it is placed in world space:
// an award at (2, 3) with the default offset (0, -0.5) puts it at (2, 2.5).
void Main::ShowNextAwardProgress(engine::WorldLabel* label, engine::Node* group, int next, const std::string& text) {
  if (!label) return;
  engine::Node* award = group && next >= 0 ? group->Child(next) : nullptr;
  label->GetNode().SetActive(award != nullptr);
  if (!award) return;
  label->text = text;
  engine::Vec3 at = award->Position();
  label->GetNode().SetPosition({at.x + awardProgressOffset.x, at.y + awardProgressOffset.y, at.z});
}

// The glow fades in over the hidden sprite for 0.5 seconds, the sprite appears at full glow, the
// glow fades out for another 0.5, and an effect then plays for 1.5. The steps are chained by
// OnComplete, so delay shifts the whole sequence.
void Main::PlayEarn(engine::SpriteRenderer& sprite, float delay) {
  engine::Node* glowNode = sprite.GetNode().Child(0);
  engine::SpriteRenderer* glow = glowNode ? glowNode->GetComponent<engine::SpriteRenderer>() : nullptr;
  sprite.color = engine::Color::White().WithAlpha(0);
  // Without a glow there is no tween to reveal the sprite later, so it is shown right away.
  if (!glow) {
    sprite.color.a = 1;
    return;
  }
  glowNode->SetActive(true);
  glow->color.a = 0;
  // The rays must be cleared before the delayed fade is set up, or they would show at their scene
  // alpha during the delay.
  FadeShine(GetWorld(), *glowNode, 0, 0, 0);
  FadeShine(GetWorld(), *glowNode, 1, kGlowSeconds, delay);
  engine::Handle<Main> self(this);
  engine::Handle<engine::SpriteRenderer> spriteHandle(&sprite), glowHandle(glow);
  tweens::FadeAlpha(GetWorld(), *glow, 1, kGlowSeconds).SetDelay(delay).OnComplete([self, spriteHandle, glowHandle] {
    if (!self || !spriteHandle || !glowHandle) return;
    // The glow covers the sprite at this moment, which hides the sudden switch from transparent to
    // opaque.
    spriteHandle->color = engine::Color::White();
    FadeShine(self->GetWorld(), glowHandle->GetNode(), 0, kGlowSeconds, 0);
    tweens::FadeAlpha(self->GetWorld(), *glowHandle, 0, kGlowSeconds).OnComplete([self, spriteHandle, glowHandle] {
      if (!self || !spriteHandle || !glowHandle) return;
      glowHandle->GetNode().SetActive(false);
      engine::Node* effect = self->GetWorld().Spawn(self->awardEffectTemplate);
      if (!effect) return;
      effect->SetPosition(spriteHandle->GetNode().Position());
      effect->SetLocalRotation(0);
      engine::Handle<engine::Node> effectHandle(effect);
      // The effect is removed by a timer through a handle, as something else may have destroyed
      // the node first.
      self->CallLater(kEffectSeconds, [effectHandle] {
        if (effectHandle) effectHandle->Destroy();
      });
    });
  });
}

}  // namespace pixeltale
