/*
 * Finds overlapping boxes by testing a collider against all others in the world, and tells
 * listeners on its node what changed. Each late update compares the present overlaps with the
 * contacts remembered from the last check, sending exits before enters. Every collider checks for
 * itself, so when both sides have listeners, each side is told by its own collider. The point
 * queries at the end are separate and keep no state.
 */
#include "engine/render/box_collider.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/bounds.h"

namespace engine {

Rect BoxCollider::WorldRect() const {
  // The offset places the centre: size 2 with offset 1 spans 0 to 2.
  Rect local{offset.x - size.x / 2, offset.y - size.y / 2, size.x, size.y};
  return TransformedBounds(GetNode().WorldMatrix(), local);
}

std::vector<BoxCollider*> BoxCollider::Contacts() const {
  std::vector<BoxCollider*> out;
  for (const auto& contact : contacts)
    if (BoxCollider* other = contact.Get()) out.push_back(other);
  return out;
}

std::vector<TriggerListener*> BoxCollider::Listeners() const {
  std::vector<TriggerListener*> out;
  for (const auto& component : GetNode().Components())
    if (auto* listener = dynamic_cast<TriggerListener*>(component.get());
        listener && component->Enabled() && !component->IsDestroying())
      out.push_back(listener);
  return out;
}

void BoxCollider::OnLateUpdate() {
  // Forgetting the contacts means a listener that appears later gets an enter for overlaps already
  // under way.
  if (Listeners().empty()) {
    contacts.clear();
    return;
  }
  std::vector<Handle<BoxCollider>> now;
  for (BoxCollider* other : GetWorld().FindAllByType<BoxCollider>())
    if (other != this && other->IsLive() && (bIsTrigger || other->bIsTrigger) && Overlaps(*other))
      now.emplace_back(other);

  auto holds = [](const std::vector<Handle<BoxCollider>>& list, BoxCollider* c) {
    return std::any_of(list.begin(), list.end(), [c](const auto& h) { return h.Get() == c; });
  };
  std::vector<Handle<BoxCollider>> entered, left;
  for (const auto& h : now)
    if (!holds(contacts, h.Get())) entered.push_back(h);
  for (const auto& h : contacts)
    if (h.Get() && !holds(now, h.Get())) left.push_back(h);
  // Stored before any handler runs, so Contacts is up to date inside the calls, and a handler that
  // disables this collider leaves the list cleared.
  contacts = std::move(now);

  // Destruction waits for the end of the frame, so a handler that destroys either side leaves
  // both alive for the calls that follow; they skip what is already on its way out.
  for (const auto& h : left)
    for (TriggerListener* listener : Listeners())
      if (!IsDestroying() && !h->IsDestroying()) listener->OnTriggerExit(*h);
  // Listeners are gathered anew for each contact, so one disabled by a handler hears nothing from
  // the next contact on.
  for (const auto& h : entered)
    for (TriggerListener* listener : Listeners())
      if (!IsDestroying() && !h->IsDestroying()) listener->OnTriggerEnter(*h);
}

// No exits are sent to this node's listeners; once enabled again, overlaps that still hold count
// as entered.
void BoxCollider::OnDisable() { contacts.clear(); }

std::vector<BoxCollider*> OverlapPointAll(const World& world, Vec2 worldPoint) {
  std::vector<BoxCollider*> out;
  for (BoxCollider* collider : world.FindAllByType<BoxCollider>())
    if (collider->IsActiveAndEnabled() && !collider->IsDestroying() && collider->OverlapPoint(worldPoint))
      out.push_back(collider);
  return out;
}

BoxCollider* OverlapPoint(const World& world, Vec2 worldPoint) {
  auto all = OverlapPointAll(world, worldPoint);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
