#include "bounded_json.h"

#include "model/text_codec.h"

#include <cmath>
#include <optional>
#include <vector>

namespace mirelle {

namespace {

using Json = nlohmann::json;

// What the values cost, as the library keeps them: a value in its parent, a member's node in
// its object's tree and its name, a string's heap block. An array's room doubles as it grows.
constexpr std::size_t ValueBytes = sizeof(Json);
constexpr std::size_t HeapBlock = 16; // what the allocator adds to each block
constexpr std::size_t MemberBytes = 32 + sizeof(std::string) + sizeof(Json) + HeapBlock;
constexpr std::size_t ContainerBytes = 48 + HeapBlock;
constexpr std::size_t ShortString = 15; // held within the string itself

// A token or message of the document cut to a length a message line can show.
std::string shortened(const std::string& s, std::size_t most = 40) {
    return s.size() <= most ? s : s.substr(0, most) + "...";
}

std::size_t stringBytes(std::size_t size) {
    return size > ShortString ? size + 1 + HeapBlock : 0;
}

class BoundedBuilder final : public nlohmann::json_sax<Json> {
public:
    BoundedBuilder(std::size_t documentSize, const JsonBounds& bounds)
        : bounds_(bounds)
        , budget_(std::max(bounds.memoryFloor, documentSize * bounds.memoryPerByte)) {}

    Json root;
    std::optional<std::string> error;

    bool null() override { return add(Json(nullptr), 0); }
    bool boolean(bool v) override { return add(Json(v), 0); }
    bool number_integer(number_integer_t v) override { return add(Json(v), 0); }
    bool number_unsigned(number_unsigned_t v) override { return add(Json(v), 0); }
    bool number_float(number_float_t v, const string_t&) override { return add(Json(v), 0); }
    bool string(string_t& v) override {
        const std::size_t extra = HeapBlock + sizeof(std::string) + stringBytes(v.size());
        return add(Json(std::move(v)), extra);
    }
    bool binary(binary_t&) override { return refuse("binary values are no JSON"); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        Level& level = levels_.back();
        level.key = name;
        if (level.value->contains(name))
            return refuse("the object names this member twice");
        return spend(MemberBytes + stringBytes(name.size()));
    }

    bool parse_error(std::size_t, const std::string& token,
                     const nlohmann::detail::exception& e) override {
        if (e.id == 406) // a number beyond what a double holds
            return refuse("the number " + shortened(token) + " is too large for any field");
        // "[json.exception.parse_error.101] parse error at line 2, column 3: ..."
        std::string what = e.what();
        if (const auto cut = what.find("] "); cut != std::string::npos)
            what.erase(0, cut + 2);
        if (!error)
            error = escapedForMessage("not JSON: " + shortened(what, 200));
        return false;
    }

private:
    struct Level {
        Json* value;
        std::string key; // of the member being read, in an object
    };

    // Where the next value goes, as a JSON pointer: an outer array's last element is the open
    // container within it.
    std::string path() const {
        std::string s;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const Json& v = *levels_[i].value;
            const std::size_t next = v.size() - (i + 1 < levels_.size() ? 1 : 0);
            s += "/" + (v.is_object() ? jsonPointerPart(levels_[i].key) : std::to_string(next));
        }
        return s.empty() ? "/" : s;
    }

    bool refuse(const std::string& why) {
        if (!error)
            error = escapedForMessage(path() + ": " + why);
        return false;
    }

    bool spend(std::size_t bytes) {
        spent_ += bytes;
        if (spent_ <= budget_)
            return true;
        return refuse("the document needs more memory than " +
                      std::to_string(bounds_.memoryPerByte) +
                      " times its size, which no project's document does");
    }

    // The value put in its place in its parent.
    Json* place(Json&& v) {
        if (levels_.empty()) {
            root = std::move(v);
            return &root;
        }
        Level& level = levels_.back();
        if (level.value->is_object())
            return &((*level.value)[level.key] = std::move(v));
        level.value->push_back(std::move(v));
        return &level.value->back();
    }

    // The value in its place, once its cost fits the budget; nullptr when it does not.
    Json* put(Json&& v, std::size_t extra) {
        // An array's room doubles as it grows: an element costs half as much again, on average.
        const bool inArray = !levels_.empty() && levels_.back().value->is_array();
        if (!spend(extra + (inArray ? ValueBytes * 3 / 2 : ValueBytes)))
            return nullptr;
        return place(std::move(v));
    }

    bool add(Json&& v, std::size_t extra) { return put(std::move(v), extra) != nullptr; }

    bool open(Json&& container) {
        if (levels_.size() >= bounds_.maxDepth)
            return refuse("nested deeper than the " + std::to_string(bounds_.maxDepth) +
                          " levels of a project's document");
        Json* at = put(std::move(container), ContainerBytes);
        if (at == nullptr)
            return false;
        // Only the innermost open container grows, so the places of the outer ones hold.
        levels_.push_back({at, {}});
        return true;
    }

    bool close() {
        levels_.pop_back();
        return true;
    }

    const JsonBounds& bounds_;
    std::size_t budget_;
    std::size_t spent_ = 0;
    std::vector<Level> levels_;
};

} // namespace

std::string jsonPointerPart(std::string_view key) {
    std::string s;
    for (const char c : key)
        s += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return s;
}

std::variant<Json, std::string> parseBoundedJson(std::string_view document,
                                                 const JsonBounds& bounds) {
    BoundedBuilder builder(document.size(), bounds);
    const bool parsed = Json::sax_parse(document, &builder, Json::input_format_t::json, true);
    if (!parsed || builder.error)
        return builder.error.value_or("not JSON");
    return std::move(builder.root);
}

} // namespace mirelle
