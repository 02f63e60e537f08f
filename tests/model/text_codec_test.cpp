#include "model/text_codec.h"

#include <gtest/gtest.h>

using namespace mirelle;

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Runs over all 256 values, the zero byte included, so the conversion must go by length and
    // not stop at a terminator.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const auto back = utf8ToBytes(bytesToUtf8(all));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, all);
}

TEST(TextCodec, ShowsWindows1252AndRefusesWhatCannotBeStored) {
    struct Case {
        const char* utf8;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"Level 2", std::string("Level 2")},
        {"\xE2\x82\xAC", std::string("\x80")},   // euro sign
        {"caf\xC3\xA9", std::string("caf\xE9")}, // e acute
        {"\xC2\x81", std::string("\x81")},       // undefined in 1252, kept as Latin-1
        {"\xE2\x98\x83", std::nullopt},          // snowman: no byte holds it
        {"\xF0\x9F\x98\x80", std::nullopt},      // emoji
        {"\xC3", std::nullopt},                  // truncated UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8ToBytes(c.utf8), c.bytes) << c.utf8;
    // The reverse direction for the euro sign: one stored byte becomes three.
    EXPECT_EQ(bytesToUtf8("\x80"), "\xE2\x82\xAC");
}

// A name in a message can neither begin a second line nor drive the terminal: each control
// character stands as \xHH of its bytes, everything else as it is, and escaping twice changes
// nothing.
TEST(TextCodec, EscapesControlCharactersForMessages) {
    struct Case {
        std::string text;
        TextBytes bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"level 2.dvb", TextBytes::Utf8, "level 2.dvb"},
        {"a\nb\r\tc", TextBytes::Utf8, "a\\x0Ab\\x0D\\x09c"},
        {"\x1b[2Jgone", TextBytes::Utf8, "\\x1B[2Jgone"},
        {std::string("nul\0byte", 8), TextBytes::Utf8, "nul\\x00byte"},
        {"del\x7f", TextBytes::Utf8, "del\\x7F"},
        {"caf\xC3\xA9 \xE2\x82\xAC", TextBytes::Utf8, "caf\xC3\xA9 \xE2\x82\xAC"}, // kept
        {"csi\xC2\x9B"
         "31m",
         TextBytes::Utf8, "csi\\xC2\\x9B31m"}, // C1 control
        {"stray\xE9 and cut\xC3", TextBytes::Utf8, "stray\\xE9 and cut\\xC3"},
        {"over\xC0\xAF", TextBytes::Utf8, "over\\xC0\\xAF"}, // an overlong "/"
        {"C:\\Games\\x", TextBytes::Utf8, "C:\\Games\\x"},   // backslashes stand
        {"caf\xE9 \x80", TextBytes::Stored, "caf\xE9 \x80"}, // Windows-1252 letters
        {"a\r\nb\x1b", TextBytes::Stored, "a\\x0D\\x0Ab\\x1B"},
        {"undefined\x81\x9D", TextBytes::Stored, "undefined\\x81\\x9D"}, // C1 once shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(escapedForMessage(c.text, c.bytes), c.shown);
        EXPECT_EQ(escapedForMessage(c.shown, c.bytes), c.shown);
    }
    EXPECT_EQ(quotedOnOneLine("two\r\nlines"), "\"two\\x0D\\x0Alines\"");
}
