// The calculation tree: the root, the interface every node offers, and the
// builder that turns the record store into the tree.

#include "tree.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "fault.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Building the tree and summing the results.

namespace {

// One join of the builder: the record type looked up, the field that names
// it and the kind of record holding that field. Only a miss reads it, to name
// what was looked up.
struct Join {
    std::string_view record;
    std::string_view field;
    std::string_view holder;
};

constexpr Join BUILDING_OPERATION{"Operation", "operation_id", "building"};
constexpr Join OPERATION_SCENARIO{"OperationScenario", "scenario_link", "operation"};
constexpr Join OPERATION_HEAT_SUPPLY{"OperationUtility", "heat_supply_utility_link", "operation"};
constexpr Join UTILITY_OPERATION{"Operation", "opr_link", "utility"};
constexpr Join ELEMENT_SOURCE{"Source", "source_id", "element"};
constexpr Join ELEMENT_CONSTRUCTION{"Construction", "construction_link", "element"};
constexpr Join CONSTRUCTION_SOURCE{"Source", "source_id", "construction"};
constexpr Join PRODUCT_LINK_PRODUCT{"Product", "product_link", "product link"};
constexpr Join PRODUCT_SOURCE{"Source", "source_id", "product"};
constexpr Join STAGE_LINK_STAGE{"Stage", "stage_link", "stage link"};
constexpr Join STAGE_SOURCE{"Source", "source_id", "stage"};
constexpr Join STAGE_CATEGORY{"Category", "category_id", "stage"};

// The record under `key`; a miss is a fault such as
// "no Operation 1:7 (operation_id of building 1:1)".
template <class Record>
const Record& lookup(const RecordMap<Record>& map, const Link& key, const Join& join,
                     const Link& holder) {
    const Record* found = map.find(key.combined_id);
    if (found == nullptr) {
        std::string message = "no ";
        message += join.record;
        message += ' ';
        key.fmt(message);
        message += " (";
        message += join.field;
        message += " of ";
        message += join.holder;
        message += ' ';
        holder.fmt(message);
        message += ')';
        fault(message);
    }
    return *found;
}

// The Link that a combined id stands for.
Link link_of(uint64_t combined_id) {
    return Link(static_cast<uint32_t>(combined_id & Link::LOWER_MASK),
                static_cast<uint32_t>(combined_id >> 32));
}

// Records grouped under the combined id of (their database id, the row id
// they refer to), each group in map order. Each filtered walk over a record
// map becomes one lookup, so that building the tree grows linearly with the
// store.
template <class Record>
using GroupIndex = std::unordered_map<uint64_t, std::vector<const Record*>>;

template <class Record, class KeyOf>
GroupIndex<Record> group_records(const RecordMap<Record>& map, KeyOf key_of) {
    GroupIndex<Record> index;
    for (const auto& entry : map) {
        index[key_of(entry.value).combined_id].push_back(&entry.value);
    }
    return index;
}

// The group under `key`, empty when no record refers to it.
template <class Record>
std::span<const Record* const> group_of(const GroupIndex<Record>& index, const Link& key) {
    auto found = index.find(key.combined_id);
    if (found == index.end()) {
        return {};
    }
    return found->second;
}

// Ascending by the node type's own order; children with equal keys keep the
// order in which they were added, which is map order.
template <class Node>
void sort_children(std::vector<Node>& children) {
    std::stable_sort(children.begin(), children.end(),
                     [](const Node& a, const Node& b) { return a.cmp(b) < 0; });
}

// An indicator group's key: its data point (database id, data point id) and
// the utility id it names.
struct IndicatorGroupKey {
    uint64_t data_point = 0;
    uint32_t utility_id = 0;
    bool operator==(const IndicatorGroupKey&) const = default;
};

struct IndicatorGroupKeyHash {
    std::size_t operator()(const IndicatorGroupKey& key) const {
        return std::hash<uint64_t>{}(
            key.data_point ^ (static_cast<uint64_t>(key.utility_id) * 0x9E3779B97F4A7C15ull));
    }
};

// The indexes of the operation side.
struct OperationIndex {
    // Data points by (database id, scenario id).
    GroupIndex<OperationDataPoint> data_points;
    // The first indicator group in map order per (database id, data point id,
    // utility id); later matches are never looked at.
    std::unordered_map<IndicatorGroupKey, const OperationIndicatorGroup*, IndicatorGroupKeyHash>
        first_groups;

    explicit OperationIndex(const Parser& data)
        : data_points(group_records(data.operation_data_points, [](const OperationDataPoint& dp) {
              return Link(dp.link.database_id, dp.scenario_id);
          })) {
        for (const auto& entry : data.operation_indicator_groups) {
            const OperationIndicatorGroup& group = entry.value;
            const IndicatorGroupKey key{
                Link(group.link.database_id, group.data_point_id).combined_id, group.utility_id};
            first_groups.try_emplace(key, &group);
        }
    }
};

// Attaches the utility's data points: those of the utility's own database
// whose scenario id is the row id of the operation's scenario link, each with
// its first indicator group, sorted by year.
void attach_data_points(OperationUtilityNode& parent_node, const Operation& opr,
                        const OperationIndex& index) {
    const OperationUtility& utility = parent_node.datamodel;
    const Link scenario_key(utility.link.database_id, opr.parsed_scenario_link.row_id);
    for (const OperationDataPoint* dp : group_of(index.data_points, scenario_key)) {
        OperationDataPointNode dp_node(dp->clone());
        const IndicatorGroupKey key{Link(dp->link.database_id, dp->id).combined_id, utility.id};
        auto group = index.first_groups.find(key);
        if (group == index.first_groups.end()) {
            fault("Missing indicator group for " + dp->to_string());
        }
        dp_node.add_child(OperationIndicatorGroupNode(group->second->clone()));
        parent_node.add_child(std::move(dp_node));
    }
    sort_children(parent_node.children);
}

// The operation branch of one building: its operation and scenario, the
// electricity utility first and the heat-supply utility second.
OperationNode build_operation_branch(const Parser& data, const Building& building,
                                     const OperationIndex& index) {
    const Link opr_link(building.link.database_id, building.operation_id);
    const Operation& opr = lookup(data.operations, opr_link, BUILDING_OPERATION, building.link);
    const OperationScenario& scenario =
        lookup(data.operation_scenarios, opr.parsed_scenario_link, OPERATION_SCENARIO, opr.link);
    OperationNode node(opr.clone(), scenario.clone());

    const OperationUtility* electricity = data.get_electricity_utility();
    if (electricity == nullptr) {
        fault("Could not find electricity utility");
    }
    OperationUtilityNode electricity_node(electricity->clone(), opr.electricity_consumption);
    const OperationUtility& heat_supply =
        lookup(data.operation_utilities, opr.parsed_heat_supply_utility_link, OPERATION_HEAT_SUPPLY,
               opr.link);
    OperationUtilityNode heat_supply_node(heat_supply.clone(), opr.heating_consumption);

    attach_data_points(electricity_node, opr, index);
    attach_data_points(heat_supply_node, opr, index);
    node.add_child(std::move(electricity_node));
    node.add_child(std::move(heat_supply_node));
    return node;
}

// An enabled element whose source and construction have been looked up.
struct ResolvedElement {
    const Element* element;
    const Source* source;
    const Construction* construction;
};

// Builds the element branch, which depends on no building: the reference
// database's super categories and categories, with every enabled element
// under the category that its construction names.
class ElementBranchBuilder {
  public:
    explicit ElementBranchBuilder(const Parser& data)
        : data_(data),
          categories_(group_records(data.categories,
                                    [](const Category& category) {
                                        return Link(category.link.database_id,
                                                    category.super_category_id.value_or(0));
                                    })),
          product_links_(group_records(data.product_links,
                                       [](const ProductLink& product_link) {
                                           return Link(product_link.link.database_id,
                                                       product_link.construction_id);
                                       })),
          stage_links_(group_records(data.stage_links, [](const StageLink& stage_link) {
              return Link(stage_link.link.database_id, stage_link.product_id);
          })) {
        for (const auto& entry : data.elements) {
            if (entry.value.enabled) {
                enabled_elements_.push_back(&entry.value);
            }
        }
    }

    AllElementsNode build() {
        AllElementsNode node;
        for (const auto& entry : data_.super_categories) {
            if (entry.value.link.database_id == data_.tavro_db_id) {
                node.add_child(build_super_category(entry.value));
            }
        }
        sort_children(node.children);
        return node;
    }

  private:
    SuperCategoryNode build_super_category(const SuperCategory& super_category) {
        SuperCategoryNode node(super_category.clone());
        // Grouped by (database id, super category id): the reference
        // database's categories that name this super category's id.
        const Link key(data_.tavro_db_id, super_category.id);
        for (const Category* category : group_of(categories_, key)) {
            if (!category->is_stage && category->super_category_id.has_value()) {
                node.add_child(build_category(*category));
            }
        }
        sort_children(node.children);
        return node;
    }

    CategoryNode build_category(const Category& category) {
        CategoryNode node(category.clone());
        if (!elements_resolved_) {
            resolve_elements(category, node);
        } else {
            auto found = elements_by_category_.find(category.id);
            if (found != elements_by_category_.end()) {
                for (const ResolvedElement& resolved : found->second) {
                    node.add_child(build_element(resolved));
                }
            }
        }
        sort_children(node.children);
        return node;
    }

