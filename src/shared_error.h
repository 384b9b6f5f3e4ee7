#pragma once
// SharedError: the anticipated errors of a calculation, returned as values and
// printed or dropped by whoever receives them (unlike faults).

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace verdane {

class SharedError {
  public:
    enum class Kind {
        Io,
        CFFITypeError,
        MissingStage,
        MissingIndicator,
        MissingIndicatorGroup,
        SkippingStageCalculation,
    };

    static SharedError io(std::error_code error);
    static SharedError cffi_type_error(std::string message);
    static SharedError missing_stage(std::string message);
    static SharedError missing_indicator(std::string message);
    static SharedError missing_indicator_group(std::string message);
    static SharedError skipping_stage_calculation(std::string message);

    Kind kind() const { return kind_; }

    // The message of the five message variants; the I/O error's text for Io.
    std::string_view description() const;

    // The text form: exactly the message (for Io, the I/O error's text).
    void fmt(std::string& out) const;
    std::string to_string() const;

    // The debug form: the variant's name and the payload's debug form in
    // parentheses, such as MissingStage("Missing stage A1_3").
    std::string debug() const;

    bool operator==(const SharedError&) const = default;

  private:
    SharedError(Kind kind, std::string message, std::error_code io_error)
        : kind_(kind), message_(std::move(message)), io_error_(io_error) {}

    Kind kind_;
    std::string message_;  // for Io: the error's text, kept for description()
    std::error_code io_error_;
};

// The outcome of an operation that succeeds or returns a SharedError: empty on
// success.
using ErrorResult = std::optional<SharedError>;

}  // namespace verdane
