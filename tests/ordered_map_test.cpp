// Tests of the insertion-ordered map behind every record map of the store.

#include "ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

std::vector<int> keys_of(const InsertionOrderedMap<int, std::string>& map) {
    std::vector<int> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.key);
    }
    return keys;
}

TEST(InsertionOrderedMap, VisitsInFirstInsertionOrderAndReplacesInPlace) {
    InsertionOrderedMap<int, std::string> map;
    map.insert_or_assign(30, "a");
    map.insert_or_assign(10, "b");
    map.insert_or_assign(20, "c");
    map.insert_or_assign(30, "d");  // replaces, keeps the first place

    EXPECT_EQ(keys_of(map), (std::vector<int>{30, 10, 20}));
    ASSERT_NE(map.find(30), nullptr);
    EXPECT_EQ(*map.find(30), "d");
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.find(40), nullptr);
    EXPECT_FALSE(map.contains(40));
    EXPECT_TRUE(map.contains(10));
}

}  // namespace
}  // namespace verdane
