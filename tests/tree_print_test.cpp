// Tests of the text dump: the line prefix, the lines each node writes, and the
// depths of a recursive dump.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "fault.h"
#include "sample_tree.h"
#include "tree.h"
#include "tree_output.h"

namespace verdane {
namespace {

using testing::sample_building;
using testing::sample_category;
using testing::sample_construction;
using testing::sample_data_point;
using testing::sample_element;
using testing::sample_operation;
using testing::sample_operation_node;
using testing::sample_product;
using testing::sample_product_link;
using testing::sample_product_node;
using testing::sample_root;
using testing::sample_scenario;
using testing::sample_stage;
using testing::sample_stage_link;
using testing::sample_stage_node;
using testing::sample_super_category;
using testing::sample_utility;
using testing::sample_utility_node;

// Every node type offers both output operations.
static_assert(TreeNodeTrait<RootNode> && TreeNodeTrait<BuildingNode> &&
              TreeNodeTrait<OperationNode> && TreeNodeTrait<OperationUtilityNode> &&
              TreeNodeTrait<OperationDataPointNode> && TreeNodeTrait<OperationIndicatorGroupNode> &&
              TreeNodeTrait<AllElementsNode> && TreeNodeTrait<SuperCategoryNode> &&
              TreeNodeTrait<CategoryNode> && TreeNodeTrait<ElementNode> &&
              TreeNodeTrait<ConstructionNode> && TreeNodeTrait<ProductNode> &&
              TreeNodeTrait<StageNode>);

// Captures standard output for its lifetime; also ends the capture when the
// code under test faults.
class StdoutCapture {
  public:
    // Redirects standard output until GetCapturedStdout is called. googletest allows one stdout
    // capture at a time, so two of these objects must not be alive together; nested calls of
    // captured() would break this.
    StdoutCapture() { ::testing::internal::CaptureStdout(); }
    // Ends the capture only if take() has not done so. This matters when the printing code throws:
    // without it the redirection would outlast the test, and the next capture would abort the run.
    ~StdoutCapture() {
        if (!taken_) {
            ::testing::internal::GetCapturedStdout();
        }
    }
    // Ends the capture and returns the text written since construction. Call it at most once per
    // object, since the second call would find no active capture.
    std::string take() {
        taken_ = true;
        return ::testing::internal::GetCapturedStdout();
    }

