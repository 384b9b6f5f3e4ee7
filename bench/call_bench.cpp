// Benchmark of one whole call: writes generated inputs of growing size, runs
// the steps of process_buffer one by one and prints the median seconds of
// each step per size, then times one call of the C entry on the same files.

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "call_dataset.h"
#include "fault.h"
#include "json_document.h"
#include "parser.h"
#include "test_support.h"
#include "tree.h"
#include "verdane.h"

namespace verdane::bench {
namespace {

// parse_sizes looks a size up here by its exact name, and print_usage lists the entries in this
// order.
constexpr std::array<DatasetSize, 3> SIZES = {
    {{"small", 200, 100}, {"medium", 5000, 2000}, {"large", 20000, 8000}}};
// parse_options dereferences the parsed result of this list without a check, so each name in it
// has to exist in SIZES.
constexpr std::string_view DEFAULT_SIZES = "small,medium";
constexpr int DEFAULT_REPETITIONS = 5;
constexpr int MAX_REPETITIONS = 1000;
constexpr uint64_t DEFAULT_SEED = 1;

// The values index both PHASE_NAMES and PhaseSeconds, and their order is the row order of the
// table. PHASE_COUNT has to stay last because it sizes those arrays. WHOLE is no step of its own:
// PhaseClock::finish fills it, not a lap.
enum Phase { READ, BUILD, CALCULATE, SUMS, ENCODE, RELEASE, WHOLE, PHASE_COUNT };
constexpr std::array<std::string_view, PHASE_COUNT> PHASE_NAMES = {
    "read", "build", "calculate", "sums", "encode", "release", "whole (steps)"};
using PhaseSeconds = std::array<double, PHASE_COUNT>;

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Times consecutive phases: each lap ends one phase and starts the next; the
// whole runs from the clock's creation to the last lap.
class PhaseClock {
  public:
    // The clock is read once and the reading both ends this phase and starts the next, so no time
    // falls between two phases and they add up to the whole. A second lap for the same phase would
    // overwrite the first.
    void lap(Phase phase) {
        const Clock::time_point now = Clock::now();
        seconds_[phase] = seconds_between(last_, now);
        last_ = now;
    }
    // Measures up to the last lap and not up to this call, so checks made after that lap are left
    // out. Laps at 2 s and 5 s after creation give phases of 2 s and 3 s and a whole of 5 s.
    PhaseSeconds finish() {
        seconds_[WHOLE] = seconds_between(start_, last_);
        return seconds_;
    }

