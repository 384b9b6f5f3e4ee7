// Generated inputs of the call benchmark: the reference database (categories,
// operation data, products with their stages, template constructions) and a
// project (one building with its operation and its elements) as XML files.

#include "call_dataset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <span>
#include <stdexcept>
#include <vector>

#include "indicators.h"
#include "parser.h"

namespace verdane::bench {
namespace {

// Stated twice in the project file, on the root element and in its "UID" setting. It has to differ
// from TAVRO_DB_ID, or links to the reference database could not be told from links to the
// project.
constexpr uint32_t PROJECT_DB_ID = 1;
// A link whose database id is 0 names a row of the file's own database.
constexpr uint32_t OWN_DB = 0;

// Spread over the eight super categories this gives five ranks, 0 to 4. make_construction draws
// category ids from 1 to this count, so it never picks a stage category.
constexpr uint32_t ELEMENT_CATEGORY_COUNT = 40;
// The stage categories (one per material) follow the element categories.
constexpr uint32_t FIRST_STAGE_CATEGORY = ELEMENT_CATEGORY_COUNT + 1;

constexpr uint32_t INITIAL_YEAR = 2025;
// With a period of 50 years every product link whose lifespan is at most 44
// years is replaced at least once.
constexpr uint32_t CALCULATION_TIMESPAN = 50;
// Has to ascend: write_operation_data uses the first and last entries as the ends of each
// utility's path and subtracts the years as unsigned numbers.
constexpr std::array<uint32_t, 6> DATA_POINT_YEARS = {2020, 2030, 2040, 2050, 2060, 2070};
// write_operation_data writes the scenario rows by hand and asserts this count, so a third
// scenario needs a row of its own there.
constexpr uint32_t SCENARIO_COUNT = 2;

// Shares of the project's elements.
constexpr double TEMPLATE_CONSTRUCTION_SHARE = 0.1;
// These elements get a negative amount in write_project.
constexpr double DEMOLISHED_SHARE = 0.03;
// These elements are still written, with "Enabled" set to false.
constexpr double DISABLED_SHARE = 0.02;

// The indicators of stage and indicator group rows, by their places in the
// library's list, written under its attribute names.
enum Indicator { GWP, ODP, POCP, AP, EP, ADPE, ADPF, PENR, PER, SENR, SER, INDICATOR_COUNT };
// Ties the enum to the library's list by its length and its two ends. The entries in between have
// to be kept in the same order by hand, because indicators() pairs names and values by position
// alone.
static_assert(INDICATOR_COUNT == INDICATOR_ATTRIBUTES.size() &&
              INDICATOR_ATTRIBUTES[GWP] == "GWP" && INDICATOR_ATTRIBUTES[SER] == "SER");
using Indicators = std::array<double, INDICATOR_COUNT>;

// A group of construction products with the ranges its data sets fall into.
struct Material {
    std::string_view name;
    std::string_view unit;                 // the declared unit: "m3", "kg" or "m2"
    double density_low, density_high;      // kg/m3
    // Zero in the rows of other units, where make_product does not read them.
    double area_mass_low, area_mass_high;  // kg/m2, for products declared per m2
    double gwp_low, gwp_high;              // production, kg CO2e per kg
    double c3_share;                       // end of life in c3 (waste processing), else c4
    double c3_gwp_low, c3_gwp_high;        // kg CO2e per kg
    double d_share;                        // with credits beyond the system boundary
    // make_layer draws lifespans from at least 15 years upwards, so life_high must not be below
    // 15.
    uint32_t life_low, life_high;          // years
    bool biogenic;                         // stores carbon: negative production gwp
};

// A material's index is stored in ProductPlan and also fixes its stage category id,
// FIRST_STAGE_CATEGORY plus the index. Reordering or extending the table therefore changes the
// files that a given seed produces. In each pair of bounds the lower comes first, also for the
// negative ranges of the biogenic materials.
constexpr std::array<Material, 16> MATERIALS = {{
    {"Ready-mix concrete C30/37", "m3", 2300, 2450, 0, 0, 0.10, 0.16, 0.6, 0.003, 0.01, 0.5, 50, 80,
     false},
    {"Precast concrete element", "m3", 2350, 2500, 0, 0, 0.13, 0.20, 0.7, 0.004, 0.012, 0.6, 50, 80,
     false},
    {"Reinforcing steel B500B", "kg", 7850, 7850, 0, 0, 0.55, 1.30, 0.95, 0.002, 0.008, 0.9, 50, 80,
     false},
    {"Aluminium extrusion", "kg", 2700, 2700, 0, 0, 6.5, 12.0, 0.95, 0.02, 0.07, 0.9, 30, 60,
     false},
    {"Sawn softwood", "m3", 430, 560, 0, 0, -1.55, -1.25, 0.9, 1.55, 1.80, 0.9, 40, 80, true},
    {"Cross-laminated timber", "m3", 450, 500, 0, 0, -1.45, -1.15, 0.9, 1.55, 1.85, 0.9, 50, 80,
     true},
    {"Wood fibre insulation", "m3", 50, 240, 0, 0, -1.0, -0.55, 0.9, 1.40, 1.70, 0.8, 30, 50, true},
    {"Glass mineral wool", "m3", 15, 140, 0, 0, 1.10, 1.60, 0.15, 0.01, 0.03, 0.1, 30, 50, false},
    {"Expanded polystyrene board", "m3", 15, 30, 0, 0, 2.8, 3.6, 0.9, 2.8, 3.3, 0.8, 30, 50, false},
    {"Clay brick", "m3", 1600, 2000, 0, 0, 0.15, 0.30, 0.4, 0.004, 0.01, 0.3, 60, 80, false},
    {"Gypsum plasterboard", "m2", 680, 900, 8.5, 12.5, 0.18, 0.30, 0.3, 0.005, 0.02, 0.1, 30, 50,
     false},
    {"Cement screed", "m3", 1900, 2200, 0, 0, 0.10, 0.16, 0.4, 0.004, 0.01, 0.2, 40, 60, false},
    {"Ceramic tiles", "m2", 1900, 2400, 15, 25, 0.50, 0.80, 0.2, 0.004, 0.01, 0.1, 25, 50, false},
    {"Triple glazing unit", "m2", 2500, 2500, 30, 40, 1.0, 1.5, 0.5, 0.01, 0.03, 0.4, 25, 40,
     false},
    {"Bitumen membrane", "m2", 1000, 1200, 4, 6, 0.40, 0.70, 0.9, 2.5, 3.1, 0.8, 20, 35, false},
    {"Dispersion paint", "kg", 1300, 1500, 0, 0, 1.5, 3.0, 0.6, 0.5, 1.0, 0.3, 10, 20, false},
}};

// CONSTRUCTION_NOUNS runs parallel to this list; the same index has to mean the same kind of
// building part in both.
constexpr std::array<std::string_view, 8> SUPER_CATEGORIES = {
    "Foundations", "Exterior walls", "Interior walls",    "Floors and ceilings",
    "Roofs",       "Fixtures",       "Building services", "Outdoor works"};
// The element noun of a construction under each super category.
constexpr std::array<std::string_view, 8> CONSTRUCTION_NOUNS = {
    "Foundation slab", "Exterior wall", "Partition wall", "Floor slab",
    "Flat roof",       "Built-in unit", "Service run",    "Paving"};
constexpr std::array<std::string_view, 6> CATEGORY_KINDS = {
    "load-bearing", "non-load-bearing", "linings", "claddings", "openings", "finishes"};
constexpr std::array<std::string_view, 5> CATEGORY_UNITS = {"m2", "m2;m3", "m3", "m", "pcs"};
// Some entries hold an ampersand or characters of several bytes in UTF-8, so the generated names
// pass through the escaping in DatabaseFile::text.
constexpr std::array<std::string_view, 9> LAYER_WORDS = {
    "with ETICS",    "plastered",        "ventilated façade",
    "two-shell",     "monolithic",       "timber frame",
    "prefabricated", "U ≤ 0.20 W/(m²K)", "fire rating F90 & sound class 3"};
constexpr std::array<std::string_view, 8> MAKERS = {
    "generic",        "Betonwerk Süd GmbH", "Holzbau Keller & Söhne", "Nordtimber AB",
    "Ziegelwerk Aue", "Glaswerk Rhön",      "Profilstahl AG",         "industry average"};

struct Source {
    std::string_view name;
    bool official;
};
// A source's id is its position plus one. Ids are local to a file, so the reference and the
// project each number their own list from 1.
constexpr std::array<Source, 4> REFERENCE_SOURCES = {{{"Generic reference data", true},
                                                      {"Verified manufacturer EPD", true},
                                                      {"Industry average EPD", true},
                                                      {"Expert estimate", false}}};
constexpr std::array<Source, 3> PROJECT_SOURCES = {
    {{"Planning data", false}, {"Bill of quantities", false}, {"Site survey", false}}};

// An operation utility: kg CO2e per kWh delivered at the first and at the last
// data point year.
struct Utility {
    std::string_view name;
    bool is_electricity;
    double gwp_first, gwp_last;
};
// The position plus one is the utility's id. Electricity has to stay first, because write_building
// draws the heat supply from id 2 upwards.
constexpr std::array<Utility, 5> UTILITIES = {{{"Grid electricity", true, 0.40, 0.05},
                                               {"District heating", false, 0.25, 0.08},
                                               {"Gas condensing boiler", false, 0.24, 0.21},
                                               {"Wood pellet boiler", false, 0.04, 0.03},
                                               {"Heat pump, heat output", false, 0.13, 0.03}}};

// SplitMix64: the same seed gives the same files with every compiler and
// standard library, which the distributions of <random> do not promise.
class Random {
  public:
    explicit Random(uint64_t seed) : state_(seed) {}