  private:
    // True once take() has ended the capture, which tells the destructor to leave it alone.
    bool taken_ = false;
};

// Runs the callback under a capture and returns what it wrote. An exception from the callback
// passes through to the caller, after the destructor of the local capture has restored standard
// output.
std::string captured(const std::function<void()>& print) {
    StdoutCapture capture;
    print();
    return capture.take();
}

// Works for every type with a matching print(level, recursive). The lambda may hold references
// because captured() runs it before dump returns.
template <class Node>
std::string dump(const Node& node, int32_t level, bool recursive) {
    return captured([&] { node.print(level, recursive); });
}

// Builds one expected line of a recursive dump: the bracketed level, two blanks per level, the
// text and a line feed. Level 3 with "x" gives "[3]", six blanks, then "x". The level must not be
// negative, as the blank count would convert to a huge unsigned size and the string constructor
// would throw.
std::string prefixed(int level, const std::string& text) {
    return "[" + std::to_string(level) + "]" + std::string(2 * level, ' ') + text + "\n";
}

TEST(TreePrint, CommonPrintPrefixesRecursiveLines) {
    struct Case {
        int32_t level;
        bool recursive;
        const char* line;
        std::string expected;
    };
    // Blanks grow by two per level, so level 2 gives four and level 12 gives 24, whatever the
    // width of the number. Empty text still gets its prefix and line feed. With recursive false
    // the level has no effect, even when negative.
    const Case cases[] = {
        {0, true, "Root", "[0]Root\n"},
        {2, true, "x", "[2]    x\n"},
        {5, true, "x", "[5]" + std::string(10, ' ') + "x\n"},
        {12, true, "", "[12]" + std::string(24, ' ') + "\n"},
        {3, false, "x", "x\n"},
        {-4, false, "x", "x\n"},
        // Outside the contract: the number stays, the blanks count as none.
        {-2, true, "x", "[-2]x\n"},
        // Texts go out unescaped, line feeds included.
        {1, true, "a\nb \"c\"", "[1]  a\nb \"c\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(captured([&] { common_print(c.level, c.recursive, c.line); }), c.expected);
    }
}

TEST(TreePrint, RootLines) {
    EXPECT_EQ(dump(RootNode(), 0, true), "[0]Root\n");
    EXPECT_EQ(dump(RootNode(), 0, false), "Root\n");
    // The sample root has a building below it, so this also shows that children stay out of a
    // non-recursive dump.
    EXPECT_EQ(dump(sample_root(), 0, false), "Root\n");
}

// Without `recursive`, a node writes only its own lines, unprefixed, at any
// level, and visits no child.
TEST(TreePrint, NonRecursivePrintsOnlyOwnLines) {
    struct Case {
        const char* node;
        // Type-erased so that nodes of different types fit in one table; each lambda builds its
        // node anew on every call.
        std::function<void(int32_t)> print;
        std::string expected;
    };
    // The data point row prints sample_data_point(2) but expects the text of sample_data_point(0),
    // so it relies on both having the same datamodel text.
    const Case cases[] = {
        {"Building", [](int32_t l) { testing::sample_building_node().print(l, false); },
         sample_building().to_string() + "\n"},
        {"Operation", [](int32_t l) { sample_operation_node().print(l, false); },
         sample_operation().to_string() + "\n" + sample_scenario().to_string() + "\n"},
        {"OperationUtility", [](int32_t l) { sample_utility_node().print(l, false); },
         sample_utility().to_string() + "\n<Amount=\"10\">\n"},
        {"OperationDataPoint", [](int32_t l) { sample_data_point(2).print(l, false); },
         sample_data_point(0).datamodel.to_string() + "\n"},
        {"AllElements", [](int32_t l) { testing::sample_all_elements_node().print(l, false); },
         "AllElements\n"},
        {"Product", [](int32_t l) { sample_product_node().print(l, false); },
         sample_product().to_string() + "\n" + sample_product_link().to_string() + "\n"},
        {"Stage", [](int32_t l) { sample_stage_node().print(l, false); },
         sample_stage().to_string() + "\n" + sample_stage_link().to_string() + "\n"},
    };
    for (const Case& c : cases) {
        // One expected text serves all three levels, which proves that the level, even a negative
        // one, leaves no trace in the output.
        for (int32_t level : {0, 5, -7}) {
            SCOPED_TRACE(std::string(c.node) + " at " + std::to_string(level));
            EXPECT_EQ(captured([&] { c.print(level); }), c.expected);
        }
    }
}

// A node with two own lines, here the stage and its link, writes both at the same level: 2 gives
// four blanks on each.
TEST(TreePrint, StageAtLevelTwo) {
    EXPECT_EQ(dump(sample_stage_node(), 2, true), "[2]    " + sample_stage().to_string() +
                                                      "\n[2]    " +
                                                      sample_stage_link().to_string() + "\n");
}

// Starting at 5 rather than 0 shows that depths count from the level passed in: operation and
// scenario at 5, utility and amount at 6, data point at 7, its child at 8.
TEST(TreePrint, OperationAtLevelFiveWithItsSubtree) {
    const OperationDataPointNode data_point = sample_data_point(1);
    const std::string expected =
        prefixed(5, sample_operation().to_string()) + prefixed(5, sample_scenario().to_string()) +
        prefixed(6, sample_utility().to_string()) + prefixed(6, "<Amount=\"10\">") +
        prefixed(7, data_point.datamodel.to_string()) +
        prefixed(8, data_point.children.front().datamodel.to_string());
    EXPECT_EQ(dump(sample_operation_node(), 5, true), expected);

    // An empty child list leaves only the node's own lines.
    const OperationNode lone(sample_operation(), sample_scenario());
    EXPECT_EQ(dump(lone, 5, true), prefixed(5, sample_operation().to_string()) +
                                       prefixed(5, sample_scenario().to_string()));
}

// Negative zero must lose its sign, while negative infinity keeps it.
TEST(TreePrint, AmountLineUsesTheDisplayForm) {
    struct Case {
        double amount;
        const char* expected;
    };
    const Case cases[] = {
        {0, "<Amount=\"0\">"},
        {-0.0, "<Amount=\"0\">"},
        {std::nan(""), "<Amount=\"NaN\">"},
        {2.5, "<Amount=\"2.5\">"},
        {-std::numeric_limits<double>::infinity(), "<Amount=\"-inf\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const OperationUtilityNode utility(sample_utility(), c.amount);
        EXPECT_EQ(dump(utility, 0, false), sample_utility().to_string() + "\n" + c.expected + "\n");
    }
}

// The whole sample tree in pre-order, the operation branch before the
// element branch, each line at its depth below the root.
TEST(TreePrint, RecursiveDumpOfTheSampleTree) {
    // The argument 1 gives the data point a child, which front() below needs. Depth falls from 5
    // back to 2 at "AllElements", because that node is a sibling of the operation.
    const OperationDataPointNode data_point = sample_data_point(1);
    const std::string expected =
        prefixed(0, "Root") + prefixed(1, sample_building().to_string()) +
        prefixed(2, sample_operation().to_string()) + prefixed(2, sample_scenario().to_string()) +
        prefixed(3, sample_utility().to_string()) + prefixed(3, "<Amount=\"10\">") +
        prefixed(4, data_point.datamodel.to_string()) +
        prefixed(5, data_point.children.front().datamodel.to_string()) +
        prefixed(2, "AllElements") + prefixed(3, sample_super_category().to_string()) +
        prefixed(4, sample_category().to_string()) + prefixed(5, sample_element().to_string()) +
        prefixed(6, sample_construction().to_string()) + prefixed(7, sample_product().to_string()) +
        prefixed(7, sample_product_link().to_string()) + prefixed(8, sample_stage().to_string()) +
        prefixed(8, sample_stage_link().to_string());
    EXPECT_EQ(dump(sample_root(), 0, true), expected);
}

// A failed write to standard output is a fault; run in a child process so
// that the test's own standard output stays intact.
TEST(TreePrintDeathTest, FailedWriteIsAFault) {
    // The threadsafe style starts the test binary afresh for the child instead of only forking, so
    // this test body runs again there from the top.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 means the fault was caught, 1 that print returned normally, 2 that the
    // redirection failed. The last argument is matched against the child's standard error, so the
    // message must appear there as well.
    EXPECT_EXIT(
        {
            if (std::freopen("/dev/full", "w", stdout) == nullptr) {
                std::_Exit(2);
            }
            try {
                // Writes to /dev/full fail for lack of space, but buffering can delay the error
                // until a flush. The fault must therefore surface before print returns.
                RootNode().print(0, true);
            } catch (const Fault&) {
                // _Exit skips exit handlers and stream flushing, so nothing after the catch can
                // change the exit code.
                std::_Exit(0);
            }
            std::_Exit(1);
        },
        ::testing::ExitedWithCode(0), "failed printing to stdout");
}

}  // namespace
}  // namespace verdane