  private:
    // Members are initialised in the order of their declaration, so start_ has to stand before
    // last_, which copies it.
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_ = start_;
    PhaseSeconds seconds_{};
};

struct StepsRun {
    PhaseSeconds seconds;
    std::size_t document_bytes;
};

// The steps of process_buffer in its order, each timed. Anything short of a
// calculated document is an error: the generated input must calculate.
StepsRun run_steps(const DatasetFiles& files) {
    // Created before the parser, so that constructing the parser counts towards the read phase.
    PhaseClock clock;
    Parser parser;
    parser.parse_file(files.project, true);
    parser.parse_file(files.reference, false);
    // Checks the store as a whole, so it comes after both files have been parsed into the same
    // parser.
    parser.assert_store();
    clock.lap(READ);

    // Held by pointer so that root.reset() can destroy the tree inside a phase of its own. A plain
    // local would only be destroyed on return, after the last lap.
    auto root = std::make_unique<RootNode>();
    root->from_parser(std::move(parser));
    // front() on an empty list is undefined, so a store without a building has to stop here.
    if (root->children.empty()) {
        throw std::runtime_error("no building in the record store");
    }
    clock.lap(BUILD);

    // Refers into the tree and dangles once root is reset below. The generated project has exactly
    // one building, so the first is all there is to calculate.
    BuildingNode& building = root->children.front();
    // The result converts to true when it holds an error, which is then turned into an exception
    // that run() reports.
    if (const ErrorResult error = building.calculate()) {
        throw std::runtime_error("the materials calculation failed: " + error->to_string());
    }
    clock.lap(CALCULATE);
    building.calculate_hierarchy_sums();
    clock.lap(SUMS);

    // Stays alive past the release of the tree because its size is needed below. It is destroyed
    // on return, after the last lap, so its own release is in none of the phases.
    const TextBuffer document = encode_json_buffer(*root);
    clock.lap(ENCODE);
    root.reset();
    clock.lap(RELEASE);

    if (document.size() == 0) {
        throw std::runtime_error("the steps gave an empty document");
    }
    return {clock.finish(), document.size()};
}

// One call of the C entry, timed from the call to its return. Its document
// must be as long as the one of the steps.
double run_c_entry(const DatasetFiles& files, std::size_t steps_document_bytes) {
    // Holds a pointer into files.reference, which has to stay unchanged until the call below has
    // returned.
    const std::array<const char*, 1> libraries = {files.reference.c_str()};
    const Clock::time_point start = Clock::now();
    char* document =
        process_xml_file_to_json(files.project.c_str(), libraries.data(), libraries.size());
    // The end is read before strlen and free_string, so neither walking the document nor releasing
    // it is part of the figure.
    const double seconds = seconds_between(start, Clock::now());
    if (document == nullptr) {
        throw std::runtime_error("the C entry refused its arguments");
    }
    const std::size_t bytes = std::strlen(document);
    // The length is taken first and the document released straight after, since the checks below
    // may throw and would otherwise leak it.
    free_string(document);
    if (bytes == 0) {
        throw std::runtime_error("the C entry gave the empty document: the call faulted");
    }
    // Equal lengths are the cheap sign that both ways did the same work. With different documents
    // the two times could not be compared.
    if (bytes != steps_document_bytes) {
        throw std::runtime_error("the C entry's document has " + std::to_string(bytes) +
                                 " bytes, the steps' " + std::to_string(steps_document_bytes));
    }
    return seconds;
}

// What the system takes to provide fresh memory of `bytes` and to take it
// back: any call that hands over a document of that size pays it, so it is
// the part of the C entry's time that no faster code can remove.
double run_fresh_memory(std::size_t bytes) {
    constexpr std::size_t PAGE_BYTES = 4096;
    const Clock::time_point start = Clock::now();
    char* memory = static_cast<char*>(std::malloc(bytes));
    if (memory == nullptr) {
        throw std::runtime_error("no memory for " + std::to_string(bytes) + " bytes");
    }
    // One write per page, through a volatile pointer so that the compiler
    // keeps the writes to memory that is released right after them.
    volatile char* const pages = memory;
    // Touching one byte is enough to make the system back a whole page. For 10000 bytes the writes
    // go to 0, 4096 and 8192, three pages.
    for (std::size_t at = 0; at < bytes; at += PAGE_BYTES) {
        pages[at] = '0';
    }
    std::free(memory);
    // Read after free, so handing the memory back is included.
    return seconds_between(start, Clock::now());
}

// Takes its own copy because it sorts. {3, 1, 2} gives 2, and {4, 1, 3, 2} gives (2 + 3) / 2 =
// 2.5. The list must not be empty; measure guarantees that because parse_options refuses fewer
// than one repetition.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

struct SizeResult {
    DatasetSize size;
    uint64_t input_bytes = 0;
    PhaseSeconds median{};
    double c_entry = 0.0;
    double fresh_memory = 0.0;
    std::size_t document_bytes = 0;
};

// Writes the files for one size, repeats the timed steps on them, reduces the samples to medians
// and then times the C entry and the fresh memory once each. Progress goes to standard error so
// that standard output carries the table alone.
SizeResult measure(const DatasetSize& size, const std::filesystem::path& folder, int repetitions,
                   uint64_t seed) {
    // The name is a view without a promised terminating zero, so its length is passed as the
    // precision.
    std::fprintf(stderr, "%.*s: writing %u products, %u elements ...",
                 static_cast<int>(size.name.size()), size.name.data(), size.products,
                 size.elements);
    std::fflush(stderr);
    const DatasetFiles files = write_dataset(folder, size, seed);
    std::fprintf(stderr, " %.2f MB; %d repetition%s and one call of the C entry\n",
                 static_cast<double>(files.bytes) / 1e6, repetitions, repetitions == 1 ? "" : "s");

    SizeResult result{size, files.bytes, {}, 0.0, 0.0, 0};
    std::array<std::vector<double>, PHASE_COUNT> samples;
    for (int r = 0; r < repetitions; ++r) {
        const StepsRun run = run_steps(files);
        // The first run has nothing to compare with. From the second on, a different length would
        // mean that the steps are not repeatable and their median is meaningless.
        if (r > 0 && run.document_bytes != result.document_bytes) {
            throw std::runtime_error("the document's length changed between repetitions");
        }
        result.document_bytes = run.document_bytes;
        for (std::size_t p = 0; p < PHASE_COUNT; ++p) {
            samples[p].push_back(run.seconds[p]);
        }
    }
    for (std::size_t p = 0; p < PHASE_COUNT; ++p) {
        result.median[p] = median(std::move(samples[p]));
    }
    // Runs after the repetitions because it needs the document length they found, so the input
    // files have already been read at least once by then.
    result.c_entry = run_c_entry(files, result.document_bytes);
    result.fresh_memory = run_fresh_memory(result.document_bytes);
    return result;
}

// The table: one column per size, one row per quantity. Every number ends at
// the same place in its column; a phase's share of the whole follows it.

constexpr std::size_t LABEL_WIDTH = 18;
// Of these 20 characters 15 hold the number and 5 the share; "100%" still leaves a blank in front.
constexpr std::size_t COLUMN_WIDTH = 20;
constexpr std::size_t SHARE_WIDTH = 5;

std::string fixed(double value, int decimals) {
    std::array<char, 64> text;
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// The comparison comes before the subtraction because the sizes are unsigned and would wrap
// around. "1.50" in a width of 15 gets 11 blanks; a text wider than the column is kept whole and
// pushes the rest of the line to the right.
std::string right_aligned(std::string_view text, std::size_t width) {
    std::string out(width > text.size() ? width - text.size() : 0, ' ');
    out += text;
    return out;
}

double megabytes(uint64_t bytes) {
    return static_cast<double>(bytes) / 1e6;
}

// A cell: the number, and the share of the whole or nothing.
using Cell = std::pair<std::string, std::string>;

// Calls cell_of once per size, in the order of the results. A label longer than LABEL_WIDTH is cut
// by the resize, so new labels have to fit in 18 characters.
template <class CellOf>
void print_row(std::string_view label, const std::vector<SizeResult>& results, CellOf cell_of) {
    std::string line(label);
    line.resize(LABEL_WIDTH, ' ');
    for (const SizeResult& result : results) {
        const auto [number, share] = cell_of(result);
        line += right_aligned(number, COLUMN_WIDTH - SHARE_WIDTH);
        line += right_aligned(share, SHARE_WIDTH);
    }
    // No blanks at the end of a line.
    line.erase(line.find_last_not_of(' ') + 1);
    std::puts(line.c_str());
}

void print_table(const std::vector<SizeResult>& results, int repetitions) {
    std::printf(
        "verdane_call_bench: one call of process_xml_file_to_json, step by step\n"
        "seconds: median of %d repetition%s, with the share of the whole; MB = 1e6 bytes\n\n",
        repetitions, repetitions == 1 ? "" : "s");
    print_row("", results, [](const SizeResult& r) { return Cell(r.size.name, ""); });
    print_row("products", results,
              [](const SizeResult& r) { return Cell(std::to_string(r.size.products), ""); });
    print_row("elements", results,
              [](const SizeResult& r) { return Cell(std::to_string(r.size.elements), ""); });
    print_row("input MB", results,
              [](const SizeResult& r) { return Cell(fixed(megabytes(r.input_bytes), 2), ""); });
    // A share is the phase's median over the median of the whole: 0.5 s of 2.0 s prints as 25%.
    // The medians are taken separately for each phase and then rounded, so the shares need not add
    // up to exactly 100.
    for (std::size_t p = 0; p < PHASE_COUNT; ++p) {
        print_row(PHASE_NAMES[p], results, [p](const SizeResult& r) {
            const std::string share =
                p == WHOLE ? "" : fixed(100.0 * r.median[p] / r.median[WHOLE], 0) + "%";
            return Cell(fixed(r.median[p], 4), share);
        });
    }
    print_row("C entry (1 run)", results,
              [](const SizeResult& r) { return Cell(fixed(r.c_entry, 4), ""); });
    print_row("fresh memory", results,
              [](const SizeResult& r) { return Cell(fixed(r.fresh_memory, 4), ""); });
    print_row("document MB", results,
              [](const SizeResult& r) { return Cell(fixed(megabytes(r.document_bytes), 2), ""); });
    print_row("output MB/s", results, [](const SizeResult& r) {
        return Cell(fixed(megabytes(r.document_bytes) / r.median[WHOLE], 1), "");
    });
    std::puts(
        "\nread: both files read and the store checked; build: the tree; calculate, sums: the\n"
        "first building; encode: the JSON document; release: destroying the tree. C entry:\n"
        "process_xml_file_to_json on its worker thread. fresh memory: obtaining new memory of\n"
        "the document's size, one write per page, and releasing it: the C entry pays it anyway.\n"
        "output MB/s: document MB / whole.");
}

struct Options {
    bool help = false;
    int repetitions = DEFAULT_REPETITIONS;
    std::vector<DatasetSize> sizes;
    uint64_t seed = DEFAULT_SEED;
};

void print_usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: verdane_call_bench [--repetitions=N] [--sizes=LIST] [--seed=N]\n"
                 "Writes generated inputs into a temporary folder, times the steps of one call\n"
                 "of process_xml_file_to_json on them and prints a table of the medians.\n"
                 "  --repetitions=N  runs of the steps per size (default %d, at most %d)\n"
                 "  --sizes=LIST     comma-separated sizes (default %.*s):\n",
                 DEFAULT_REPETITIONS, MAX_REPETITIONS, static_cast<int>(DEFAULT_SIZES.size()),
                 DEFAULT_SIZES.data());
    for (const DatasetSize& size : SIZES) {
        std::fprintf(out, "                     %-7.*s %6u products, %5u elements\n",
                     static_cast<int>(size.name.size()), size.name.data(), size.products,
                     size.elements);
    }
    std::fprintf(out, "  --seed=N         seed of the generated inputs (default %llu)\n",
                 static_cast<unsigned long long>(DEFAULT_SEED));
}

// Accepts the text only if the number uses it up entirely: "5" gives 5, while "5x", an empty text,
// a leading blank or plus sign, and a value outside the range of the type give none.
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Keeps the order and any repetition of the names. "small,medium" is cut at index 5 into "small"
// and the rest, "medium". An unknown name refuses the whole list, and so does the empty name left
// by a trailing comma.
std::optional<std::vector<DatasetSize>> parse_sizes(std::string_view list) {
    std::vector<DatasetSize> sizes;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const auto found =
            std::find_if(SIZES.begin(), SIZES.end(),
                         [name](const DatasetSize& size) { return size.name == name; });
        if (found == SIZES.end()) {
            return std::nullopt;
        }
        sizes.push_back(*found);
        if (comma == std::string_view::npos) {
            return sizes;
        }
        list.remove_prefix(comma + 1);
    }
}

