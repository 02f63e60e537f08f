#pragma once
// The two ways integers are written: the engine's number form (" 5", "-5") and the plain
// form ("5", "-5") of the project file and the editors' boxes.
//
// Files print most numbers through a table of ready lines: a full project has two million
// frame lines, and copying eight bytes is far cheaper than printing a number.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace mirelle {

std::string numberForm(std::int32_t v); // leading blank for zero and positive values
std::string plainForm(std::int32_t v);
void appendNumberForm(std::string& out, std::int32_t v);
void appendPlainForm(std::string& out, std::int32_t v);

inline constexpr std::size_t MaxNumberForm = 12; // a blank or "-", and ten digits of 32 bits
inline constexpr std::size_t MaxNumberLine = 8;  // "-32768\r\n" or " 32767\r\n"

// The numbers most sprite sheets and records hold, each as the line " 5\r\n": without its
// blank it is the plain form's line, without its line end the number form.
inline constexpr int TabledNumbers = 1024;

struct NumberLineTable {
    char text[TabledNumbers][MaxNumberLine] = {};
    std::uint8_t size[TabledNumbers] = {}; // blank and line end included
};

constexpr NumberLineTable makeNumberLineTable() {
    NumberLineTable t;
    for (int v = 0; v < TabledNumbers; ++v) {
        char digits[4] = {};
        int n = 0;
        for (int rest = v; n == 0 || rest > 0; rest /= 10)
            digits[n++] = static_cast<char>('0' + rest % 10);
        char* line = t.text[v];
        int at = 0;
        line[at++] = ' ';
        while (n > 0)
            line[at++] = digits[--n];
        line[at++] = '\r';
        line[at++] = '\n';
        t.size[v] = static_cast<std::uint8_t>(at);
    }
    return t;
}

inline constexpr NumberLineTable NumberLines = makeNumberLineTable();

// The number form of v at `at`, which has room for MaxNumberForm bytes; returns where it ends
// (the bytes after it up to the room's end may have been written too).
inline char* printNumberForm(char* at, std::int32_t v) {
    if (v >= 0 && v < TabledNumbers) {
        std::memcpy(at, NumberLines.text[v], MaxNumberLine);
        return at + NumberLines.size[v] - 2;
    }
    if (v >= 0)
        *at++ = ' ';
    return std::to_chars(at, at + MaxNumberForm - 1, v).ptr;
}

// The same in the plain form.
inline char* printPlainForm(char* at, std::int32_t v) {
    if (v >= 0 && v < TabledNumbers) {
        std::memcpy(at, NumberLines.text[v] + 1, MaxNumberLine - 1);
        return at + NumberLines.size[v] - 3;
    }
    return std::to_chars(at, at + MaxNumberForm, v).ptr;
}

} // namespace mirelle