    // The first qualifying category follows every enabled element's source
    // and construction, in map order, and builds its own elements on the way,
    // so the lookups (and which miss faults first) keep the order of a walk
    // over all elements per category. Later categories could only repeat
    // lookups that have succeeded; they take their elements from the groups.
    void resolve_elements(const Category& category, CategoryNode& node) {
        for (const Element* element : enabled_elements_) {
            const Source& source =
                lookup(data_.sources, Link(element->link.database_id, element->source_id),
                       ELEMENT_SOURCE, element->link);
            const Construction& construction =
                lookup(data_.constructions, element->parsed_construction_link, ELEMENT_CONSTRUCTION,
                       element->link);
            const ResolvedElement resolved{element, &source, &construction};
            elements_by_category_[construction.category_id].push_back(resolved);
            if (construction.category_id == category.id) {
                node.add_child(build_element(resolved));
            }
        }
        elements_resolved_ = true;
    }

    ElementNode build_element(const ResolvedElement& resolved) {
        const Construction& construction = *resolved.construction;
        const Source& source =
            lookup(data_.sources, Link(construction.link.database_id, construction.source_id),
                   CONSTRUCTION_SOURCE, construction.link);
        ConstructionNode construction_node(construction.clone(), source.clone());
        const std::span<const ProductLink* const> product_links =
            group_of(product_links_, Link(construction.link.database_id, construction.id));
        // Every link gives one child (or a fault): sized once, never moved.
        construction_node.children.reserve(product_links.size());
        for (const ProductLink* product_link : product_links) {
            construction_node.add_child(build_product(*product_link));
        }
        sort_children(construction_node.children);

        ElementNode node(resolved.element->clone(), resolved.source->clone());
        node.add_child(std::move(construction_node));
        return node;
    }

    ProductNode build_product(const ProductLink& product_link) {
        const Product& product = lookup(data_.products, product_link.parsed_product_link,
                                        PRODUCT_LINK_PRODUCT, product_link.link);
        const Source& source =
            lookup(data_.sources, Link(product.link.database_id, product.source_id), PRODUCT_SOURCE,
                   product.link);
        ProductNode node(product.clone(), product_link.clone(), source.clone());
        const std::span<const StageLink* const> stage_links =
            group_of(stage_links_, Link(product.link.database_id, product.id));
        node.children.reserve(stage_links.size());
        for (const StageLink* stage_link : stage_links) {
            node.add_child(build_stage(*stage_link));
        }
        sort_children(node.children);
        return node;
    }

    StageNode build_stage(const StageLink& stage_link) {
        const Stage& stage =
            lookup(data_.stages, stage_link.parsed_stage_link, STAGE_LINK_STAGE, stage_link.link);
        const Source& source = lookup(data_.sources, Link(stage.link.database_id, stage.source_id),
                                      STAGE_SOURCE, stage.link);
        // The stage's own database names its category; any category serves,
        // stage categories included.
        const Category& category =
            lookup(data_.categories, Link(stage.link.database_id, stage.category_id),
                   STAGE_CATEGORY, stage.link);
        return StageNode(stage.clone(), stage_link.clone(), source.clone(), category.clone());
    }

    const Parser& data_;
    // Categories by (database id, super category id); a category without a
    // super category sits under 0 and is passed over by its filter.
    GroupIndex<Category> categories_;
    // Product links by (database id, construction id).
    GroupIndex<ProductLink> product_links_;
    // Stage links by (database id, product id).
    GroupIndex<StageLink> stage_links_;
    // The enabled elements in map order.
    std::vector<const Element*> enabled_elements_;
    bool elements_resolved_ = false;
    // The resolved elements by their construction's category id, in map order.
    std::unordered_map<uint32_t, std::vector<ResolvedElement>> elements_by_category_;
};

}  // namespace

void RootNode::from_parser(Parser data) {
    const OperationIndex operation_index(data);
    // Built with the first building, copied into every other one and moved
    // into the last: no store without a building follows an element link.
    std::optional<AllElementsNode> element_branch;
    std::size_t remaining = data.buildings.size();
    for (const auto& entry : data.buildings) {
        const Building& building = entry.value;
        BuildingNode node(building.clone());
        OperationNode operation = build_operation_branch(data, building, operation_index);
        if (!element_branch.has_value()) {
            element_branch = ElementBranchBuilder(data).build();
        }
        --remaining;
        if (remaining == 0) {
            node.all_elements_child = std::move(*element_branch);
        } else {
            node.all_elements_child = *element_branch;
        }
        node.operation_child = std::move(operation);
        children.push_back(std::move(node));
    }
}

// Called on its own, it indexes the store for this one utility; from_parser
// shares one index among all utilities of all buildings.
void RootNode::handle_utility_branch(OperationUtilityNode& parent_node, const Parser& data,
                                     uint64_t opr_link) {
    const Operation& opr =
        lookup(data.operations, link_of(opr_link), UTILITY_OPERATION, parent_node.datamodel.link);
    attach_data_points(parent_node, opr, OperationIndex(data));
}

// Text dump and XML export.

void RootNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, std::string(NODE_NAME));
    children_print(children, level, recursive);
}

void RootNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME);
    children_to_xml(writer, children);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