    // The state moves by a fixed step per call, wrapping around at 64 bits, and the result is a
    // mix of it. Each value thus depends only on the seed and on how many draws came before.
    // Adding, removing or reordering a draw changes what follows, and two draws in one expression
    // need a defined order of evaluation to stay the same with every compiler.
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Equal bounds give that bound, as for the steel density of 7850, but still use up one draw.
    double uniform(double low, double high) { return low + (high - low) * unit(); }
    // A share of 0 never hits and a share of 1 always does, since unit() stays below 1.
    bool chance(double share) { return unit() < share; }
    // In [low, high].
    uint32_t between(uint32_t low, uint32_t high) {
        // Needs low <= high. The span is computed in 64 bits so that the full 32-bit range does
        // not overflow to 0. between(2, 36) takes the remainder by 35, 0 to 34, and adds 2.
        return low + static_cast<uint32_t>(next() % (uint64_t{high} - low + 1));
    }
    // An index below `count`.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(next() % count); }
    // Returns a reference into the list, which must not be empty because the index is a remainder
    // by its size.
    template <class Items>
    const auto& pick(const Items& items) {
        return items[below(items.size())];
    }

  private:
    uint64_t state_;
};

// Nearest multiple of the step: 2374.26 with a step of 0.1 gives 2374.3. The product may miss the
// decimal value by a tiny binary error, which disappears when real() writes a limited number of
// digits.
double rounded(double value, double step) {
    return std::round(value / step) * step;
}

// One database file: the root element "Database" with one empty element per
// row. The text is gathered in memory and written in large chunks.
class DatabaseFile {
  public:
    // Opens the file at once, so a bad path fails before any row is built. Binary mode keeps each
    // newline a single byte, so the byte count matches the file. The comment goes out unescaped
    // and must not contain two hyphens in a row, which XML forbids there.
    DatabaseFile(const std::string& path, uint32_t database_id, std::string_view comment)
        : path_(path), out_(path, std::ios::binary) {
        if (!out_) {
            throw std::runtime_error("cannot create " + path_);
        }
        text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- ";
        text_ += comment;
        text_ += " -->\n<Database";
        integer("PrimaryDatabaseUID", database_id);
        text_ += ">\n";
    }

