// Benchmark of building the tree: synthetic stores of N elements, each with one
// construction, two products and three stages per product, under the
// categories of a reference database. The time per element must stay flat as
// N grows.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "parser.h"
#include "store_fixture.h"
#include "tree.h"

namespace verdane {
namespace {

constexpr uint32_t PROJECT = 1;
constexpr uint32_t SUPER_CATEGORIES = 4;
constexpr uint32_t CATEGORIES = 40;
constexpr uint32_t FIRST_CATEGORY = 100;
constexpr uint32_t STAGE_CATEGORY = 500;
constexpr uint32_t YEARS = 10;
// The stage texts of each product's stage links, in link order.
constexpr std::array<const char*, 3> STAGE_TEXTS = {"d", "a1_3", "c3"};

using testing::put;
using testing::record;

// One building with its operation, scenario and two utilities with YEARS data
// points each.
void add_operation_side(Parser& data) {
    Building building = record<Building>(PROJECT, 1);
    building.operation_id = 1;
    put(data.buildings, building);
    Operation operation = record<Operation>(PROJECT, 1);
    operation.parsed_scenario_link = Link(PROJECT, 1);
    operation.parsed_heat_supply_utility_link = Link(PROJECT, 2);
    put(data.operations, operation);
    put(data.operation_scenarios, record<OperationScenario>(PROJECT, 1));

    OperationUtility electricity = record<OperationUtility>(TAVRO_DB_ID, 1);
    electricity.is_electricity = true;
    put(data.operation_utilities, electricity);
    put(data.operation_utilities, record<OperationUtility>(PROJECT, 2));
    for (const auto& [database_id, utility_id] : {std::pair{TAVRO_DB_ID, 1u}, {PROJECT, 2u}}) {
        for (uint32_t year = 0; year < YEARS; ++year) {
            OperationDataPoint dp = record<OperationDataPoint>(database_id, year + 1);
            dp.scenario_id = 1;
            dp.year = 2050 - 3 * year;
            put(data.operation_data_points, dp);
            OperationIndicatorGroup group = record<OperationIndicatorGroup>(database_id, year + 1);
            group.data_point_id = dp.id;
            group.utility_id = utility_id;
            put(data.operation_indicator_groups, group);
        }
    }
}

// The reference database's super categories and categories, and the stage
// category of the stages.
void add_categories(Parser& data) {
    for (uint32_t i = 0; i < SUPER_CATEGORIES; ++i) {
        SuperCategory super_category = record<SuperCategory>(TAVRO_DB_ID, i + 1);
        super_category.order = static_cast<int32_t>(SUPER_CATEGORIES - i);
        put(data.super_categories, super_category);
    }
    for (uint32_t i = 0; i < CATEGORIES; ++i) {
        Category category = record<Category>(TAVRO_DB_ID, FIRST_CATEGORY + i);
        category.super_category_id = 1 + i % SUPER_CATEGORIES;
        category.order = static_cast<int32_t>((i * 17) % CATEGORIES);
        put(data.categories, category);
    }
    Category stage_category = record<Category>(TAVRO_DB_ID, STAGE_CATEGORY);
    stage_category.is_stage = true;
    put(data.categories, stage_category);
}

// Element i (from 0) has construction i + 1, products 2i + 1 and 2i + 2, and
// each product p the reference stages 3p - 2 to 3p, linked out of order.
void add_element(Parser& data, uint32_t i) {
    Element element = record<Element>(PROJECT, i + 1);
    element.enabled = true;
    element.source_id = 1;
    element.order = static_cast<int32_t>((i * 7919u) % 1000u);
    element.parsed_construction_link = Link(PROJECT, i + 1);
    put(data.elements, element);
    Construction construction = record<Construction>(PROJECT, i + 1);
    construction.category_id = FIRST_CATEGORY + i % CATEGORIES;
    construction.source_id = 1;
    put(data.constructions, construction);
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t product_id = 2 * i + k + 1;
        ProductLink product_link = record<ProductLink>(PROJECT, product_id);
        product_link.construction_id = construction.id;
        product_link.parsed_product_link = Link(PROJECT, product_id);
        product_link.order = 2 - k;
        put(data.product_links, product_link);
        Product product = record<Product>(PROJECT, product_id);
        product.source_id = 1;
        put(data.products, product);
        for (uint32_t s = 0; s < STAGE_TEXTS.size(); ++s) {
            const uint32_t stage_id = 3 * product_id - 2 + s;
            StageLink stage_link = record<StageLink>(PROJECT, stage_id);
            stage_link.product_id = product_id;
            stage_link.parsed_stage_link = Link(TAVRO_DB_ID, stage_id);
            stage_link.stage = STAGE_TEXTS[s];
            put(data.stage_links, stage_link);
            Stage stage = record<Stage>(TAVRO_DB_ID, stage_id);
            stage.category_id = STAGE_CATEGORY;
            stage.source_id = 1;
            put(data.stages, stage);
        }
    }
}

Parser synthetic_store(uint32_t elements) {
    Parser data;
    data.primary_db_id = PROJECT;
    put(data.sources, record<Source>(PROJECT, 1));
    put(data.sources, record<Source>(TAVRO_DB_ID, 1));
    add_operation_side(data);
    add_categories(data);
    for (uint32_t i = 0; i < elements; ++i) {
        add_element(data, i);
    }
    return data;
}

// Times from_parser alone: the copy of the store it consumes and the release
// of the finished tree stay outside the measurement.
void BM_TreeBuild(benchmark::State& state) {
    const auto elements = static_cast<uint32_t>(state.range(0));
    const Parser store = synthetic_store(elements);
    for (auto _ : state) {
        state.PauseTiming();
        Parser data = store;
        auto root = std::make_unique<RootNode>();
        state.ResumeTiming();
        root->from_parser(std::move(data));
        state.PauseTiming();
        benchmark::DoNotOptimize(root->children.data());
        root.reset();
        state.ResumeTiming();
    }
    state.counters["per_element"] = benchmark::Counter(
        elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TreeBuild)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdane
