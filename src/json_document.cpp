// The JSON result document: the compact JSON text of the whole calculated tree.

#include "json_document.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "indicators.h"
#include "json_writer.h"
#include "link.h"
#include "number_text.h"
#include "record_fields.h"
#include "small_map.h"
#include "tree_all_elements.h"
#include "tree_building.h"
#include "tree_category.h"
#include "tree_construction.h"
#include "tree_element.h"
#include "tree_operation.h"
#include "tree_operation_data_point.h"
#include "tree_operation_indicator_group.h"
#include "tree_operation_utility.h"
#include "tree_product.h"
#include "tree_result_indicator.h"
#include "tree_result_stage.h"
#include "tree_result_year.h"
#include "tree_results.h"
#include "tree_stage.h"
#include "tree_super_category.h"

namespace verdane {

namespace {

// One `write_value` per field type: every record, node and result type is an
// object whose keys are its field names in declaration order, each written by
// one `field` line (a record's by one row of its field table). All overloads
// are declared first so that the templates below (lists, optionals, maps) find
// every one of them.
void write_value(JsonWriter& w, std::string_view text);
void write_value(JsonWriter& w, uint32_t value);
void write_value(JsonWriter& w, int32_t value);
void write_value(JsonWriter& w, uint64_t value);
void write_value(JsonWriter& w, double value);
void write_value(JsonWriter& w, bool value);
void write_value(JsonWriter& w, const Link& link);
// Every record, by its field table.
template <FieldTableRecord Record>
void write_value(JsonWriter& w, const Record& record);
void write_value(JsonWriter& w, const TreeResults& results);
void write_value(JsonWriter& w, const TreeResultStage& result);
void write_value(JsonWriter& w, const ResultIndicators& indicators);
void write_value(JsonWriter& w, const ResultYears& years);
void write_value(JsonWriter& w, const RootNode& node);
void write_value(JsonWriter& w, const BuildingNode& node);
void write_value(JsonWriter& w, const OperationNode& node);
void write_value(JsonWriter& w, const OperationUtilityNode& node);
void write_value(JsonWriter& w, const OperationDataPointNode& node);
void write_value(JsonWriter& w, const OperationIndicatorGroupNode& node);
void write_value(JsonWriter& w, const AllElementsNode& node);
void write_value(JsonWriter& w, const SuperCategoryNode& node);
void write_value(JsonWriter& w, const CategoryNode& node);
void write_value(JsonWriter& w, const ElementNode& node);
void write_value(JsonWriter& w, const ConstructionNode& node);
void write_value(JsonWriter& w, const ProductNode& node);
void write_value(JsonWriter& w, const StageNode& node);

// Absent is null.
template <class T>
void write_value(JsonWriter& w, const std::optional<T>& value) {
    if (value) {
        write_value(w, *value);
    } else {
        w.null();
    }
}

// Lists (children, units) as arrays in list order.
template <class T>
void write_value(JsonWriter& w, const std::vector<T>& list) {
    w.begin_array();
    for (const T& item : list) {
        write_value(w, item);
    }
    w.end_array();
}

// Result maps as objects in their visiting order. Their keys are texts (stage
// and indicator codes) or u32 years, the only key types the writer takes.
template <class Key, class Value, class Less>
void write_value(JsonWriter& w, const SmallMap<Key, Value, Less>& map) {
    w.begin_object();
    for (const auto& entry : map) {
        w.key(entry.key);
        write_value(w, entry.value);
    }
    w.end_object();
}

// A field name is a literal: its length is known where the text is copied.
template <std::size_t N, class T>
void field(JsonWriter& w, const char (&name)[N], const T& value) {
    w.field_name(std::string_view(name, N - 1));
    write_value(w, value);
}

// A field whose name is a constant of the code (a row of a record's field
// table). Inlined where the name is given, so that its length is known there.
template <class T>
[[gnu::always_inline]] inline void named_field(JsonWriter& w, std::string_view name,
                                               const T& value) {
    w.field_name(name);
    write_value(w, value);
}

// Node types are the code's own constants: no escape scan.
[[gnu::always_inline]] inline void node_type_field(JsonWriter& w, std::string_view node_type) {
    w.field_name("node_type");
    w.plain_string(node_type);
}

void write_value(JsonWriter& w, std::string_view text) {
    w.string(text);
}
void write_value(JsonWriter& w, uint32_t value) {
    w.integer(value);
}
void write_value(JsonWriter& w, int32_t value) {
    w.integer(value);
}
void write_value(JsonWriter& w, uint64_t value) {
    w.integer(value);
}
void write_value(JsonWriter& w, double value) {
    w.number(value);
}
void write_value(JsonWriter& w, bool value) {
    w.boolean(value);
}

void write_value(JsonWriter& w, const Link& link) {
    w.begin_object();
    field(w, "database_id", link.database_id);
    field(w, "row_id", link.row_id);
    field(w, "combined_id", link.combined_id);
    w.end_object();
}

// Records: one key per row of the record's field table, in declaration order.

// Every row is inlined into the record's table, where its name is a literal.
class JsonFieldWriter {
  public:
    explicit JsonFieldWriter(JsonWriter& w) : w_(w) {}