    // Leaves the tag open: attributes are chained onto it and end_row closes it. A row must be
    // ended before the next one starts. Flushing happens only here, between rows, so the buffer
    // may pass FLUSH_SIZE by the length of one row.
    DatabaseFile& row(std::string_view table) {
        if (text_.size() >= FLUSH_SIZE) {
            flush();
        }
        text_ += "  <";
        text_ += table;
        return *this;
    }
    // Escapes one character at a time, so the ampersand of an entity it has just written is not
    // escaped again. An apostrophe needs no escape because values stand in double quotes.
    DatabaseFile& text(std::string_view name, std::string_view value) {
        start_attribute(name);
        for (const char c : value) {
            switch (c) {
                case '&':
                    text_ += "&amp;";
                    break;
                case '<':
                    text_ += "&lt;";
                    break;
                case '>':
                    text_ += "&gt;";
                    break;
                case '"':
                    text_ += "&quot;";
                    break;
                // The bytes of a multi-byte UTF-8 character are all 0x80 or above and never equal
                // one of the cases, so such text passes through unchanged.
                default:
                    text_ += c;
            }
        }
        text_ += '"';
        return *this;
    }
    DatabaseFile& integer(std::string_view name, uint64_t value) {
        start_attribute(name);
        append_number(value);
        text_ += '"';
        return *this;
    }
    // `digits` significant digits, in the form of printf's %g.
    DatabaseFile& real(std::string_view name, double value, int digits) {
        start_attribute(name);
        // to_chars ignores the locale, so the decimal separator is always a point. With 6 digits
        // 1234.5678 becomes "1234.57"; very small values come out with an exponent.
        append_number(value, std::chars_format::general, digits);
        text_ += '"';
        return *this;
    }
    DatabaseFile& flag(std::string_view name, bool value) {
        return text(name, value ? "true" : "false");
    }
    // Writes "database:row", such as "0:12" for row 12 of the file's own database.
    DatabaseFile& link(std::string_view name, uint32_t database_id, uint32_t row_id) {
        start_attribute(name);
        append_number(database_id);
        text_ += ':';
        append_number(row_id);
        text_ += '"';
        return *this;
    }
    DatabaseFile& indicators(const Indicators& values) {
        for (std::size_t i = 0; i < INDICATOR_ATTRIBUTES.size(); ++i) {
            real(INDICATOR_ATTRIBUTES[i], values[i], 9);
        }
        return *this;
    }
    void end_row() { text_ += "/>\n"; }

    // Closes the root element and the file; returns the bytes written.
    uint64_t finish() {
        // Has to be the last call: the destructor closes the stream but does not write text that
        // is still gathered in text_.
        text_ += "</Database>\n";
        flush();
        // Closing comes before the check, so an error while the stream empties its own buffer is
        // seen as well. Stream errors persist, so this one check also covers the earlier flushes.
        out_.close();
        if (!out_) {
            throw std::runtime_error("cannot write " + path_);
        }
        return bytes_;
    }

  private:
    static constexpr std::size_t FLUSH_SIZE = 1 << 20;

    void start_attribute(std::string_view name) {
        text_ += ' ';
        text_ += name;
        text_ += "=\"";
    }
    template <class Number, class... Format>
    void append_number(Number value, Format... format) {
        // The largest uint64_t takes 20 characters, and a real of nine significant digits, the
        // most asked for here, fits too. More digits would need a larger array, since the result's
        // error code is not looked at.
        std::array<char, 32> digits;
        const auto result =
            std::to_chars(digits.data(), digits.data() + digits.size(), value, format...);
        text_.append(digits.data(), result.ptr);
    }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        // Counts what was handed to the stream; whether it arrived is checked in finish().
        bytes_ += text_.size();
        text_.clear();
    }

