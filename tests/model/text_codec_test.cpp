/*
 * Checks the conversion between stored single-byte text and UTF-8: every byte value must survive
 * both directions, and text that no stored byte can express is refused with an empty optional.
 */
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
