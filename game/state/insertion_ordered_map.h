#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace pixeltale {

// A map that iterates in the order its entries were added, which the menus and the
// next-puzzle search rely on. Entries are never removed.
template <typename Key, typename Value>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // False (and nothing changes) when the key is already present.
  bool Add(Key key, Value value) {
    if (index.count(key)) return false;
    index.emplace(key, entries.size());
    entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  const Value* Find(const Key& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
  }
  bool Contains(const Key& key) const { return index.count(key) != 0; }
  size_t Size() const { return entries.size(); }
  bool Empty() const { return entries.empty(); }
  void Clear() {
    entries.clear();
    index.clear();
  }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<Entry> entries;
  std::unordered_map<Key, size_t> index;
};

}  // namespace pixeltale