    [[gnu::always_inline]] void own_link(std::string_view name, const Link& link) {
        named_field(w_, name, link);
    }
    [[gnu::always_inline]] void parsed_link(std::string_view name, const Link& link) {
        named_field(w_, name, link);
    }
    template <class Value>
    [[gnu::always_inline]] void field(std::string_view name, std::string_view, const Value& value,
                                      std::string_view = {}) {
        named_field(w_, name, value);
    }

  private:
    JsonWriter& w_;
};

template <FieldTableRecord Record>
void write_value(JsonWriter& w, const Record& record) {
    w.begin_object();
    JsonFieldWriter fields(w);
    Record::fields(record, fields);
    w.end_object();
}

// Results.

void write_value(JsonWriter& w, const TreeResults& results) {
    w.begin_object();
    node_type_field(w, results.node_type);
    field(w, "stages", results.stages);
    field(w, "weight", results.weight);
    field(w, "demo_weight", results.demo_weight);
    w.end_object();
}

void write_value(JsonWriter& w, const TreeResultStage& result) {
    w.begin_object();
    node_type_field(w, result.node_type);
    field(w, "stage", result.stage);
    field(w, "indicators", result.indicators);
    w.end_object();
}

// `listed` tells that the code is one of INDICATORS, which need no escape.
void write_indicator(JsonWriter& w, const TreeResultIndicator& result, bool listed) {
    if (listed) {
        w.field_name(result.indicator);
    } else {
        w.key(result.indicator);
    }
    w.begin_object();
    node_type_field(w, result.node_type);
    w.field_name("indicator");
    if (listed) {
        w.plain_string(result.indicator);
    } else {
        w.string(result.indicator);
    }
    field(w, "years", result.years);
    w.end_object();
}

void write_value(JsonWriter& w, const ResultIndicators& indicators) {
    w.begin_object();
    // The INDICATORS codes come first and need no escape.
    const std::size_t listed = indicators.listed_count();
    std::size_t index = 0;
    for (const auto& entry : indicators) {
        write_indicator(w, entry.value, index++ < listed);
    }
    w.end_object();
}

// The constant texts of one year entry, around its two year decimals and its
// value: "YEAR":{"node_type":"ResultYear","year":YEAR,"value":VALUE}
constexpr std::string_view YEAR_AFTER_KEY = R"(":{"node_type":"ResultYear","year":)";
constexpr std::string_view YEAR_BEFORE_VALUE = R"(,"value":)";
static_assert(YEAR_AFTER_KEY.find(TreeResultYear::NODE_NAME) != std::string_view::npos);
// The most one year entry can take.
constexpr std::size_t YEAR_ENTRY_ROOM =
    4 + 2 * MAX_INTEGER_TEXT + YEAR_AFTER_KEY.size() + YEAR_BEFORE_VALUE.size() + MAX_F64_TEXT;

// The decimal of a year: four digits directly for the calendar years (and
// FINAL_YEAR), the general way for any other.
char* write_year(char* out, uint32_t year) {
    if (year < 1000 || year > 9999) {
        return write_decimal(out, uint64_t{year});
    }
    out[0] = static_cast<char>('0' + year / 1000);
    out[1] = static_cast<char>('0' + year / 100 % 10);
    out[2] = static_cast<char>('0' + year / 10 % 10);
    out[3] = static_cast<char>('0' + year % 10);
    return out + 4;
}

// The years of one indicator are most of a document: they are written here in
// one pass, the same text that write_value of each TreeResultYear would give.
void write_value(JsonWriter& w, const ResultYears& years) {
    w.begin_object();
    TextBuffer& out = w.raw();
    const char* separator = "";
    for (const TreeResultYear& entry : years.entries()) {
        out.reserve_more(YEAR_ENTRY_ROOM);
        char* cursor = out.cursor();
        cursor = copy_text(cursor, separator);
        separator = ",";
        // The year's digits are moved as one block of MAX_INTEGER_TEXT bytes
        // (the entry's room allows it) and counted by their length.
        char digits[MAX_INTEGER_TEXT] = {};
        const auto year_length = static_cast<std::size_t>(write_year(digits, entry.year) - digits);
        *cursor++ = '"';
        std::memcpy(cursor, digits, sizeof digits);
        cursor += year_length;
        cursor = copy_text(cursor, YEAR_AFTER_KEY);
        std::memcpy(cursor, digits, sizeof digits);
        cursor += year_length;
        cursor = copy_text(cursor, YEAR_BEFORE_VALUE);
        cursor = w.write_number(cursor, entry.value);
        *cursor++ = '}';
        out.set_end(cursor);
    }
    w.end_object();
}

// Nodes: depth first, parent before children, children in list order.

void write_value(JsonWriter& w, const RootNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    w.end_object();
}

void write_value(JsonWriter& w, const BuildingNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "operation_child", node.operation_child);
    field(w, "all_elements_child", node.all_elements_child);
    field(w, "datamodel", node.datamodel);
    field(w, "results", node.results);
    w.end_object();
}

void write_value(JsonWriter& w, const OperationNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "datamodel", node.datamodel);
    field(w, "scenario_model", node.scenario_model);
    field(w, "results", node.results);
    w.end_object();
}

