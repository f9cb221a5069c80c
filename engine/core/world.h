#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/templates.h"
#include "engine/core/tween.h"

namespace engine {

class Services;

// Owns the scene tree and runs one frame at a time:
// starts and updates, late updates, routines and delayed calls, tweens, deferred destruction,
// then a pending scene load. Drawing is the application's job after the frame.
class World {
 public:
  explicit World(Services& services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that managers and free helpers act on. Set by whoever runs the frames.
  static World& Current();
  static bool HasCurrent();
  static void SetCurrent(World* world);

  Services& GetServices() const { return services; }
  Clock& GetClock() { return clock; }
  const Clock& GetClock() const { return clock; }
  Scheduler& GetScheduler() { return scheduler; }
  TweenRunner& GetTweens() { return tweens; }
  SceneRegistry& Scenes() { return scenes; }
  TemplateRegistry& Templates() { return templates; }

  Node& CreateNode(std::string name, Node* parent = nullptr);
  // Builds a registered template under parent; null (with a log line) for an unknown name.
  Node* Spawn(const std::string& templateName, Node* parent = nullptr);

  // Scene loads happen at the end of the frame they were asked for.
  void LoadScene(const std::string& name);
  // Loads at once; for start-up and tests, never from inside a frame.
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene; }
  bool IsSceneLoadPending() const { return !pendingScene.empty(); }

  // Lookups over the whole tree. Type lookups include inactive nodes; name and tag lookups
  // only see nodes active in the hierarchy.
  template <typename T>
  T* FindByType() const {
    for (const auto& root : roots)
      if (root && !root->IsDestroying())
        if (auto* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindAllByType() const {
    std::vector<T*> out;
    for (const auto& root : roots)
      for (T* c : root->GetComponentsInChildren<T>(true)) out.push_back(c);
    return out;
  }
  Node* FindByName(const std::string& name) const;
  Node* FindByTag(const std::string& tag) const;
  std::vector<Node*> FindAllByTag(const std::string& tag) const;
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
  size_t NodeCount() const;

  // One frame of game time. realDelta is the wall-clock time since the previous frame.
  void Frame(float realDelta, double realNow);

  // Runs at the start of every frame, once the clock has advanced and before any behaviour
  // starts or updates. The interface's event system dispatches pointer events here, so game
  // code sees this frame's pointer state in its updates.
  uint64_t AddFrameStartHook(std::function<void()> hook);
  void RemoveFrameStartHook(uint64_t id);

 private:
  friend class Node;
  friend class Component;

  void RegisterComponent(Component& c);
  void QueueDestroy(Node& node);
  void QueueDestroy(Component& c);
  void FlushDestroyed();
  void DestroyNow(Node& node);
  void Teardown(Node& node);
  void TeardownComponent(Component& c);
  void RunSceneLoad();

  Services& services;
  Clock clock;
  Scheduler scheduler{clock};
  TweenRunner tweens;
  SceneRegistry scenes;
  TemplateRegistry templates;
  std::vector<std::unique_ptr<Node>> roots;
  std::vector<Component*> updatables;
  std::vector<Handle<Node>> destroyedNodes;
  std::vector<Handle<Component>> destroyedComponents;
  std::string activeScene;
  std::string pendingScene;
  std::vector<std::pair<uint64_t, std::function<void()>>> frameStartHooks;
  uint64_t nextHookId = 1;
  bool bInFrame = false;
};

}  // namespace engine