    std::string path_;
    std::ofstream out_;
    std::string text_;
    uint64_t bytes_ = 0;
};

// The eleven indicator values of one declared unit, derived from its global
// warming potential by ratios of the order found in construction product data.
Indicators indicator_values(Random& random, double gwp, bool biogenic) {
    // The other indicators scale with the size of the warming potential and not with its sign, so
    // a biogenic material at -700 gets the same ranges as one at 700. The floor of 0.01 keeps them
    // above zero when the potential is close to zero.
    const double scale = std::max(std::fabs(gwp), 0.01);
    Indicators values{};
    values[GWP] = gwp;
    values[ODP] = scale * random.uniform(1e-10, 4e-8);
    values[POCP] = scale * random.uniform(3e-4, 1.5e-3);
    values[AP] = scale * random.uniform(1e-3, 6e-3);
    values[EP] = scale * random.uniform(1.5e-4, 1.2e-3);
    values[ADPE] = scale * random.uniform(1e-8, 3e-6);
    values[ADPF] = scale * random.uniform(7.0, 16.0);
    // Derived from the ADPF value, which therefore has to be set first; the result is 1.0 to 1.2
    // times as large.
    values[PENR] = values[ADPF] * random.uniform(1.0, 1.2);
    values[PER] = scale * (biogenic ? random.uniform(10.0, 22.0) : random.uniform(0.1, 2.5));
    // Zero in 40 % of the cases, and then the second draw is not made. The number of draws per
    // call therefore varies.
    values[SENR] = random.chance(0.4) ? 0.0 : scale * random.uniform(0.0, 0.05);
    values[SER] = random.chance(0.4) ? 0.0 : scale * random.uniform(0.0, 0.05);
    return values;
}

// Credits beyond the system boundary are negative throughout.
Indicators as_credits(Indicators values) {
    for (double& value : values) {
        // Zero is handled apart because negating it would give a negative zero, which would be
        // written as "-0".
        value = value == 0.0 ? 0.0 : -std::fabs(value);
    }
    return values;
}

// One stage of a product, as its "Stages" row states it.
struct StagePlan {
    // This view and the three below point to string literals or into MATERIALS, which live as long
    // as the program, so plans can be copied and moved freely.
    std::string_view key;
    std::string_view label;
    std::string_view stage_unit;
    std::string_view indicator_unit;
    // The number of units the indicator values are stated for, 1 or 1000.
    double factor;
    double quantity;  // kg per indicator unit
    Indicators values;
};

// Its position in the list plus one is its id in the "Products" table, which the layers refer to.
// material is an index into MATERIALS, starting at 0, while source_id starts at 1.
struct ProductPlan {
    uint32_t material;
    uint32_t source_id;
    double density;
    std::string name;
    std::string comment;
    std::string external_id;
    std::vector<StagePlan> stages;  // a1_3, then c3 or c4, then d if any
};

// Picks one of four endings with equal chance, the last being none, then adds a maker. The
// recycled content is a multiple of five from 10 to 60 %.
std::string product_name(Random& random, const Material& material) {
    std::string name(material.name);
    switch (random.below(4)) {
        case 0:
            name += " " + std::to_string(random.between(2, 36)) + " cm";
            break;
        case 1:
            name += " type " + std::to_string(random.between(1, 40));
            break;
        case 2:
            name += ", recycled content " + std::to_string(5 * random.between(2, 12)) + " %";
            break;
        default:
            break;
    }
    name += ", ";
    name += random.pick(MAKERS);
    return name;
}

// An identifier in the form of a version 4 UUID.
std::string external_id(Random& random) {
    static constexpr std::string_view HEX = "0123456789abcdef";
    std::string id;
    uint64_t bits = random.next();
    for (std::size_t i = 0; i < 36; ++i) {
        // The hyphens split the 36 characters into groups of 8, 4, 4, 4 and 12.
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            id += '-';
        } else if (i == 14) {
            id += '4';
        } else if (i == 19) {
            // The variant digit takes two bits, so 8 + 0 to 3 gives 8, 9, a or b as a version 4
            // UUID requires.
            id += HEX[8 + (bits & 0x3)];
            bits >>= 2;
        } else {
            if (i == 16) {
                bits = random.next();
            }
            id += HEX[bits & 0xf];
            bits >>= 4;
        }
    }
    return id;
}

// Draws one product with two or three stages: production first, then exactly one end-of-life
// stage, then possibly the credits. write_stages derives its default links from this order and
// from the count, so a further stage has to be matched there.
ProductPlan make_product(Random& random) {
    ProductPlan product;
    product.material = static_cast<uint32_t>(random.below(MATERIALS.size()));
    const Material& material = MATERIALS[product.material];
    product.source_id = random.between(1, REFERENCE_SOURCES.size());
    product.density = rounded(random.uniform(material.density_low, material.density_high), 0.1);
    product.name = product_name(random, material);
    if (random.chance(0.2)) {
        product.comment = "Data set reviewed " + std::to_string(random.between(2019, 2026));
    }
    product.external_id = external_id(random);

    // Mass of one declared unit: the density for m3, 1 for kg, and a drawn mass per area for m2.
    // It turns the material's values per kg into values per unit. Timber at 500 kg/m3 and -1.4 per
    // kg gives -700 per m3.
    const double kg_per_unit =
        material.unit == "m3" ? product.density
        : material.unit == "kg"
            ? 1.0
            : rounded(random.uniform(material.area_mass_low, material.area_mass_high), 0.01);
    const double gwp_per_kg = random.uniform(material.gwp_low, material.gwp_high);
    // Some volume products declare their production per kg: the product
    // link's density then converts the amount.
    const bool per_kg = material.unit == "m3" && random.chance(0.3);
    const double production_quantity = per_kg ? 1.0 : kg_per_unit;
    // A few data sets declare their values for 1000 units.
    const double factor = random.chance(0.05) ? 1000.0 : 1.0;
    Indicators production =
        indicator_values(random, gwp_per_kg * production_quantity, material.biogenic);
    // The values cover `factor` units, so they grow along with it: 0.12 per kg is written as 120
    // beside a factor of 1000.
    for (double& value : production) {
        value *= factor;
    }
    // The stage unit stays the declared unit of the material even when the indicators are given
    // per kg; only the indicator unit and the quantity change.
    product.stages.push_back({"a1_3", "A1-A3", material.unit, per_kg ? "kg" : material.unit, factor,
                              production_quantity, production});

    // End of life mostly per kg, otherwise per declared unit.
    const bool end_per_kg = random.chance(0.7);
    // Decided once and shared by the end-of-life and credit stages, so both use the same unit. For
    // a material declared in kg both choices come to the same.
    const std::string_view end_unit = end_per_kg ? "kg" : material.unit;
    const double end_quantity = end_per_kg ? 1.0 : kg_per_unit;
    if (random.chance(material.c3_share)) {
        const double gwp = random.uniform(material.c3_gwp_low, material.c3_gwp_high);
        product.stages.push_back({"c3", "C3", end_unit, end_unit, 1.0, end_quantity,
                                  indicator_values(random, gwp * end_quantity, false)});
    } else {
        const double gwp = random.uniform(0.003, 0.03);
        product.stages.push_back({"c4", "C4", end_unit, end_unit, 1.0, end_quantity,
                                  indicator_values(random, gwp * end_quantity, false)});
    }
    if (random.chance(material.d_share)) {
        // A share of the production's size. The absolute value gives biogenic materials a positive
        // basis too, and as_credits then sets the sign: -1.4 per kg with a share of 0.5 becomes
        // 0.7 and is written as -0.7.
        const double gwp = std::fabs(gwp_per_kg) * random.uniform(0.1, 0.6);
        product.stages.push_back({"d", "D", end_unit, end_unit, 1.0, end_quantity,
                                  as_credits(indicator_values(random, gwp * end_quantity, false))});
    }
    return product;
}

