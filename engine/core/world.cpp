/*
 * Owns the node tree and drives it one frame at a time. Frame advances the clock, runs the hooks,
 * starts and updates components, ticks the scheduler and the tweens, then runs late updates.
 * Removal waits for the end of the frame: queued nodes and components are torn down with their
 * callbacks first and freed afterwards, so the component pointers being looped over stay valid. A
 * scene load asked for during a frame comes last, once that cleanup is done.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
World* currentWorld = nullptr;

size_t CountSubtree(const Node& n) {
  size_t count = 1;
  for (int i = 0; i < n.ChildCount(); ++i) count += CountSubtree(*n.Child(i));
  return count;
}

// Visits depth first, parents before children, and stops as soon as the visitor returns true. An
// inactive or dying node hides its whole subtree.
template <typename Visit>
void ForEachActive(const std::vector<std::unique_ptr<Node>>& roots, Visit visit) {
  struct Walk {
    static bool Run(Node& n, Visit& v) {
      if (!n.ActiveInHierarchy() || n.IsDestroying()) return false;
      if (v(n)) return true;
      for (int i = 0; i < n.ChildCount(); ++i)
        if (Run(*n.Child(i), v)) return true;
      return false;
    }
  };
  for (const auto& root : roots)
    if (Walk::Run(*root, visit)) return;
}
}  // namespace

World::World(Services& s) : services(s) {}

World::~World() {
  // Tear down in order so destroy callbacks still see a complete world.
  while (!roots.empty()) DestroyNow(*roots.back());
  // Cleared after the teardown, so destroy callbacks can still reach this world through Current,
  // and left alone if another world is current.
  if (currentWorld == this) currentWorld = nullptr;
}

// Needs a current world; HasCurrent tells whether there is one.
World& World::Current() { return *currentWorld; }
bool World::HasCurrent() { return currentWorld != nullptr; }
void World::SetCurrent(World* world) { currentWorld = world; }

Node& World::CreateNode(std::string name, Node* parent) {
  auto node = std::make_unique<Node>(*this, std::move(name));
  Node& ref = *node;
  if (parent) {
    ref.parent = parent;
    parent->children.push_back(std::move(node));
    // A node created under an inactive parent starts out inactive too.
    ref.bActiveInHierarchy = parent->bActiveInHierarchy;
  } else {
    roots.push_back(std::move(node));
  }
  return ref;
}

Node* World::Spawn(const std::string& templateName, Node* parent) {
  const auto* factory = templates.Find(templateName);
  if (!factory) {
    Log::Error("no template named ", templateName);
    return nullptr;
  }
  return &(*factory)(*this, parent);
}

void World::LoadScene(const std::string& name) {
  if (!scenes.Has(name)) {
    Log::Error("no scene named ", name);
    return;
  }
  // Several requests in one frame overwrite each other, so the last one wins.
  pendingScene = name;
  if (!bInFrame) RunSceneLoad();
}

void World::LoadSceneNow(const std::string& name) {
  if (!scenes.Has(name)) {
    Log::Error("no scene named ", name);
    return;
  }
  pendingScene = name;
  RunSceneLoad();
}

void World::RunSceneLoad() {
  std::string name = std::exchange(pendingScene, {});
  // The flag is read on roots, so a subtree stays or goes with its root.
  for (size_t i = roots.size(); i-- > 0;)
    if (!roots[i]->bKeepAcrossLoads) roots[i]->Destroy();
  // The old nodes go before the builder adds new ones. Their destroy callbacks still see the old
  // scene name, while the builder sees the new one.
  FlushDestroyed();
  activeScene = name;
  (*scenes.Find(name))(*this);
}

Node* World::FindByName(const std::string& name) const {
  Node* found = nullptr;
  ForEachActive(roots, [&](Node& n) {
    if (n.Name() != name) return false;
    found = &n;
    return true;
  });
  return found;
}

Node* World::FindByTag(const std::string& tag) const {
  Node* found = nullptr;
  ForEachActive(roots, [&](Node& n) {
    if (n.Tag() != tag) return false;
    found = &n;
    return true;
  });
  return found;
}

std::vector<Node*> World::FindAllByTag(const std::string& tag) const {
  std::vector<Node*> out;
  ForEachActive(roots, [&](Node& n) {
    if (n.Tag() == tag) out.push_back(&n);
    return false;
  });
  return out;
}

size_t World::NodeCount() const {
  size_t count = 0;
  for (const auto& root : roots) count += CountSubtree(*root);
  return count;
}

// Frame calls OnStart, OnUpdate and OnLateUpdate on components in this list. The pointers do not
// own anything, so they must be removed before the component is freed.
void World::RegisterComponent(Component& c) {
  if (c.WantsUpdate()) updatables.push_back(&c);
}

// Handles are queued rather than pointers, so an entry whose object has already gone reads as null
// and is skipped.
void World::QueueDestroy(Node& node) { destroyedNodes.emplace_back(&node); }
void World::QueueDestroy(Component& c) { destroyedComponents.emplace_back(&c); }

void World::TeardownComponent(Component& c) {
  c.bDestroying = true;
  c.SetEffectivelyEnabled(false);
  c.OnDestroy();
}

// Marks the node first, which hides it from name and tag lookups made by the callbacks. Children
// are torn down before the node's own components, and nothing is freed here.
void World::Teardown(Node& node) {
  node.bDestroying = true;
  for (int i = 0; i < node.ChildCount(); ++i) Teardown(*node.Child(i));
  for (size_t i = 0; i < node.components.size(); ++i) TeardownComponent(*node.components[i]);
}

void World::DestroyNow(Node& node) {
  Teardown(node);
  // Must come before the node goes, because the test reads each component's flag.
  std::erase_if(updatables, [](Component* c) { return c->bDestroying; });
  auto owned = node.DetachFromParent();
}

void World::FlushDestroyed() {
  // Destroy callbacks may destroy more; keep going until nothing is queued.
  while (!destroyedNodes.empty() || !destroyedComponents.empty()) {
    // Swapping the list out lets callbacks queue more work without disturbing this loop; the outer
    // loop picks it up next round.
    auto components = std::exchange(destroyedComponents, {});
    for (auto& handle : components) {
      Component* c = handle.Get();
      if (!c) continue;
      TeardownComponent(*c);
      std::erase_if(updatables, [c](Component* u) { return u == c; });
      auto& list = c->node->components;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    auto nodes = std::exchange(destroyedNodes, {});
    for (auto& handle : nodes) {
      Node* n = handle.Get();
      if (!n) continue;
      // A node under another destroyed node goes with its ancestor.
      bool ancestorQueued = false;
      for (Node* p = n->parent; p; p = p->parent)
        if (p->bDestroying) ancestorQueued = true;
      if (!ancestorQueued) Teardown(*n);
    }
    std::erase_if(updatables, [](Component* c) { return c->bDestroying; });
    // Freeing is a second pass so that destroy callbacks in the first can still reach other nodes
    // of the same batch. A descendant freed along with its ancestor shows up here as a null
    // handle.
    for (auto& handle : nodes) {
      Node* n = handle.Get();
      if (!n) continue;
      bool ancestorQueued = false;
      for (Node* p = n->parent; p; p = p->parent)
        if (p->bDestroying) ancestorQueued = true;
      if (!ancestorQueued) auto owned = n->DetachFromParent();
    }
  }
}

uint64_t World::AddFrameStartHook(std::function<void()> hook) {
  frameStartHooks.emplace_back(nextHookId, std::move(hook));
  return nextHookId++;
}

void World::RemoveFrameStartHook(uint64_t id) {
  std::erase_if(frameStartHooks, [id](const auto& entry) { return entry.first == id; });
}

void World::Frame(float realDelta, double realNow) {
  bInFrame = true;
  clock.Advance(realDelta, realNow);
  // Copied: a hook may add or remove hooks.
  auto hooks = frameStartHooks;
  // Because of the copy, a hook removed by an earlier one still runs this frame, and a new hook
  // first runs in the next.
  for (auto& [id, hook] : hooks) hook();

  // Index loops: components created during these calls are picked up in the same pass.
  for (size_t i = 0; i < updatables.size(); ++i) {
    Component* c = updatables[i];
    // A component that is disabled now gets its OnStart in the first later frame that finds it
    // enabled.
    if (c->bEffectivelyEnabled && !c->bStarted && !c->bDestroying) {
      c->bStarted = true;
      c->OnStart();
    }
  }
  // Taken after the start pass. Components created during updates have not started yet, so they
  // wait for the next frame.
  size_t count = updatables.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updatables[i];
    if (c->bEffectivelyEnabled && c->bStarted && !c->bDestroying) c->OnUpdate();
  }
  // Routines and tweens run before the late updates, which therefore see the values they set this
  // frame.
  scheduler.Tick();
  tweens.Advance(clock);
  count = updatables.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updatables[i];
    if (c->bEffectivelyEnabled && c->bStarted && !c->bDestroying) c->OnLateUpdate();
  }

  // Still inside the frame, so a LoadScene call from a destroy callback is stored and handled just
  // below instead of starting a load in the middle of the flush.
  FlushDestroyed();
  bInFrame = false;
  if (!pendingScene.empty()) RunSceneLoad();
}

}  // namespace engine
