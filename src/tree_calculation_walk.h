#pragma once
// The walks over a node's children that the calculation and the hierarchy
// sums of the element branch share.

#include <optional>
#include <vector>

#include "shared_error.h"
#include "tree_results.h"

namespace verdane {

// Calculates every child in list order, handing each the same `inputs`; the
// first error ends the walk and is returned.
template <class Child, class... Inputs>
ErrorResult calculate_children(std::vector<Child>& children, const Inputs&... inputs) {
    for (Child& child : children) {
        if (ErrorResult error = child.calculate(inputs...)) {
            return error;
        }
    }
    return std::nullopt;
}

// Each child sums its own subtree before its results are added into
// `results`, in list order. Adding results always succeeds.
template <class Child>
void sum_children(std::vector<Child>& children, TreeResults& results) {
    for (Child& child : children) {
        child.calculate_hierarchy_sums();
        results.add_other_results(child.results);
    }
}

}  // namespace verdane
