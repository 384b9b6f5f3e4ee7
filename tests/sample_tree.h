#pragma once
// A small calculation tree built by hand, one node of every type, which the
// tests of the XML export and of the text dump share.

#include <cmath>
#include <cstdint>

#include "link.h"
#include "tree.h"

namespace verdane::testing {

// Every record of the sample lives in database 1, so `Link(1, row)` has the
// combined id row * 2^32 + 1. Within a record, fields of one type hold
// distinct values, so that an attribute written from the wrong field shows.
inline Building sample_building() {
    Building b;
    b.link = Link(1, 2);
    b.id = 2;
    b.operation_id = 4;
    b.source_id = 1;
    b.name = "Hall & <Co> \"A\"";
    b.address = "Main St 1";
    b.owner = "City";
    b.typefield = "office";
    b.floor_area = 120;
    b.gross_area = 0.5;
    b.building_lifespan = 50;
    b.initial_year = 2020;
    b.calculation_timespan = 40;
    b.description = "Two floors";
    b.report_purpose = "Permit";
    b.report_building_elements = "Walls only";
    return b;
}

inline Operation sample_operation() {
    Operation o;
    o.link = Link(1, 4);
    o.id = 4;
    o.electricity_consumption = 10;
    o.heating_consumption = -0.0;
    o.heat_supply_utility_link = "0:6";
    o.scenario_link = "0:8";
    o.parsed_heat_supply_utility_link = Link(1, 6);
    o.parsed_scenario_link = Link(1, 8);
    return o;
}

inline OperationScenario sample_scenario() {
    OperationScenario s;
    s.link = Link(1, 8);
    s.id = 8;
    s.name = "Base";
    return s;
}

inline OperationUtility sample_utility() {
    OperationUtility u;
    u.link = Link(1, 5);
    u.id = 5;
    u.name = "Power";
    u.order = 1;
    u.is_electricity = true;
    return u;
}

// A data point of the year 2030 with `groups` indicator groups.
inline OperationDataPointNode sample_data_point(int groups) {
    OperationDataPoint dp;
    dp.link = Link(1, 7);
    dp.id = 7;
    dp.scenario_id = 8;
    dp.year = 2030;
    OperationDataPointNode node(dp);
    for (int i = 0; i < groups; ++i) {
        OperationIndicatorGroup g;
        g.link = Link(1, 9 + static_cast<uint32_t>(i));
        g.id = 9 + static_cast<uint32_t>(i);
        g.data_point_id = 7;
        g.utility_id = 5;
        g.gwp = 0.5;
        node.add_child(OperationIndicatorGroupNode(g));
    }
    return node;
}

// A utility holding one data point with one indicator group.
inline OperationUtilityNode sample_utility_node() {
    OperationUtilityNode node(sample_utility(), 10);
    node.calc_usage_multiplier = 1200;
    node.add_child(sample_data_point(1));
    return node;
}

inline OperationNode sample_operation_node() {
    OperationNode node(sample_operation(), sample_scenario());
    node.add_child(sample_utility_node());
    return node;
}

inline SuperCategory sample_super_category() {
    SuperCategory s;
    s.link = Link(1, 10);
    s.id = 10;
    s.name = "Structure";
    s.order = -1;
    return s;
}

inline Category sample_category() {
    Category c;
    c.link = Link(1, 11);
    c.id = 11;
    c.name = "Walls";
    c.order = 2;
    c.units = {"m2", "kg"};
    return c;
}

inline Element sample_element() {
    Element e;
    e.link = Link(1, 12);
    e.id = 12;
    e.building_id = 2;
    e.construction_link = "0:13";
    e.source_id = 1;
    e.enabled = true;
    e.name = "Wall";
    e.amount = 2.5;
    e.order = -3;
    e.parsed_construction_link = Link(1, 13);
    return e;
}

inline Construction sample_construction() {
    Construction c;
    c.link = Link(1, 13);
    c.id = 13;
    c.category_id = 11;
    c.source_id = 1;
    c.name = "Brick wall";
    c.unit = "m2";
    return c;
}

inline Product sample_product() {
    Product p;
    p.link = Link(1, 14);
    p.id = 14;
    p.source_id = 1;
    p.name = "Brick";
    p.comment = "fired";
    return p;
}

inline ProductLink sample_product_link() {
    ProductLink l;
    l.link = Link(1, 15);
    l.id = 15;
    l.construction_id = 13;
    l.product_link = "0:14";
    l.order = 1;
    l.amount = 0.25;
    l.density = 1800;
    l.lifespan = 60;
    l.transport = 3;
    l.parsed_product_link = Link(1, 14);
    return l;
}

inline Stage sample_stage() {
    Stage s;
    s.link = Link(1, 16);
    s.id = 16;
    s.category_id = 11;
    s.source_id = 1;
    s.name = "Brick A1-3";
    s.stage = "a1_3";
    s.stage_unit = "kg";
    s.indicator_unit = "m3";
    s.factor = 1;
    s.density = 1800;
    s.quantity = 2;
    s.default_c_link = "0:17";
    s.default_d_link = "0:19";
    s.external_source = "EPD";
    s.external_id = "X-1";
    s.comment = "fired clay";
    // Each indicator its own value; "ser" is NaN.
    s.gwp = 0.25;
    s.odp = 1;
    s.pocp = 2;
    s.ap = 3;
    s.ep = 4;
    s.adpe = 5;
    s.adpf = 6;
    s.penr = 7;
    s.per = 8;
    s.senr = 9;
    s.ser = std::nan("");
    return s;
}

inline StageLink sample_stage_link() {
    StageLink l;
    l.link = Link(1, 18);
    l.id = 18;
    l.product_id = 14;
    l.stage_link = "0:16";
    l.stage = "a1_3";
    l.parsed_stage_link = Link(1, 16);
    return l;
}

inline StageNode sample_stage_node() {
    StageNode node(sample_stage(), sample_stage_link(), Source{}, sample_category());
    node.calc_replacements = 1;
    return node;
}

// A product whose calc_ fields hold values; calc_stage_amount_unit and
// calc_demo_weight are set too, although no output writes them.
inline ProductNode sample_product_node() {
    ProductNode node(sample_product(), sample_product_link(), Source{});
    node.calc_stage_amount = 0.25;
    node.calc_stage_amount_unit = "kg";
    node.calc_indicator_amount_a1_3 = 450;
    node.calc_weight = 2;
    node.calc_replacements = 0;
    node.calc_demo_weight = 7;
    node.add_child(sample_stage_node());
    return node;
}

inline ConstructionNode sample_construction_node() {
    ConstructionNode node(sample_construction(), Source{});
    node.add_child(sample_product_node());
    return node;
}

inline AllElementsNode sample_all_elements_node() {
    ElementNode element(sample_element(), Source{});
    element.add_child(sample_construction_node());
    CategoryNode category(sample_category());
    category.add_child(element);
    SuperCategoryNode super_category(sample_super_category());
    super_category.add_child(category);
    AllElementsNode all;
    all.add_child(super_category);
    return all;
}

inline BuildingNode sample_building_node() {
    BuildingNode node(sample_building());
    node.operation_child = sample_operation_node();
    node.all_elements_child = sample_all_elements_node();
    return node;
}

// The root with one building; every node's results are empty.
inline RootNode sample_root() {
    RootNode root;
    root.children.push_back(sample_building_node());
    return root;
}

}  // namespace verdane::testing