// One layer of a construction, as its "ProductLinks" row states it.
struct LayerPlan {
    uint32_t product_id;
    double amount;  // per unit of construction
    uint32_t lifespan;
    double transport;
};

struct ConstructionPlan {
    uint32_t category_id;
    uint32_t source_id;
    std::string name;
    std::string comment;
    std::vector<LayerPlan> layers;
};

// Needs at least one product, since ids are drawn from 1 to the count; id 7 is products[6]. The
// unit of the amount follows the material's declared unit. Lifespans for paint, 10 to 20 years,
// are drawn from 15 to 20, and for ready-mix concrete, 50 to 80 years, from 40 to 80.
LayerPlan make_layer(Random& random, const std::vector<ProductPlan>& products) {
    const uint32_t product_id = random.between(1, static_cast<uint32_t>(products.size()));
    const Material& material = MATERIALS[products[product_id - 1].material];
    double amount = 0.0;
    if (material.unit == "m3") {
        amount = random.uniform(0.005, 0.4);  // layer thickness, m3 per m2
    } else if (material.unit == "kg") {
        amount = random.uniform(0.5, 60.0);  // kg per m2
    } else {
        amount = random.uniform(1.0, 1.1);  // m2 per m2, with overlaps
    }
    // Down to 10 years below the material's range, and never under 15 years.
    const uint32_t lifespan =
        random.between(std::max(material.life_low, 25u) - 10u, material.life_high);
    return {product_id, amount, lifespan, random.uniform(10.0, 600.0)};
}

// Serves both the templates and the project. source_count has to be the number of sources in the
// file the construction will be written to, because its source id is local to that file.
// min_layers must not exceed max_layers.
ConstructionPlan make_construction(Random& random, const std::vector<ProductPlan>& products,
                                   uint32_t source_count, uint32_t min_layers,
                                   uint32_t max_layers) {
    ConstructionPlan construction;
    construction.category_id = random.between(1, ELEMENT_CATEGORY_COUNT);
    construction.source_id = random.between(1, source_count);
    // Uses the same remainder as write_categories, so noun and category agree: id 10 gives (10 -
    // 1) % 8 = 1, "Exterior wall", and that category lies under "Exterior walls".
    construction.name =
        std::string(CONSTRUCTION_NOUNS[(construction.category_id - 1) % CONSTRUCTION_NOUNS.size()]);
    construction.name += ' ';
    construction.name += random.pick(LAYER_WORDS);
    construction.name += ", " + std::to_string(random.between(12, 45)) + " cm";
    if (random.chance(0.2)) {
        construction.comment = "Layer build-up from plan set 3 <rev. B>";
    }
    const uint32_t layers = random.between(min_layers, max_layers);
    // Each layer draws its product independently, so the same product may occur twice in a
    // construction.
    for (uint32_t i = 0; i < layers; ++i) {
        construction.layers.push_back(make_layer(random, products));
    }
    return construction;
}

// The ids run from 1 in list order, which is what the drawn source ids rely on.
void write_sources(DatabaseFile& file, std::span<const Source> sources, bool readonly) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
        file.row("Sources")
            .integer("ID", i + 1)
            .text("Name", sources[i].name)
            .flag("Official", sources[i].official)
            .flag("Readonly", readonly)
            .end_row();
    }
}

// The super categories with the element categories under them, then one stage
// category (without a super category) per material.
void write_categories(DatabaseFile& file, Random& random) {
    for (uint32_t s = 0; s < SUPER_CATEGORIES.size(); ++s) {
        file.row("SuperCategories")
            .integer("ID", s + 1)
            .text("Name", SUPER_CATEGORIES[s])
            .integer("Order", 10 * (s + 1))
            .end_row();
    }
    for (uint32_t c = 0; c < ELEMENT_CATEGORY_COUNT; ++c) {
        // Deals the categories out to the super categories in turn. For c = 9, id 10, the super
        // index is 1 and the rank is 1, which names it "Exterior walls, non-load-bearing" with
        // order 2.
        const uint32_t super_index = c % SUPER_CATEGORIES.size();
        const uint32_t rank = c / SUPER_CATEGORIES.size();
        std::string name(SUPER_CATEGORIES[super_index]);
        name += ", ";
        name += CATEGORY_KINDS[rank % CATEGORY_KINDS.size()];
        const std::string_view units = random.pick(CATEGORY_UNITS);
        file.row("Categories")
            .integer("ID", c + 1)
            .flag("IsStage", false)
            .text("Name", name)
            .integer("Order", rank + 1)
            .integer("SuperCategoryID", super_index + 1)
            .text("Units", units)
            .end_row();
    }
    for (uint32_t m = 0; m < MATERIALS.size(); ++m) {
        // A stage may be declared in the material's unit or per kg, so both are listed, as in
        // "m3;kg". A material in kg lists it once.
        const std::string_view unit = MATERIALS[m].unit;
        file.row("Categories")
            .integer("ID", FIRST_STAGE_CATEGORY + m)
            .flag("IsStage", true)
            .text("Name", MATERIALS[m].name)
            .integer("Order", m + 1)
            .text("SuperCategoryID", "None")
            .text("Units", unit == "kg" ? std::string(unit) : std::string(unit) + ";kg")
            .end_row();
    }
}

