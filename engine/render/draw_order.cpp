/*
 * Turns the node tree into a flat drawing order in two steps. Gather walks the tree and files
 * drawables into buckets, opening a new bucket at an enabled sorting group and leaving one entry
 * for it in the enclosing bucket. Flatten then sorts a bucket and expands nested groups in place.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera_drawable.h"
#include "engine/render/sorting_group.h"

namespace engine {
namespace {

// One sorting scope: the drawables and nested groups that sort against each other.
struct Bucket {
  struct Entry {
    int order;
    CameraDrawable* drawable;  // null for a nested group
    // An index rather than a pointer, because the bucket vector may reallocate while Gather adds
    // to it.
    size_t group;
  };
  std::vector<Entry> entries;
};

const SortingGroup* ActiveGroup(const Node& node) {
  auto* group = node.GetComponent<SortingGroup>();
  return group && group->Enabled() ? group : nullptr;
}

void Gather(const Node& node, size_t bucket, std::vector<Bucket>& buckets) {
  // Returning here drops the whole subtree, not just this node.
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
  if (const SortingGroup* group = ActiveGroup(node)) {
    size_t inner = buckets.size();
    buckets.emplace_back();
    buckets[bucket].entries.push_back({group->sortingOrder, nullptr, inner});
    // The group's own node sorts inside it too: a group of order 5 holding orders 100 and -3 takes
    // place 5 outside, and draws -3 before 100 there.
    bucket = inner;
  }
  for (const auto& component : node.Components()) {
    auto* drawable = dynamic_cast<CameraDrawable*>(component.get());
    if (drawable && component->Enabled() && !component->IsDestroying() && drawable->WantsDraw())
      buckets[bucket].entries.push_back({drawable->SortingOrder(), drawable, 0});
  }
  for (int i = 0; i < node.ChildCount(); ++i) Gather(*node.Child(i), bucket, buckets);
}

void Flatten(size_t bucket, std::vector<Bucket>& buckets, std::vector<CameraDrawable*>& out) {
  auto& entries = buckets[bucket].entries;
  // Stability keeps equal orders in the tree order Gather pushed them in.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  for (const auto& entry : entries) {
    if (entry.drawable)
      out.push_back(entry.drawable);
    else
      Flatten(entry.group, buckets, out);
  }
}

}  // namespace

std::vector<CameraDrawable*> CollectDrawOrder(const World& world) {
  std::vector<Bucket> buckets(1);
  for (const auto& root : world.Roots())
    if (root) Gather(*root, 0, buckets);
  std::vector<CameraDrawable*> out;
  Flatten(0, buckets, out);
  return out;
}

}  // namespace engine
