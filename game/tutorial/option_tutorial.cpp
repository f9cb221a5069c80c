/*
 * Steps through the rows of an opened option panel, showing the entry that belongs to curPage and
 * hiding the others. OnStart opens the panel and schedules page 0; the two buttons then go through
 * ShowPage, which accepts one page more than there are entries and treats it as the closing card.
 * OnLateUpdate keeps the entry on its row, and CloseButton ends the run and shows the node left
 * waiting in followedBy.
 */
#include "game/tutorial/option_tutorial.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/services/sound_manager.h"
#include "game/ui/popup.h"

namespace pixeltale {

namespace {

void PlayButton() { SoundManager::Instance().PlaySFX("Button", false, 0); }

void Show(engine::Button* button, bool bShown) {
  if (button) button->GetNode().SetActive(bShown);
}

}  // namespace

void OptionTutorial::OnStart() {
  // A handle rather than this, so the listeners and the delayed call can test whether the tutorial
  // still exists.
  engine::Handle<OptionTutorial> self(this);
  if (prevButton)
    prevButton->onClick.AddListener([self] {
      if (self) self->PrevButton();
    });
  if (nextButton)
    nextButton->onClick.AddListener([self] {
      if (self) self->NextButton();
    });
  for (const auto& entry : toggles)
    if (entry) entry->SetActive(false);
  Show(prevButton.Get(), false);
  Show(nextButton.Get(), false);
  if (Popup* panel = options.Get()) {
    panel->GetNode().SetActive(true);
    panel->Open({});
  }
  CallLater(kFirstPageDelay, [self] {
    if (self) self->ShowPage(0);
  });
}

void OptionTutorial::ShowPage(int page) {
  curPage = page;
  bShown = true;
  // With 4 entries, pages 0 to 3 match one each; page 4 matches none, so the loop hides them all
  // and bClosing is true.
  for (int i = 0; i < PageCount(); ++i) {
    engine::Node* entry = toggles[i].Get();
    if (!entry) continue;
    const bool bThis = i == page;
    entry->SetActive(bThis);
    for (int part = 0; part < 3 && part < entry->ChildCount(); ++part) entry->Child(part)->SetActive(bThis);
    if (entry->ChildCount() < 3) continue;
    if (Popup* card = entry->Child(2)->GetComponent<Popup>()) {
      if (bThis)
        card->Open({});
      else
        card->Off();
    }
  }
  PlaceEntry();
  const bool bClosing = page >= PageCount();
  Show(prevButton.Get(), page > 0 && !bClosing);
  Show(nextButton.Get(), !bClosing);
  if (bClosing && cancelTuto) {
    cancelTuto->GetNode().SetActive(true);
    cancelTuto->Open({});
  }
}

void OptionTutorial::PrevButton() {
  PlayButton();
  if (curPage > 0) ShowPage(curPage - 1);
}

void OptionTutorial::NextButton() {
  PlayButton();
  if (curPage < PageCount()) ShowPage(curPage + 1);
}

void OptionTutorial::CloseButton() {
  GetNode().SetActive(false);
  if (options && options->GetNode().ActiveSelf()) options->Close({});
  // At once rather than after the panel's closing: reopening the panel would cancel that.
  if (engine::Node* next = followedBy.Get()) next->SetActive(true);
  // Cleared so that a second close can't show the node again.
  followedBy = {};
}

// The panel zooms in and fits itself to the screen: the shown entry stays on its row.
void OptionTutorial::OnLateUpdate() {
  if (bShown) PlaceEntry();
}

void OptionTutorial::PlaceEntry() {
  if (curPage >= PageCount()) return;
  engine::Node* entry = toggles[curPage].Get();
  engine::Node* row = curPage < static_cast<int>(rows.size()) ? rows[curPage].Get() : nullptr;
  if (!entry || !row) return;
  entry->SetPosition(row->Position());
  const engine::Vec3 rowScale = row->WorldScale(), parentScale = entry->Parent()->WorldScale();
  // Dividing by the parent's scale gives the entry the row's world size: 0.9 under a parent at 0.5
  // needs 1.8.
  entry->SetLocalScale({rowScale.x / parentScale.x, rowScale.y / parentScale.y, 1});
  if (!pager || entry->ChildCount() < 3) return;
  pager->SetLocalScale(entry->LocalScale());
  // Read after the entry has moved, since its card moves with it.
  pager->SetPosition(entry->Child(2)->Position());
}

// A tutorial that is null, inactive or without the component doesn't count as running. Only one
// node can wait; a later call replaces it.
void ShowAfterOptionTutorial(engine::Node* optionTutorial, engine::Node& panel) {
  OptionTutorial* running =
      optionTutorial && optionTutorial->ActiveInHierarchy() ? optionTutorial->GetComponent<OptionTutorial>() : nullptr;
  if (running)
    running->followedBy = &panel;
  else
    panel.SetActive(true);
}

}  // namespace pixeltale