// The utilities and scenarios, per scenario one data point per year, and per
// data point one indicator group for each utility, its values per kWh.
void write_operation_data(DatabaseFile& file, Random& random) {
    for (uint32_t u = 0; u < UTILITIES.size(); ++u) {
        file.row("OperationUtilities")
            .integer("ID", u + 1)
            .text("Name", UTILITIES[u].name)
            .integer("Order", u + 1)
            .flag("IsElectricity", UTILITIES[u].is_electricity)
            .end_row();
    }
    file.row("OperationScenarios")
        .integer("ID", 1)
        .text("Name", "Current policies")
        .text("Description", "Grid and heat supply follow the measures in force.")
        .end_row();
    file.row("OperationScenarios")
        .integer("ID", 2)
        .text("Name", "Climate-neutral 2045")
        .text("Description",
              "Fossil generation ends by 2045; the grid is nearly free of CO2 after.")
        .end_row();
    // The two rows above are written by hand, while the loops below run up to SCENARIO_COUNT; this
    // keeps them from drifting apart.
    static_assert(SCENARIO_COUNT == 2);

    for (uint32_t s = 0; s < SCENARIO_COUNT; ++s) {
        for (uint32_t y = 0; y < DATA_POINT_YEARS.size(); ++y) {
            // The ids number the years within each scenario: the second scenario's 2030 is 1 * 6 +
            // 1 + 1 = 8. The indicator groups below repeat this formula and have to stay in step
            // with it.
            file.row("OperationDataPoints")
                .integer("ID", s * DATA_POINT_YEARS.size() + y + 1)
                .integer("ScenarioID", s + 1)
                .integer("Year", DATA_POINT_YEARS[y])
                .end_row();
        }
    }
    uint32_t group_id = 0;
    for (uint32_t s = 0; s < SCENARIO_COUNT; ++s) {
        for (uint32_t y = 0; y < DATA_POINT_YEARS.size(); ++y) {
            // How far the supply has moved from its first value to its last;
            // the second scenario gets there sooner.
            const double elapsed = static_cast<double>(DATA_POINT_YEARS[y] - DATA_POINT_YEARS[0]) /
                                   (DATA_POINT_YEARS.back() - DATA_POINT_YEARS[0]);
            // In 2040 elapsed is 20 / 50 = 0.4, so progress is 0.4 in the first scenario and 0.64
            // in the second, where grid electricity then stands at 0.40 - 0.35 * 0.64 = 0.176. The
            // cap stops a utility at its last value; without it the second scenario would reach
            // 1.6 in 2070 and grid electricity would turn negative.
            const double progress = std::min(1.0, elapsed * (1.0 + 0.6 * s));
            for (uint32_t u = 0; u < UTILITIES.size(); ++u) {
                const Utility& utility = UTILITIES[u];
                const double gwp =
                    utility.gwp_first + (utility.gwp_last - utility.gwp_first) * progress;
                // Supplies all the values; the three energy indicators are then replaced, so the
                // assignments below have to follow this call.
                Indicators values = indicator_values(random, gwp, false);
                // The energy indicators in MJ per kWh.
                values[ADPF] = 3.6 * random.uniform(0.8, 2.6);
                // Taken again from the new ADPF value, because the one from indicator_values
                // belonged to the replaced figure.
                values[PENR] = values[ADPF] * random.uniform(1.0, 1.1);
                values[PER] = 3.6 * random.uniform(0.05, 1.2);
                file.row("OperationIndicatorGroups")
                    .integer("ID", ++group_id)
                    .integer("DataPointID", s * DATA_POINT_YEARS.size() + y + 1)
                    .integer("UtilityID", u + 1)
                    .indicators(values)
                    .end_row();
            }
        }
    }
}

void write_products(DatabaseFile& file, const std::vector<ProductPlan>& products) {
    for (std::size_t p = 0; p < products.size(); ++p) {
        file.row("Products")
            .integer("ID", p + 1)
            .integer("SourceID", products[p].source_id)
            .text("Name", products[p].name)
            .text("Comment", products[p].comment)
            .end_row();
    }
}

