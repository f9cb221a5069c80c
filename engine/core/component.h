#pragma once

#include "engine/core/object.h"

namespace engine {

class Node;
class World;

// Something attached to a node. Life cycle: created on attach, enabled while the component is
// enabled and its node active in the hierarchy, started once before its first update, updated
// every frame (behaviours only), disabled, destroyed at the end of the frame it was destroyed in.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  Node& GetNode() const { return *node; }
  World& GetWorld() const;
  bool Enabled() const { return bEnabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  // True from the moment this component or its node was destroyed.
  bool IsDestroying() const;
  // Removes this component alone, at the end of the frame.
  void Destroy();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Behaviours take part in the per-frame update; plain components (renderers, data) do not.
  virtual bool WantsUpdate() const { return false; }

 private:
  friend class Node;
  friend class World;

  void SetEffectivelyEnabled(bool value);

  Node* node = nullptr;
  bool bEnabled = true;
  bool bEffectivelyEnabled = false;
  bool bStarted = false;
  bool bDestroying = false;
};

}  // namespace engine
