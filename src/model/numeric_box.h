#pragma once
// The rule every numeric box follows: the leading number of the text, rounded with halves to
// the even neighbour, kept inside the target's range and under an optional cap. An empty box
// turns into its empty value, or stays empty where a value stands for none.

#include "records.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirelle {

enum class IntWidth { Bits16, Bits32 };

struct NumberBoxRule {
    int maxChars = 0;                        // characters the box accepts as typed; 0 for no limit
    std::optional<Int32> cap = std::nullopt; // a larger number turns the box into the cap
    Int32 emptyValue = 0;                    // what an emptied box shows and stores
    IntWidth width = IntWidth::Bits16;
    // A value that stands for none (no default frame): an empty box stores it and stays
    // empty, and a box showing exactly this value is emptied.
    std::optional<Int32> noneValue = std::nullopt;
};

struct NumberBoxOutcome {
    Int32 value = 0;                  // what the field stores
    std::optional<std::string> shown; // the text the box must show instead, if it must change

    bool operator==(const NumberBoxOutcome&) const = default;
};

// The number a text starts with: blanks skipped, then sign, digits, decimal point and digits,
// exponent E or D; or "&H" hex and "&O" octal digits. 0 when the text holds no number.
double leadingNumber(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour.
double roundHalfEven(double x);

NumberBoxOutcome numberBoxChange(std::string_view text, const NumberBoxRule& rule);

} // namespace mirelle
