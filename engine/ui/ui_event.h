#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners an interface control calls, e.g. a button's click or a toggle's change.
template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // The id removes this listener again.
  uint64_t AddListener(Listener listener) {
    listeners.emplace_back(nextId, std::move(listener));
    return nextId++;
  }
  void RemoveListener(uint64_t id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners.clear(); }
  size_t ListenerCount() const { return listeners.size(); }

  // Copied first: a listener may add or remove listeners, or destroy the control it belongs to.
  void Invoke(Args... args) const {
    auto snapshot = listeners;
    for (auto& [id, listener] : snapshot) listener(args...);
  }

 private:
  std::vector<std::pair<uint64_t, Listener>> listeners;
  uint64_t nextId = 1;
};

}  // namespace engine
