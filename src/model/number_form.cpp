/*
 * Writes integers in decimal; both forms share appendPlainForm and differ only in the leading
 * blank.
 */
#include "number_form.h"

#include <charconv>

namespace mirelle {

void appendPlainForm(std::string& out, std::int32_t v) {
    // The longest value, -2147483648, needs 11 characters, so the conversion cannot run out of
    // room.
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

void appendNumberForm(std::string& out, std::int32_t v) {
    if (v >= 0)
        out.push_back(' ');
    appendPlainForm(out, v);
}

std::string numberForm(std::int32_t v) {
    std::string s;
    appendNumberForm(s, v);
    return s;
}

std::string plainForm(std::int32_t v) {
    std::string s;
    appendPlainForm(s, v);
    return s;
}

} // namespace mirelle
