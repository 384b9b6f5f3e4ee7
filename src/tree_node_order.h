#pragma once
// The order of a node among its siblings, by which the builder sorts them,
// and a node's identity, which is its record's.

#include <compare>
#include <optional>

namespace verdane {

// Gives `Node` its order and its identity from two parts of it:
// `order_key()`, the key its siblings are sorted by, and `datamodel.link`,
// the record it stands for. The two are independent on purpose: two nodes
// with equal keys are ordered equal by `cmp` but are `eq` only when they
// stand for the same record, and one record under two keys is `eq` but not
// ordered equal. Every key is totally ordered, so `partial_cmp` always holds
// a value.
template <class Node>
struct NodeOrder {
    std::strong_ordering cmp(const Node& other) const {
        return self().order_key() <=> other.order_key();
    }
    std::optional<std::strong_ordering> partial_cmp(const Node& other) const { return cmp(other); }
    bool eq(const Node& other) const {
        return self().datamodel.link.combined_id == other.datamodel.link.combined_id;
    }
    friend bool operator==(const Node& a, const Node& b) { return a.eq(b); }
    friend std::strong_ordering operator<=>(const Node& a, const Node& b) { return a.cmp(b); }

  private:
    const Node& self() const { return static_cast<const Node&>(*this); }
};

}  // namespace verdane
