// Parser: reading the input files into the record store, and its check.

#include "parser.h"

#include <array>
#include <utility>

#include "fault.h"
#include "log.h"
#include "number_text.h"
#include "xml_reader.h"

namespace verdane {
namespace {

constexpr std::string_view LOG_TARGET = "verdane::parser";

using RowHandler = void (Parser::*)(std::string_view, const XmlAttributes&,
                                    std::optional<uint32_t>);

struct Table {
    std::string_view element;
    RowHandler handler;
};

// The sixteen table elements, in the order of the store's maps.
constexpr std::array<Table, 16> TABLES{{
    {"Settings", &Parser::handle_settings},
    {"Buildings", &Parser::handle_buildings},
    {"Operations", &Parser::handle_operation},
    {"OperationUtilities", &Parser::handle_operation_utilities},
    {"OperationScenarios", &Parser::handle_operation_scenarios},
    {"OperationDataPoints", &Parser::handle_operation_data_points},
    {"OperationIndicatorGroups", &Parser::handle_operation_indicator_groups},
    {"Elements", &Parser::handle_elements},
    {"Constructions", &Parser::handle_constructions},
    {"ProductLinks", &Parser::handle_product_links},
    {"Products", &Parser::handle_product},
    {"StageLinks", &Parser::handle_stage_links},
    {"Stages", &Parser::handle_stages},
    {"SuperCategories", &Parser::handle_super_categories},
    {"Categories", &Parser::handle_categories},
    {"Sources", &Parser::handle_sources},
}};

// Reading one row of any table: the database id must be in force before
// anything of the row is looked at, and nothing reaches the store unless the
// record was read whole. The last row under a combined id wins; the first one
// fixed its place in the visiting order.
template <class Record>
void read_row(RecordMap<Record>& map, std::string_view name, const XmlAttributes& attributes,
              std::optional<uint32_t> dbid) {
    if (!dbid) {
        std::string message = "a \"";
        message += Record::TABLE;
        message +=
            "\" row stands where no database id is in force (no \"Database\" element with a "
            "\"PrimaryDatabaseUID\" before it)";
        fault(message);
    }
    Record record;
    if (record.from_xml(name, attributes, *dbid)) {
        const uint64_t key = record.link.combined_id;
        map.insert_or_assign(key, std::move(record));
    }
}

// The qualified name of a start tag as the skip warning shows it:
// {uri}prefix:local, each part only when present.
std::string qualified_name(const XmlStartTag& tag) {
    std::string name;
    if (!tag.namespace_uri.empty()) {
        name += '{';
        name += tag.namespace_uri;
        name += '}';
    }
    if (!tag.prefix.empty()) {
        name += tag.prefix;
        name += ':';
    }
    name += tag.local_name;
    return name;
}

// One reading of one file: the database id in force starts absent and follows
// the "Database" elements; every table start tag, at any depth, is a row.
class FileReading : public XmlVisitor {
  public:
    explicit FileReading(Parser& parser) : parser_(parser) {}

    const std::optional<uint32_t>& dbid() const { return dbid_; }

    void start_element(const XmlStartTag& tag) override {
        if (tag.local_name == "Database") {
            dbid_ = parser_.extract_database_id(tag.local_name, tag.attributes);
            return;
        }
        for (const Table& table : TABLES) {
            if (tag.local_name == table.element) {
                (parser_.*table.handler)(tag.local_name, tag.attributes, dbid_);
                return;
            }
        }
        log_lazy(LogLevel::Warning, LOG_TARGET,
                 [&] { return "Skipping Xml element: " + qualified_name(tag); });
    }

    void end_document() override {}

    // A malformed document ends this file only; the rows read so far stay.
    void error(std::string_view text) override {
        log_lazy(LogLevel::Error, LOG_TARGET, [&] { return "Error: " + std::string(text); });
    }

