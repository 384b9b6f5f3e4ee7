// Stage nodes: one stage of a product, with the results of its own stage and
// of its replacements.

#include "tree_stage.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "fault.h"
#include "indicators.h"
#include "lower_trim.h"
#include "tree_constants.h"
#include "tree_output.h"
#include "xml_writer.h"

namespace verdane {

// Calculation.

namespace {

// An indicator holding one value for one year.
TreeResultIndicator single_year_indicator(std::string_view code, uint32_t year, double value) {
    TreeResultIndicator indicator{code};
    indicator.years.insert_or_assign(year, TreeResultYear(year, value));
    return indicator;
}

// The indicator of a stage that books nothing: a single zero under FINAL_YEAR.
TreeResultIndicator placeholder_indicator(std::string_view code) {
    return single_year_indicator(code, FINAL_YEAR, 0.0);
}

}  // namespace

ErrorResult StageNode::calculate(const Building& bld, const Element& elm, const Construction&,
                                 const Product&, const ProductLink& prd_link,
                                 double calc_indicator_amount_a1_3, double weight) {
    // Year arithmetic is u32 and wraps.
    const uint32_t y0 = bld.initial_year;
    const uint32_t n = bld.calculation_timespan;
    const uint32_t lifespan = prd_link.lifespan;
    const double a = elm.amount;

    std::string key = lower_trim(datamodel.stage);
    const bool production = key == STAGE_A1_3;
    const uint32_t booking_year = production ? y0 : y0 + n - 1u;
    // The reciprocal of the quantity comes first: the order decides the last bit.
    const double stage_amount =
        production ? calc_indicator_amount_a1_3 : weight * (1.0 / datamodel.quantity);

    TreeResultStage main_stage{key};
    TreeResultStage replacement_stage{std::string(production ? STAGE_B4_A : STAGE_B4_C)};

    if (production && a < 0.0) {
        // A demolished element produces nothing and replaces nothing.
        for (std::string_view code : INDICATORS) {
            main_stage.indicators.insert_or_assign(code, placeholder_indicator(code));
            replacement_stage.indicators.insert_or_assign(code, placeholder_indicator(code));
        }
    } else {
        std::array<double, INDICATORS.size()> booked{};
        for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
            const std::string_view code = INDICATORS[i];
            // The stage's value for a code of INDICATORS is the field at the
            // code's place, which the lookup by code gives for every such code.
            booked[i] = datamodel.*Stage::INDICATOR_FIELDS[i] / datamodel.factor * stage_amount;
            main_stage.indicators.insert_or_assign(
                code, single_year_indicator(code, booking_year, booked[i]));
        }

        if (lifespan == 0) {
            fault("attempt to divide by zero: product link " + prd_link.link.to_string() +
                  " has a lifespan of 0, which the replacement count divides by");
        }
        // No replacement falls into the final NO_REPLACEMENTS_PERIOD years.
        const uint32_t free_years = NO_REPLACEMENTS_PERIOD + 1u;
        calc_replacements = n < free_years ? 0u : (n - free_years) / lifespan;

        // A NaN amount is neither demolished nor replaced: only A >= 0 is.
        const bool replaced = a >= 0.0 && calc_replacements > 0;
        for (std::size_t i = 0; i < INDICATORS.size(); ++i) {
            const std::string_view code = INDICATORS[i];
            if (!replaced) {
                replacement_stage.indicators.insert_or_assign(code, placeholder_indicator(code));
                continue;
            }
            // The years Y0 + L, Y0 + 2L, ... up to Y0 + N - 6: exactly
            // calc_replacements of them. Counting them (k * L <= N - 6 never
            // overflows) keeps the loop finite where Y0 + N - 6 wraps.
            TreeResultIndicator indicator{code};
            for (uint32_t k = 1; k <= calc_replacements; ++k) {
                const uint32_t year = y0 + k * lifespan;
                indicator.years.insert_or_assign(year, TreeResultYear(year, booked[i]));
            }
            replacement_stage.indicators.insert_or_assign(code, std::move(indicator));
        }
    }

    results.stages.insert_or_assign(std::move(key), std::move(main_stage));
    std::string replacement_key = replacement_stage.stage;
    results.stages.insert_or_assign(std::move(replacement_key), std::move(replacement_stage));
    results.calculate_time_sum();
    return results.calculate_stage_sums();
}

// Text dump and XML export.

void StageNode::print(int32_t level, bool recursive) const {
    common_print(level, recursive, datamodel.to_string());
    common_print(level, recursive, linkmodel.to_string());
}

// Unlike a product's, the stage's node attribute keeps the "calc_" prefix.
void StageNode::node_to_xml(XmlEventWriter& writer) const {
    xml_start_strict(writer, NODE_NAME, {xml_decimal("calc_replacements", calc_replacements)});
    datamodel.node_to_xml(writer, "Datamodel");
    linkmodel.node_to_xml(writer, "Linkmodel");
    results.node_to_xml(writer);
    xml_end_strict(writer, NODE_NAME);
}

}  // namespace verdane
