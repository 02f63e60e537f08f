#include "model/numeric_box.h"

#include <gtest/gtest.h>

using namespace mirelle;

namespace {

struct Case {
    const char* text;
    NumberBoxRule rule;
    Int32 stored;
    std::optional<std::string> shown;
};

const NumberBoxRule Plain{};
const NumberBoxRule Capped{.maxChars = 3, .cap = 255};
const NumberBoxRule Point{.maxChars = 3, .cap = std::nullopt, .emptyValue = 12};
const NumberBoxRule DefaultFrame{.maxChars = 3, .noneValue = -1};
const NumberBoxRule Wide{
    .maxChars = 0, .cap = std::nullopt, .emptyValue = 0, .width = IntWidth::Bits32};

class NumberBox : public ::testing::TestWithParam<Case> {};

TEST_P(NumberBox, StoresAndShows) {
    const Case& c = GetParam();
    const NumberBoxOutcome got = numberBoxChange(c.text, c.rule);
    EXPECT_EQ(got.value, c.stored) << '"' << c.text << '"';
    EXPECT_EQ(got.shown, c.shown) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberBox,
    ::testing::Values(
        // reading stops at the first character that is not part of a number
        Case{"12ab", Plain, 12, {}}, Case{"abc", Plain, 0, {}}, Case{"1e", Plain, 1, {}},
        Case{"1E+", Plain, 1, {}}, Case{"-", Plain, 0, {}}, Case{"5.", Plain, 5, {}},
        // halves go to the even neighbour
        Case{"2.5", Plain, 2, {}}, Case{"3.5", Plain, 4, {}}, Case{"-2.5", Plain, -2, {}},
        Case{".5", Plain, 0, {}}, Case{"1.5", Plain, 2, {}}, Case{"2.51", Plain, 3, {}},
        Case{"-7", Plain, -7, {}}, Case{"+5", Plain, 5, {}},
        // blanks before the number are skipped; a box of blanks alone counts as emptied
        Case{"  42", Plain, 42, {}}, Case{"   ", Plain, 0, "0"}, Case{"\t8", Plain, 8, {}},
        // exponents, also with D
        Case{"1E3", Plain, 1000, {}}, Case{"1D2", Plain, 100, {}}, Case{"25e-1", Plain, 2, {}},
        // hex and octal, read as plain non-negative numbers
        Case{"&HFF", Plain, 255, {}}, Case{"&hff", Plain, 255, {}}, Case{"&O17", Plain, 15, {}},
        Case{"&H", Plain, 0, {}}, Case{"&", Plain, 0, {}}, Case{"&HFFFF", Plain, 32767, "32767"},
        Case{"&H7FFF", Plain, 32767, {}}, Case{"&O9", Plain, 0, {}},
        // beyond the 16-bit range the value and the box land on the range's edge
        Case{"99999", Plain, 32767, "32767"}, Case{"-99999", Plain, -32768, "-32768"},
        Case{"32767.5", Plain, 32767, "32767"}, Case{"32766.5", Plain, 32766, {}},
        Case{"1E400", Plain, 32767, "32767"}, Case{"-1E400", Plain, -32768, "-32768"},
        Case{"1E-400", Plain, 0, {}},
        // an empty box turns into 0
        Case{"", Plain, 0, "0"},
        // the 255 cap: only numbers above it, negative numbers as typed
        Case{"300", Capped, 255, "255"}, Case{"255", Capped, 255, {}},
        Case{"256", Capped, 255, "255"}, Case{"255.4", Capped, 255, "255"},
        Case{"-7", Capped, -7, {}}, Case{"99999", Capped, 255, "255"},
        Case{"-99999", Capped, -32768, "-32768"}, Case{"", Capped, 0, "0"},
        Case{"&HFF", Capped, 255, {}},
        // the point box turns an empty box into 12
        Case{"", Point, 12, "12"}, Case{"8", Point, 8, {}}, Case{"x", Point, 0, {}},
        Case{" ", Point, 12, "12"},
        // the default frame: an empty box and exactly "-1" stand for no frame, shown empty
        Case{"", DefaultFrame, -1, {}}, Case{"-1", DefaultFrame, -1, ""},
        Case{" ", DefaultFrame, -1, ""}, Case{"5", DefaultFrame, 5, {}},
        Case{"0", DefaultFrame, 0, {}}, Case{"-2", DefaultFrame, -2, {}},
        Case{"-1.", DefaultFrame, -1, {}}, Case{"x", DefaultFrame, 0, {}},
        // SoundMix holds 32 bits
        Case{"44100", Wide, 44100, {}}, Case{"99999", Wide, 99999, {}},
        Case{"3000000000", Wide, 2147483647, "2147483647"},
        Case{"-3000000000", Wide, -2147483647 - 1, "-2147483648"}, Case{"", Wide, 0, "0"}));

TEST(LeadingNumber, ReadsFractionsAndExponents) {
    EXPECT_DOUBLE_EQ(leadingNumber("12.75xyz"), 12.75);
    EXPECT_DOUBLE_EQ(leadingNumber("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(leadingNumber("1.5D1"), 15.0);
    EXPECT_DOUBLE_EQ(leadingNumber("1 2"), 1.0);
}

} // namespace
