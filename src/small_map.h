#pragma once
// A small map kept as a vector sorted by a fixed order of its keys. The result
// containers use it: a node holds a handful of stages, eleven indicators and a
// few dozen years, so a sorted vector is both the smallest and the fastest map.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace verdane {

// Visits a run of values that carry their own key (`Member`) as the entries
// of a map: each as a {key, value} pair, like SmallMap's.
template <class Value, class Key, auto Member>
class KeyedIterator {
  public:
    struct Entry {
        Key key;
        Value& value;
    };

    explicit KeyedIterator(Value* at) : at_(at) {}
    Entry operator*() const { return {Key(at_->*Member), *at_}; }
    KeyedIterator& operator++() {
        ++at_;
        return *this;
    }
    bool operator==(const KeyedIterator& other) const = default;

  private:
    Value* at_;
};

// `Less` orders keys; keys that it ranks equal but that differ stay in
// insertion order (a new one goes after all keys of its rank).
template <class Key, class Value, class Less>
class SmallMap {
  public:
    struct Entry {
        Key key;
        Value value;
    };

    template <class K>
    const Value* find(const K& key) const {
        auto [first, last] = rank_range(key);
        for (auto it = first; it != last; ++it) {
            if (it->key == key) {
                return &it->value;
            }
        }
        return nullptr;
    }
    template <class K>
    Value* find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).find(key));
    }

    template <class K>
    bool contains(const K& key) const {
        return find(key) != nullptr;
    }

    // Stores `value` under `key`, replacing a value stored there before.
    void insert_or_assign(Key key, Value value) {
        if (Value* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        if (entries_.empty()) {
            // Room for a few keys at once: the maps of a tree hold a handful.
            entries_.reserve(INITIAL_CAPACITY);
        }
        auto position = rank_range(key).second;
        entries_.insert(position, Entry{std::move(key), std::move(value)});
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

  private:
    static constexpr std::size_t INITIAL_CAPACITY = 4;

    template <class K>
    auto rank_range(const K& key) const {
        return std::equal_range(entries_.begin(), entries_.end(), key, KeyLess{});
    }
    template <class K>
    auto rank_range(const K& key) {
        return std::equal_range(entries_.begin(), entries_.end(), key, KeyLess{});
    }

    struct KeyLess {
        template <class K>
        bool operator()(const Entry& entry, const K& key) const {
            return Less{}(entry.key, key);
        }
        template <class K>
        bool operator()(const K& key, const Entry& entry) const {
            return Less{}(key, entry.key);
        }
    };

    std::vector<Entry> entries_;
};

}  // namespace verdane