  private:
    Parser& parser_;
    std::optional<uint32_t> dbid_;
};

}  // namespace

void Parser::parse_file(const std::string& filepath, bool primary_db) {
    log_lazy(LogLevel::Info, LOG_TARGET, [&] { return "File: " + filepath; });
    FileReading reading(*this);
    read_xml_file(filepath, reading);
    // Also after a reader error: the project's database id is the one in force
    // where its reading ended.
    if (primary_db) {
        if (!reading.dbid()) {
            fault("the project file " + filepath +
                  " ends without a database id in force (no \"Database\" element with a "
                  "\"PrimaryDatabaseUID\")");
        }
        primary_db_id = *reading.dbid();
    }
}

std::optional<uint32_t> Parser::extract_database_id(std::string_view name,
                                                    const XmlAttributes& attributes) {
    for (const XmlAttribute& attribute : attributes) {
        if (attribute.local_name == "PrimaryDatabaseUID") {
            // Attributes after it are not looked at.
            return attribute_u32(attribute, name);
        }
        skip_to_log(LogLevel::Debug, LOG_TARGET, attribute);
    }
    return std::nullopt;
}

void Parser::handle_settings(std::string_view name, const XmlAttributes& attributes,
                             std::optional<uint32_t> dbid) {
    read_row(settings, name, attributes, dbid);
}

void Parser::handle_buildings(std::string_view name, const XmlAttributes& attributes,
                              std::optional<uint32_t> dbid) {
    read_row(buildings, name, attributes, dbid);
}

void Parser::handle_operation(std::string_view name, const XmlAttributes& attributes,
                              std::optional<uint32_t> dbid) {
    read_row(operations, name, attributes, dbid);
}

void Parser::handle_operation_utilities(std::string_view name, const XmlAttributes& attributes,
                                        std::optional<uint32_t> dbid) {
    read_row(operation_utilities, name, attributes, dbid);
}

void Parser::handle_operation_scenarios(std::string_view name, const XmlAttributes& attributes,
                                        std::optional<uint32_t> dbid) {
    read_row(operation_scenarios, name, attributes, dbid);
}

void Parser::handle_operation_data_points(std::string_view name, const XmlAttributes& attributes,
                                          std::optional<uint32_t> dbid) {
    read_row(operation_data_points, name, attributes, dbid);
}

void Parser::handle_operation_indicator_groups(std::string_view name,
                                               const XmlAttributes& attributes,
                                               std::optional<uint32_t> dbid) {
    read_row(operation_indicator_groups, name, attributes, dbid);
}

void Parser::handle_elements(std::string_view name, const XmlAttributes& attributes,
                             std::optional<uint32_t> dbid) {
    read_row(elements, name, attributes, dbid);
}

void Parser::handle_constructions(std::string_view name, const XmlAttributes& attributes,
                                  std::optional<uint32_t> dbid) {
    read_row(constructions, name, attributes, dbid);
}

void Parser::handle_product_links(std::string_view name, const XmlAttributes& attributes,
                                  std::optional<uint32_t> dbid) {
    read_row(product_links, name, attributes, dbid);
}

void Parser::handle_product(std::string_view name, const XmlAttributes& attributes,
                            std::optional<uint32_t> dbid) {
    read_row(products, name, attributes, dbid);
}

void Parser::handle_stage_links(std::string_view name, const XmlAttributes& attributes,
                                std::optional<uint32_t> dbid) {
    read_row(stage_links, name, attributes, dbid);
}

void Parser::handle_stages(std::string_view name, const XmlAttributes& attributes,
                           std::optional<uint32_t> dbid) {
    read_row(stages, name, attributes, dbid);
}

void Parser::handle_super_categories(std::string_view name, const XmlAttributes& attributes,
                                     std::optional<uint32_t> dbid) {
    read_row(super_categories, name, attributes, dbid);
}

void Parser::handle_categories(std::string_view name, const XmlAttributes& attributes,
                               std::optional<uint32_t> dbid) {
    read_row(categories, name, attributes, dbid);
}

void Parser::handle_sources(std::string_view name, const XmlAttributes& attributes,
                            std::optional<uint32_t> dbid) {
    read_row(sources, name, attributes, dbid);
}

void Parser::assert_store() const {
    // Every "UID" setting is converted, also after a match: a bad one is a
    // fault wherever it stands and whatever database it comes from.
    bool has_tavro = false;
    for (const auto& entry : settings) {
        const Setting& setting = entry.value;
        if (setting.name != "UID") {
            continue;
        }
        const std::optional<uint32_t> uid = parse_u32(setting.value);
        if (!uid) {
            fault("the \"UID\" setting " + setting.link.to_string() + " holds \"" + setting.value +
                  "\", which is not a u32");
        }
        has_tavro = has_tavro || *uid == TAVRO_DB_ID;
    }
    if (!has_tavro) {
        fault("Missing TAVRO");
    }
    if (primary_db_id == 0) {
        fault("Missing primary_db_id");
    }
}

const OperationUtility* Parser::get_electricity_utility() const {
    fault("get_electricity_utility is not built yet");
}

}  // namespace verdane
