// Documents made to hurt the importer: numbers beyond any type, nesting without end, floods of
// empty values, members named twice. Each is refused in one line that names the JSON path and
// why, without a crash, and nothing is imported.
#include "projectfile/bounded_json.h"
#include "projectfile/project_json.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace mirelle {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

// A flood of values inside the Buttons array, as a hostile document would hold them.
std::string inButtons(const std::string& values) {
    return "{\"Format\": \"Mirelle project\", \"Version\": 1, \"Buttons\": [" + values + "]}";
}

TEST(HostileJson, EachIsRefusedWithItsPathAndWhy) {
    struct Case {
        const char* what;
        std::string document;
        std::string problem; // the whole message, or its start when it ends with "..."
    };
    const Case cases[] = {
        {"a number beyond any field", inButtons("{\"Slot\": 0, \"X\": 1e999}"),
         "/Buttons/0/X: the number 1e999 is too large for any field"},
        {"a negative one", "{\"Format\": -1e400}",
         "/Format: the number -1e400 is too large for any field"},
        {"a hundred thousand nested arrays",
         inButtons(repeated("[", 100000) + repeated("]", 100000)),
         "/Buttons/0/0/0/0/0: nested deeper than the 6 levels of a project's document"},
        {"nested objects", repeated("{\"a\":", 100000) + "1" + repeated("}", 100000),
         "/a/a/a/a/a/a: nested deeper than the 6 levels of a project's document"},
        {"a member named twice", "{\"Format\": \"Mirelle project\", \"Format\": \"x\"}",
         "/Format: the object names this member twice"},
        {"twice within a record", inButtons("{\"Slot\": 0, \"X\": 1, \"Y\": 2, \"X\": 3}"),
         "/Buttons/0/X: the object names this member twice"},
        {"a flood of empty arrays", inButtons(repeated("[],", 1'500'000) + "[]"), "/Buttons/..."},
        {"a flood of empty objects", inButtons(repeated("{},", 1'500'000) + "{}"), "/Buttons/..."},
        {"a flood of short texts", inButtons(repeated("\"\",", 1'500'000) + "\"\""),
         "/Buttons/..."},
        {"not JSON at all", "{\"Format\": ", "not JSON: parse error at line 1, column 12..."},
        {"a huge token in the parse error", "{\"Format\": " + repeated("t", 1'000'000),
         "not JSON: ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        const std::vector<std::string> problems = projectFromJson(c.document, p);
        ASSERT_EQ(problems.size(), 1u) << problems.front();
        const std::string& m = problems.front();
        if (c.problem.ends_with("...")) {
            const std::string start = c.problem.substr(0, c.problem.size() - 3);
            EXPECT_EQ(m.rfind(start, 0), 0u) << m;
        } else {
            EXPECT_EQ(m, c.problem);
        }
        EXPECT_LT(m.size(), 300u) << m;
        EXPECT_EQ(m.find('\n'), std::string::npos);
        EXPECT_TRUE(p.list(Category::Buttons).empty());
    }
}

// The floods are refused for their memory, as soon as it passes a small multiple of the
// document, and not for their shape after they were all built.
TEST(HostileJson, MemoryStaysWithinASmallMultipleOfTheDocument) {
    const std::string flood = inButtons(repeated("[],", 1'000'000) + "[]");
    const auto parsed = parseBoundedJson(flood);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    const std::string& refusal = std::get<std::string>(parsed);
    EXPECT_NE(refusal.find("more memory than 20 times its size"), std::string::npos) << refusal;
    // It stopped part of the way in: the path names the element where the budget ran out.
    const std::size_t element = std::stoul(refusal.substr(std::string("/Buttons/").size()));
    EXPECT_GT(element, 100'000u);
    EXPECT_LT(element, 1'000'000u);

    // Within the same budget, a document of the same size in the layout's shape is whole.
    JsonBounds tight;
    tight.memoryFloor = 0;
    const std::string numbers = "[" + repeated("10,", 1'000'000) + "10]";
    EXPECT_TRUE(std::holds_alternative<nlohmann::json>(parseBoundedJson(numbers, tight)));
}

} // namespace
} // namespace mirelle
