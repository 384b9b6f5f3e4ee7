#pragma once
// Parser: the record store of one calculation and the reader that fills it
// from the project file and the library files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "attribute.h"
#include "datamodel_building.h"
#include "datamodel_category.h"
#include "datamodel_construction.h"
#include "datamodel_element.h"
#include "datamodel_operation.h"
#include "datamodel_operation_data_point.h"
#include "datamodel_operation_indicator_group.h"
#include "datamodel_operation_scenario.h"
#include "datamodel_operation_utility.h"
#include "datamodel_product.h"
#include "datamodel_product_link.h"
#include "datamodel_setting.h"
#include "datamodel_source.h"
#include "datamodel_stage.h"
#include "datamodel_stage_link.h"
#include "datamodel_super_category.h"
#include "ordered_map.h"

namespace verdane {

// The database id of the generic reference database TAVRO.
inline constexpr uint32_t TAVRO_DB_ID = 3735928559u;

// Every record map is keyed by the record's `link.combined_id` and visited in
// insertion order.
template <class Record>
using RecordMap = InsertionOrderedMap<uint64_t, Record>;

struct Parser {
    uint32_t primary_db_id = 0;
    uint32_t tavro_db_id = TAVRO_DB_ID;
    RecordMap<Setting> settings;
    RecordMap<Building> buildings;
    RecordMap<Operation> operations;
    RecordMap<OperationUtility> operation_utilities;
    RecordMap<OperationScenario> operation_scenarios;
    RecordMap<OperationDataPoint> operation_data_points;
    RecordMap<OperationIndicatorGroup> operation_indicator_groups;
    RecordMap<Element> elements;
    RecordMap<Construction> constructions;
    RecordMap<ProductLink> product_links;
    RecordMap<Product> products;
    RecordMap<StageLink> stage_links;
    RecordMap<Stage> stages;
    RecordMap<SuperCategory> super_categories;
    RecordMap<Category> categories;
    RecordMap<Source> sources;

    // Reads one XML file into the store. `primary_db` is set for the project
    // file, whose final database id becomes `primary_db_id`. Faults on a file
    // that cannot be opened and on every bad row; a malformed document is
    // logged and ends the reading of that file only.
    void parse_file(const std::string& filepath, bool primary_db);

    // The database id that a "Database" element sets (its first
    // "PrimaryDatabaseUID"), or none.
    std::optional<uint32_t> extract_database_id(std::string_view name,
                                                const XmlAttributes& attributes);

    // The reading operations of the sixteen tables: each reads one row with the
    // database id in force (a fault when none is) and stores its record.
    void handle_settings(std::string_view name, const XmlAttributes& attributes,
                         std::optional<uint32_t> dbid);
    void handle_buildings(std::string_view name, const XmlAttributes& attributes,
                          std::optional<uint32_t> dbid);
    void handle_operation(std::string_view name, const XmlAttributes& attributes,
                          std::optional<uint32_t> dbid);
    void handle_operation_utilities(std::string_view name, const XmlAttributes& attributes,
                                    std::optional<uint32_t> dbid);
    void handle_operation_scenarios(std::string_view name, const XmlAttributes& attributes,
                                    std::optional<uint32_t> dbid);
    void handle_operation_data_points(std::string_view name, const XmlAttributes& attributes,
                                      std::optional<uint32_t> dbid);
    void handle_operation_indicator_groups(std::string_view name, const XmlAttributes& attributes,
                                           std::optional<uint32_t> dbid);
    void handle_elements(std::string_view name, const XmlAttributes& attributes,
                         std::optional<uint32_t> dbid);
    void handle_constructions(std::string_view name, const XmlAttributes& attributes,
                              std::optional<uint32_t> dbid);
    void handle_product_links(std::string_view name, const XmlAttributes& attributes,
                              std::optional<uint32_t> dbid);
    void handle_product(std::string_view name, const XmlAttributes& attributes,
                        std::optional<uint32_t> dbid);
    void handle_stage_links(std::string_view name, const XmlAttributes& attributes,
                            std::optional<uint32_t> dbid);
    void handle_stages(std::string_view name, const XmlAttributes& attributes,
                       std::optional<uint32_t> dbid);
    void handle_super_categories(std::string_view name, const XmlAttributes& attributes,
                                 std::optional<uint32_t> dbid);
    void handle_categories(std::string_view name, const XmlAttributes& attributes,
                           std::optional<uint32_t> dbid);
    void handle_sources(std::string_view name, const XmlAttributes& attributes,
                        std::optional<uint32_t> dbid);

    // The store check: some "UID" setting holds TAVRO_DB_ID ("Missing TAVRO"),
    // and the primary database id is not 0 ("Missing primary_db_id").
    // (`assert` itself is the C library's macro.)
    void assert_store() const;

    // The first utility of the reference database flagged as electricity, in
    // map order; nullptr when there is none.
    const OperationUtility* get_electricity_utility() const;
};

}  // namespace verdane
