#pragma once
// A JSON document parsed into values only as far as a project's document can reach: nesting no
// deeper than its layout, no member named twice in an object, no number beyond what a double
// holds, and no more memory than a small multiple of the document. Whatever goes beyond is
// refused at once, naming the JSON path of the value and why, before the rest is read.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace mirelle {

struct JsonBounds {
    std::size_t maxDepth = 6;          // objects and arrays within each other
    std::size_t memoryPerByte = 20;    // bytes of parsed values per byte of the document
    std::size_t memoryFloor = 1 << 20; // what any small document may take
};

// The document's root value, or one line saying what is wrong ("/Buttons/0/X: ...", or
// "not JSON: ..." for a document that is no JSON at all).
std::variant<nlohmann::json, std::string> parseBoundedJson(std::string_view document,
                                                           const JsonBounds& bounds = {});

// "/Sprites/3/Frames": a member name as a JSON pointer writes it ("~0" for "~", "~1" for "/").
std::string jsonPointerPart(std::string_view key);

} // namespace mirelle