// Stage ids count from 1, product by product in stage order; the production
// stage names the product's other stages as its defaults.
void write_stages(DatabaseFile& file, const std::vector<ProductPlan>& products) {
    // Runs on across products. write_stage_links counts in the same way, so both have to visit the
    // same products and stages in the same order.
    uint32_t stage_id = 0;
    for (const ProductPlan& product : products) {
        // Kept before the count moves on, because the default links point forward to rows not yet
        // written. With five ids used, a product of three stages gets 6, 7 and 8, and row 6 names
        // 7 and 8.
        const uint32_t first_id = stage_id + 1;
        const std::string url =
            "https://epd.example.org/datasets/" + product.external_id + "?lang=en&version=3";
        for (std::size_t s = 0; s < product.stages.size(); ++s) {
            const StagePlan& stage = product.stages[s];
            file.row("Stages")
                .integer("ID", ++stage_id)
                .integer("CategoryID", FIRST_STAGE_CATEGORY + product.material)
                .integer("SourceID", product.source_id)
                .text("Name", product.name + " – " + std::string(stage.label))
                .text("Stage", stage.key)
                .text("StageUnit", stage.stage_unit)
                .text("IndicatorUnit", stage.indicator_unit)
                .real("Factor", stage.factor, 6)
                .real("Density", product.density, 6)
                .real("Quantity", stage.quantity, 6);
            // Only the production stage carries defaults. The next stage always exists, while
            // credits exist only when there are three stages. The row is still open here, so these
            // attributes join it before the ones below.
            if (s == 0) {
                file.link("DefaultCLink", OWN_DB, first_id + 1);
                if (product.stages.size() == 3) {
                    file.link("DefaultDLink", OWN_DB, first_id + 2);
                }
            }
            file.text("ExternalSource", "Generic EPD collection")
                .text("ExternalID", product.external_id)
                .text("ExternalUrl", url)
                .text("Comment", "Declared unit: 1 " + std::string(stage.stage_unit))
                .indicators(stage.values)
                .end_row();
        }
    }
}

// One link per stage, in the order of write_stages; both forms of a link to
// the reference database occur, "0:id" and its own database id.
void write_stage_links(DatabaseFile& file, Random& random,
                       const std::vector<ProductPlan>& products) {
    uint32_t stage_id = 0;
    for (std::size_t p = 0; p < products.size(); ++p) {
        for (const StagePlan& stage : products[p].stages) {
            ++stage_id;
            // Both ids mean this file's own database, so the choice changes only how the link is
            // written and not its target.
            const uint32_t database_id = random.chance(0.5) ? OWN_DB : TAVRO_DB_ID;
            file.row("StageLinks")
                .integer("ID", stage_id)
                .integer("ProductID", p + 1)
                .link("StageLink", database_id, stage_id)
                .text("Stage", stage.key)
                .end_row();
        }
    }
}

// The "Constructions" rows, then the "ProductLinks" rows of their layers; the
// ids of both tables count from 1.
void write_constructions(DatabaseFile& file, const std::vector<ConstructionPlan>& constructions,
                         const std::vector<ProductPlan>& products) {
    for (std::size_t c = 0; c < constructions.size(); ++c) {
        const ConstructionPlan& construction = constructions[c];
        file.row("Constructions")
            .integer("ID", c + 1)
            .integer("CategoryID", construction.category_id)
            .integer("SourceID", construction.source_id)
            .text("Name", construction.name)
            .text("Unit", "m2")
            .text("Comment", construction.comment)
            .end_row();
    }
    // Counts on through all constructions, while the order of the layers starts again at 1 in
    // each.
    uint32_t link_id = 0;
    for (std::size_t c = 0; c < constructions.size(); ++c) {
        const std::vector<LayerPlan>& layers = constructions[c].layers;
        for (std::size_t order = 0; order < layers.size(); ++order) {
            const LayerPlan& layer = layers[order];
            // Products exist only in the reference database, so the link always names its id, also
            // when this is called for the project file. The density repeats the product's own, so
            // that an amount in m3 can be converted for stages stated per kg.
            file.row("ProductLinks")
                .integer("ID", ++link_id)
                .integer("ConstructionID", c + 1)
                .link("ProductLink", TAVRO_DB_ID, layer.product_id)
                .integer("Order", order + 1)
                .real("Amount", layer.amount, 5)
                .real("Density", products[layer.product_id - 1].density, 6)
                .integer("Lifespan", layer.lifespan)
                .real("Transport", layer.transport, 4)
                .end_row();
        }
    }
}

// The categories, the operation data and the stage links draw from the same generator, so the
// order of the calls below is part of what makes a seed repeatable.
uint64_t write_reference(const std::string& path, Random& random,
                         const std::vector<ProductPlan>& products,
                         const std::vector<ConstructionPlan>& templates) {
    DatabaseFile file(path, TAVRO_DB_ID,
                      "Generated reference database: categories, operation data, products with "
                      "their stages, template constructions.");
    // Repeats the id from the root element; both take it from the same constant so that they
    // agree.
    file.row("Settings")
        .integer("ID", 1)
        .text("Name", "UID")
        .integer("Value", TAVRO_DB_ID)
        .end_row();
    file.row("Settings")
        .integer("ID", 2)
        .text("Name", "Title")
        .text("Value", "Generated reference data")
        .end_row();
    write_sources(file, REFERENCE_SOURCES, true);
    write_categories(file, random);
    write_operation_data(file, random);
    write_products(file, products);
    write_stages(file, products);
    write_stage_links(file, random, products);
    write_constructions(file, templates, products);
    return file.finish();
}

