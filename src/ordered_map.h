#pragma once
// A map that is visited in insertion order. The first insertion of a key fixes
// its place; replacing the value under that key keeps the place. Every record
// map of the store uses it, which makes each call visit records the same way.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace verdane {

template <class Key, class Value>
class InsertionOrderedMap {
  public:
    struct Entry {
        Key key;
        Value value;
    };

    // Stores `value` under `key`, replacing (and discarding) a value stored
    // there before, which keeps its place in the visiting order.
    void insert_or_assign(Key key, Value value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].value = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.push_back(Entry{std::move(key), std::move(value)});
    }

    // The value under `key`, or nullptr.
    const Value* find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].value;
    }
    Value* find(const Key& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].value;
    }

    bool contains(const Key& key) const { return index_.count(key) != 0; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Entries in insertion order.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace verdane
