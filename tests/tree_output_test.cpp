// Tests of the child walks shared by the text dump and the XML export.

#include "tree_output.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace verdane {
namespace {

struct Probe {
    std::vector<int32_t>* levels;
    void print(int32_t level, bool recursive) const {
        EXPECT_TRUE(recursive);
        levels->push_back(level);
    }
};

TEST(TreeOutput, ChildrenPrintOneLevelDeeperOnlyWhenRecursive) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    std::vector<int32_t> levels;
    const std::vector<Probe> two{{&levels}, {&levels}};
    children_print(two, 3, false);
    EXPECT_TRUE(levels.empty());
    children_print(two, 3, true);
    children_print(two, -1, true);
    children_print(two, MAX - 1, true);
    EXPECT_EQ(levels, (std::vector<int32_t>{4, 4, 0, 0, MAX, MAX}));

    // A child level beyond the i32 range is a fault, never a wrapped number;
    // without children nothing is computed.
    EXPECT_THROW(children_print(two, MAX, true), Fault);
    EXPECT_NO_THROW(children_print(std::vector<Probe>{}, MAX, true));
}

}  // namespace
}  // namespace verdane