// The project's one building with its operation on a heat-supply utility and
// a scenario of the reference database.
void write_building(DatabaseFile& file, Random& random) {
    // Starts at 2 to leave out grid electricity, which is id 1 and no heat supply.
    const uint32_t heat_supply = random.between(2, UTILITIES.size());
    const uint32_t scenario = random.between(1, SCENARIO_COUNT);
    const double electricity = random.uniform(15.0, 50.0);
    const double heating = random.uniform(20.0, 120.0);
    file.row("Operations")
        .integer("ID", 1)
        .real("ElectricityConsumption", electricity, 4)
        .real("HeatingConsumption", heating, 4)
        .link("HeatSupplyUtilityLink", TAVRO_DB_ID, heat_supply)
        .link("ScenarioLink", TAVRO_DB_ID, scenario)
        .end_row();
    // Rounded to tenths before the gross area is derived from it: 1000.0 gives 1180.0. Seven
    // significant digits keep the tenths over the whole range.
    const double floor_area = rounded(random.uniform(800.0, 12000.0), 0.1);
    file.row("Buildings")
        .integer("ID", 1)
        .integer("OperationID", 1)
        .integer("SourceID", 1)
        .text("Name", "Building A")
        .text("Address", "Lindenallee 14, Freiburg im Breisgau")
        .text("Owner", "Wohnbau eG")
        .text("Type", "Office")
        .real("FloorArea", floor_area, 7)
        .real("GrossArea", rounded(floor_area * 1.18, 0.1), 7)
        .integer("BuildingLifeSpan", CALCULATION_TIMESPAN)
        .integer("InitialYear", INITIAL_YEAR)
        .integer("CalculationTimeSpan", CALCULATION_TIMESPAN)
        .text("Description", "Life-cycle assessment for the design phase.")
        .text("ReportPurpose", "Certification & internal benchmark")
        .text("ReportBuildingElements", "Cost groups 300 and 400")
        .end_row();
}

// The elements, most on a construction of their own and some on a template
// construction of the reference database, then the project's constructions.
uint64_t write_project(const std::string& path, Random& random,
                       const std::vector<ProductPlan>& products, uint32_t template_count,
                       uint32_t element_count) {
    DatabaseFile file(path, PROJECT_DB_ID,
                      "Generated project: one building with its operation and its elements.");
    file.row("Settings")
        .integer("ID", 1)
        .text("Name", "UID")
        .integer("Value", PROJECT_DB_ID)
        .end_row();
    file.row("Settings")
        .integer("ID", 2)
        .text("Name", "ProjectName")
        .text("Value", "Campus Nord & Süd, new building")
        .end_row();
    write_sources(file, PROJECT_SOURCES, false);
    write_building(file, random);

    // Gathered while the elements are written and written after them, since the file is built
    // table by table. Elements thus link to construction rows that come later in the file.
    std::vector<ConstructionPlan> constructions;
    for (uint32_t e = 1; e <= element_count; ++e) {
        uint32_t database_id = OWN_DB;
        uint32_t construction_id = 0;
        // These link into the reference database, so template_count has to be the number of
        // constructions that write_reference wrote there; a larger one would give links to missing
        // rows.
        if (random.chance(TEMPLATE_CONSTRUCTION_SHARE)) {
            database_id = TAVRO_DB_ID;
            construction_id = random.between(1, template_count);
        } else {
            constructions.push_back(
                make_construction(random, products, PROJECT_SOURCES.size(), 1, 6));
            // The size after the insertion is the new construction's id, because
            // write_constructions numbers the list from 1.
            construction_id = static_cast<uint32_t>(constructions.size());
        }
        const uint32_t source_id = random.between(1, PROJECT_SOURCES.size());
        const bool enabled = !random.chance(DISABLED_SHARE);
        const std::string name =
            "Element " + std::to_string(e) + ": " + std::string(random.pick(LAYER_WORDS));
        // From 5 to 800 in steps of 0.01; eight significant digits write this without loss. The
        // sign is set afterwards, so a demolished element has the same range below zero.
        double amount = rounded(random.uniform(5.0, 800.0), 0.01);
        if (random.chance(DEMOLISHED_SHARE)) {
            amount = -amount;
        }
        // The axis number is drawn only when there is a comment; otherwise the attribute is
        // written empty.
        const std::string comment =
            random.chance(0.3) ? "Axis " + std::to_string(random.between(1, 30)) : std::string();
        file.row("Elements")
            .integer("ID", e)
            .integer("BuildingID", 1)
            .link("ConstructionLink", database_id, construction_id)
            .integer("SourceID", source_id)
            .flag("Enabled", enabled)
            .text("Name", name)
            .real("Amount", amount, 8)
            .integer("Order", e)
            .text("Comment", comment)
            .end_row();
    }
    write_constructions(file, constructions, products);
    return file.finish();
}

}  // namespace

// Needs at least one product, because the template layers pick from the list. 200 products give 3
// templates through the minimum, and 20000 give 200. An existing pair of files for the same size
// in the folder is overwritten.
DatasetFiles write_dataset(const std::filesystem::path& folder, const DatasetSize& size,
                           uint64_t seed) {
    // The one source of chance for both files. Products, templates, reference and project draw
    // from it in turn, so the same seed and size give the same files, and a change to an earlier
    // part alters the later ones.
    Random random(seed);
    std::vector<ProductPlan> products;
    products.reserve(size.products);
    for (uint32_t p = 0; p < size.products; ++p) {
        products.push_back(make_product(random));
    }
    // One template construction per hundred products, at least three.
    const uint32_t template_count = std::max(3u, size.products / 100);
    std::vector<ConstructionPlan> templates;
    for (uint32_t c = 0; c < template_count; ++c) {
        templates.push_back(make_construction(random, products, REFERENCE_SOURCES.size(), 2, 5));
    }

    const std::string name(size.name);
    DatasetFiles files;
    // The size's name is part of the file names, so several sizes can share one folder.
    files.reference = (folder / (name + "-reference.xml")).string();
    files.project = (folder / (name + "-project.xml")).string();
    files.bytes = write_reference(files.reference, random, products, templates);
    files.bytes += write_project(files.project, random, products, template_count, size.elements);
    return files;
}

}  // namespace verdane::bench
