// Parser: reading the input files into the record store, and its check.

#include "parser.h"

#include "fault.h"

namespace verdane {

void Parser::parse_file(const std::string&, bool) {
    fault("parse_file is not built yet");
}

std::optional<uint32_t> Parser::extract_database_id(std::string_view, const XmlAttributes&) {
    fault("extract_database_id is not built yet");
}

void Parser::handle_settings(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_settings is not built yet");
}

void Parser::handle_buildings(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_buildings is not built yet");
}

void Parser::handle_operation(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_operation is not built yet");
}

void Parser::handle_operation_utilities(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_operation_utilities is not built yet");
}

void Parser::handle_operation_scenarios(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_operation_scenarios is not built yet");
}

void Parser::handle_operation_data_points(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_operation_data_points is not built yet");
}

void Parser::handle_operation_indicator_groups(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_operation_indicator_groups is not built yet");
}

void Parser::handle_elements(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_elements is not built yet");
}

void Parser::handle_constructions(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_constructions is not built yet");
}

void Parser::handle_product_links(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_product_links is not built yet");
}

void Parser::handle_product(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_product is not built yet");
}

void Parser::handle_stage_links(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_stage_links is not built yet");
}

void Parser::handle_stages(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_stages is not built yet");
}

void Parser::handle_super_categories(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_super_categories is not built yet");
}

void Parser::handle_categories(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_categories is not built yet");
}

void Parser::handle_sources(std::string_view, const XmlAttributes&, std::optional<uint32_t>) {
    fault("handle_sources is not built yet");
}

void Parser::assert_store() const {
    fault("assert_store is not built yet");
}

const OperationUtility* Parser::get_electricity_utility() const {
    for (const auto& entry : operation_utilities) {
        const OperationUtility& utility = entry.value;
        if (utility.link.database_id == TAVRO_DB_ID && utility.is_electricity) {
            return &utility;
        }
    }
    return nullptr;
}

}  // namespace verdane
