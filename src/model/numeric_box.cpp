#include "numeric_box.h"

#include "number_form.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace mirelle {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digitValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// Hex and octal digits are read as a plain non-negative number, so "&HFFFF" is 65535 and
// lands on the range's edge instead of wrapping round to -1.
double radixNumber(std::string_view digits, int radix) {
    double v = 0;
    for (const char c : digits) {
        const int d = digitValue(c);
        if (d >= radix)
            break;
        v = v * radix + d;
    }
    return v;
}

std::size_t skipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

} // namespace

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::string_view s = text.substr(i);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return radixNumber(s.substr(2), 16);
        if (s[1] == 'O' || s[1] == 'o')
            return radixNumber(s.substr(2), 8);
        return 0;
    }

    // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::string number;
    std::size_t j = 0;
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
        ++j;
    const std::size_t intStart = j;
    j = skipDigits(s, j);
    bool anyDigit = j > intStart;
    if (j < s.size() && s[j] == '.') {
        const std::size_t fracStart = j + 1;
        const std::size_t fracEnd = skipDigits(s, fracStart);
        anyDigit = anyDigit || fracEnd > fracStart;
        j = fracEnd;
    }
    if (!anyDigit)
        return 0;
    number.assign(s.substr(0, j));
    if (j < s.size() && (s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd')) {
        std::size_t k = j + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-'))
            ++k;
        const std::size_t expEnd = skipDigits(s, k);
        if (expEnd > k) { // an exponent without digits is not part of the number
            number += 'e';
            number.append(s.substr(j + 1, expEnd - j - 1));
        }
    }

    // from_chars takes no leading '+' and ignores the locale, which the window system may set.
    std::string_view digits = number;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    double v = 0;
    const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        const bool negative = digits.front() == '-';
        const bool tiny = number.find("e-") != std::string::npos;
        if (tiny)
            return 0;
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return v;
}

double roundHalfEven(double x) {
    if (!std::isfinite(x))
        return x;
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

NumberBoxOutcome numberBoxChange(std::string_view text, const NumberBoxRule& rule) {
    // Blanks alone read as no number: the box counts as emptied, so that a blank in Text
    // Point gives its 12 and not 0.
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
        if (rule.noneValue)
            return {*rule.noneValue, text.empty() ? std::nullopt : std::optional<std::string>("")};
        return {rule.emptyValue, plainForm(rule.emptyValue)};
    }
    if (rule.noneValue && text == plainForm(*rule.noneValue))
        return {*rule.noneValue, std::string()};

    const double number = leadingNumber(text);
    if (rule.cap && number > *rule.cap)
        return {*rule.cap, plainForm(*rule.cap)};

    const double lowest = rule.width == IntWidth::Bits16 ? std::numeric_limits<Int16>::min()
                                                         : std::numeric_limits<Int32>::min();
    const double highest = rule.width == IntWidth::Bits16 ? std::numeric_limits<Int16>::max()
                                                          : std::numeric_limits<Int32>::max();
    const double rounded = roundHalfEven(number);
    if (rounded < lowest || rounded > highest) {
        const auto clamped = static_cast<Int32>(rounded < lowest ? lowest : highest);
        return {clamped, plainForm(clamped)};
    }
    return {static_cast<Int32>(rounded), std::nullopt};
}

} // namespace mirelle