void write_value(JsonWriter& w, const OperationUtilityNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "datamodel", node.datamodel);
    field(w, "amount", node.amount);
    field(w, "results", node.results);
    field(w, "calc_usage_multiplier", node.calc_usage_multiplier);
    w.end_object();
}

void write_value(JsonWriter& w, const OperationDataPointNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "datamodel", node.datamodel);
    w.end_object();
}

void write_value(JsonWriter& w, const OperationIndicatorGroupNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "datamodel", node.datamodel);
    w.end_object();
}

void write_value(JsonWriter& w, const AllElementsNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "results", node.results);
    w.end_object();
}

// SuperCategoryNode and CategoryNode declare the same fields.
template <class Node>
void write_grouping_node(JsonWriter& w, const Node& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "datamodel", node.datamodel);
    field(w, "results", node.results);
    w.end_object();
}

void write_value(JsonWriter& w, const SuperCategoryNode& node) {
    write_grouping_node(w, node);
}
void write_value(JsonWriter& w, const CategoryNode& node) {
    write_grouping_node(w, node);
}

// ElementNode and ConstructionNode declare the same fields.
template <class Node>
void write_sourced_node(JsonWriter& w, const Node& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "datamodel", node.datamodel);
    field(w, "source", node.source);
    field(w, "results", node.results);
    w.end_object();
}

void write_value(JsonWriter& w, const ElementNode& node) {
    write_sourced_node(w, node);
}
void write_value(JsonWriter& w, const ConstructionNode& node) {
    write_sourced_node(w, node);
}

void write_value(JsonWriter& w, const ProductNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "children", node.children);
    field(w, "datamodel", node.datamodel);
    field(w, "linkmodel", node.linkmodel);
    field(w, "source", node.source);
    field(w, "results", node.results);
    field(w, "calc_stage_amount", node.calc_stage_amount);
    field(w, "calc_stage_amount_unit", node.calc_stage_amount_unit);
    field(w, "calc_indicator_amount_a1_3", node.calc_indicator_amount_a1_3);
    field(w, "calc_weight", node.calc_weight);
    field(w, "calc_replacements", node.calc_replacements);
    field(w, "calc_demo_weight", node.calc_demo_weight);
    w.end_object();
}

void write_value(JsonWriter& w, const StageNode& node) {
    w.begin_object();
    node_type_field(w, node.node_type);
    field(w, "datamodel", node.datamodel);
    field(w, "linkmodel", node.linkmodel);
    field(w, "source", node.source);
    field(w, "category", node.category);
    field(w, "results", node.results);
    field(w, "calc_replacements", node.calc_replacements);
    w.end_object();
}

// Room for a small project's document; the text grows past it as needed.
constexpr std::size_t INITIAL_CAPACITY = std::size_t{1} << 16;

}  // namespace

TextBuffer encode_json_buffer(const RootNode& root) {
    JsonWriter writer(INITIAL_CAPACITY);
    write_value(writer, root);
    return std::move(writer).take();
}

std::string encode_json_document(const RootNode& root) {
    return std::string(encode_json_buffer(root).view());
}

}  // namespace verdane