// The options, or none after a message on standard error.
std::optional<Options> parse_options(int argc, char** argv) {
    Options options;
    options.sizes = *parse_sizes(DEFAULT_SIZES);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Splits at the first equals sign: "--seed=7" becomes "--seed" and "7". Without one the
        // whole argument is the name and the value is empty, which the number and size parsers
        // refuse.
        const std::size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : argument.substr(equals + 1);
        // Stays false for a name that matches no branch, so unknown options end in the same
        // refusal as bad values.
        bool valid = false;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            valid = true;
        } else if (name == "--repetitions") {
            const std::optional<int> count = parse_number<int>(value);
            valid = count && *count >= 1 && *count <= MAX_REPETITIONS;
            // The fallback 0 never reaches a run, because a missing number also leaves valid
            // false.
            options.repetitions = count.value_or(0);
        } else if (name == "--sizes") {
            std::optional<std::vector<DatasetSize>> sizes = parse_sizes(value);
            valid = sizes.has_value();
            if (valid) {
                options.sizes = std::move(*sizes);
            }
        } else if (name == "--seed") {
            const std::optional<uint64_t> seed = parse_number<uint64_t>(value);
            valid = seed.has_value();
            options.seed = seed.value_or(0);
        }
        if (!valid) {
            std::fprintf(stderr, "verdane_call_bench: bad argument \"%s\"\n", argv[i]);
            print_usage(stderr);
            return std::nullopt;
        }
    }
    return options;
}

// Measures all sizes before printing, so a failure at any size gives a message and exit code 1
// without a table. The folder object lives until the table is printed.
int run(const Options& options) {
    try {
        const verdane::testing::TempDir folder;
        std::vector<SizeResult> results;
        for (const DatasetSize& size : options.sizes) {
            results.push_back(measure(size, folder.path(), options.repetitions, options.seed));
        }
        print_table(results, options.repetitions);
        return 0;
    } catch (const Fault&) {
        // The fault's report is on standard error already.
        std::fputs("\nverdane_call_bench: the generated input did not calculate\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "\nverdane_call_bench: %s\n", error.what());
    }
    return 1;
}

}  // namespace
}  // namespace verdane::bench

// Exit codes: 0 for a finished run or for help, 1 for a failed run, 2 for arguments that were
// refused.
int main(int argc, char** argv) {
    const std::optional<verdane::bench::Options> options =
        verdane::bench::parse_options(argc, argv);
    if (!options) {
        return 2;
    }
    if (options->help) {
        verdane::bench::print_usage(stdout);
        return 0;
    }
    return verdane::bench::run(*options);
}
