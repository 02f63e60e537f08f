// A damaged project file is never taken silently: reading stops with the line and what was
// expected there. Variants the format allows read like the canonical file.

#include "dvb_fixtures.h"
#include "model/object_lists.h"
#include "projectfile/project_format.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <gtest/gtest.h>
#include <random>

using namespace mirelle;
using mirelle::test::fixture;

namespace {

// all_categories.dvb line by line (the text on lines 20 and 21 holds a line break).
std::vector<std::string> fixtureLines() {
    const std::string bytes = fixture("all_categories.dvb");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string join(const std::vector<std::string>& lines, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i)
        s += lines[i] + "\r\n";
    return s;
}

// The first `count` lines of the fixture.
std::string firstLines(std::size_t count) {
    return join(fixtureLines(), count);
}

// The fixture with line `number` (from 1) replaced.
std::string withLine(std::size_t number, const std::string& text) {
    auto lines = fixtureLines();
    lines.at(number - 1) = text;
    return join(lines, lines.size());
}

// A project is large (every sprite holds its 101 animations of 101 frames): the sweeps below
// read into one and empty it between reads, as Open does.
Project& emptied(Project& p) {
    InitData(p);
    clearLists(p);
    return p;
}

struct DamagedCase {
    const char* name;
    std::string input;
    std::string message;
};

std::ostream& operator<<(std::ostream& os, const DamagedCase& c) {
    return os << c.name;
}

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFile, StopsWithWhereAndWhat) {
    Project p;
    const ReadResult r = readProject(GetParam().input, p);
    ASSERT_EQ(r.status, ReadStatus::Damaged);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    ProjectFile, DamagedFile,
    ::testing::Values(
        // The file ends before the sequence does.
        DamagedCase{"EndsInHeader", firstLines(1),
                    "line 2: expected the project path, found the end of the file"},
        DamagedCase{"EndsInsideQuotedName", "\"Everything",
                    "line 1: expected the closing quote of the project name, found the end of "
                    "the file"},
        DamagedCase{"EndsInsideMultiLineText", firstLines(20),
                    "line 20: expected the closing quote of the Content of text 1, found the "
                    "end of the file"},
        DamagedCase{"EndsInsideButtonLine", firstLines(14) + "\"Start\",320,",
                    "line 15: expected a number for the Y of button 1 (\"Start\"), found the "
                    "end of the file"},
        DamagedCase{"EndsAmongFrames", firstLines(28),
                    "line 29: expected a number for the Frame of frame entry 2 of animation 1 "
                    "(\"spin\") of sprite 1 (\"coin\"), found the end of the file"},
        DamagedCase{"EndsInLogFilters", firstLines(40),
                    "line 41: expected a number for the TypeFilter(6) of the log settings, "
                    "found the end of the file"},
        DamagedCase{"EndsBeforeCustomFilterNames", firstLines(53),
                    "line 54: expected the Name of custom filter 1, found the end of the file"},
        // Counts that are no count or beyond the list limit.
        DamagedCase{"CountNotANumber", withLine(3, "two"),
                    "line 3: expected a count for the number of button records, found \"two\""},
        DamagedCase{"BinaryCount", withLine(3, std::string("t\x1B[2Jw\0o\xC3\xA9", 10)),
                    "line 3: expected a count for the number of button records, found "
                    "\"t\\x1B[2Jw\\x00o\\xC3\\xA9\""},
        DamagedCase{"CountOverCapacity", withLine(4, "26"),
                    "line 4: expected a count from 0 to 25 for the number of cursor records, "
                    "found \"26\""},
        DamagedCase{"NegativeCount", withLine(10, "-1"),
                    "line 10: expected a count from 0 to 200 for the number of sprite records, "
                    "found \"-1\""},
        DamagedCase{"TooManyAnimations", withLine(26, "\"coin\",\"coinsheet\",\"spin\",-5,7,1,101"),
                    "line 26: expected a count from 0 to 100 for the AnimCount of sprite 1 "
                    "(\"coin\"), found \"101\""},
        DamagedCase{"TooManyFrames", withLine(27, "\"spin\",101"),
                    "line 27: expected a count from 0 to 100 for the FrameCount of animation 1 "
                    "(\"spin\") of sprite 1 (\"coin\"), found \"101\""},
        DamagedCase{"TooManyLayers", withLine(31, "\"level1\",0,1,101"),
                    "line 31: expected a count from 0 to 100 for the LayerCount of scene 1 "
                    "(\"level1\"), found \"101\""},
        DamagedCase{"TooManyCustomFilters", withLine(53, "51"),
                    "line 53: expected a count from 0 to 50 for the CustomFilterCount of the log "
                    "settings, found \"51\""},
        // Integers beyond their type, or not plain decimal.
        DamagedCase{"Beyond16Bits",
                    withLine(15, "\"Start\",32768,240,\"arrow\",1,0,1,2,3,\"buttons\",2,2,\"null\","
                                 "\"txtStart\",1,1,1,\"sfxClick\",\"null\",\"sfxHover\",\"null\""),
                    "line 15: expected a number from -32768 to 32767 for the X of button 1 "
                    "(\"Start\"), found \"32768\""},
        DamagedCase{"Beyond32Bits", withLine(14, "2147483648,32,1,0,\"everything.log\""),
                    "line 14: expected a number from -2147483648 to 2147483647 for the SoundMix "
                    "of the application settings, found \"2147483648\""},
        DamagedCase{"TrailingLetter", withLine(19, "\"arrow\",\"arrow\",5x"),
                    "line 19: expected a number for the Orient of cursor 1 (\"arrow\"), found "
                    "\"5x\""},
        DamagedCase{"DecimalPoint",
                    withLine(17, "\"buttons\",\"gfx/buttons.png\",255,0,255,64,32,0,0,1,1,255.0"),
                    "line 17: expected a number for the Alpha of image 1 (\"buttons\"), found "
                    "\"255.0\""},
        DamagedCase{"QuotedNumber", withLine(19, "\"arrow\",\"arrow\",\"5\""),
                    "line 19: expected a number for the Orient of cursor 1 (\"arrow\"), found "
                    "\"\"5\"\""},
        DamagedCase{"EmptyNumber", withLine(25, "\"sfxClick\",\"sfx/click.wav\",,2,0"),
                    "line 25: expected a number for the DefaultVolume of sound effect 1 "
                    "(\"sfxClick\"), found \"\""},
        // A text without quotes that holds one could never be saved again.
        DamagedCase{"QuoteInUnquotedName", withLine(1, "My \"Big\" Game"),
                    "line 1: expected the project name (a text cannot hold a double quote), "
                    "found \"My \"Big\" Game\""},
        DamagedCase{"QuoteInUnquotedID", withLine(19, "arr\"ow,\"arrow\",5"),
                    "line 19: expected the ID of cursor 1 (a text cannot hold a double quote), "
                    "found \"arr\"ow\""},
        // A byte-order mark is skipped only at the very start.
        DamagedCase{"ByteOrderMarkBeforeALaterLine",
                    withLine(3, "\xEF\xBB\xBF"
                                "2"),
                    "line 3: expected a count for the number of button records, found "
                    "\"\\xEF\\xBB\\xBF2\""},
        // Something after the last custom filter.
        DamagedCase{"TrailingText", fixture("all_categories.dvb") + "\r\njunk\r\n",
                    "line 56: expected the end of the file after the last custom filter, found "
                    "\"junk\""}),
    [](const auto& info) { return std::string(info.param.name); });

std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// A quoted field in a message is safe for a terminal and a message box whatever the file
// holds, and never longer than 40 characters between its quotes.
TEST(DamageMessages, QuotedFieldsAreEscapedAndCut) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"Start Game", "\"Start Game\""},
        {"C:\\Game\\data", "\"C:\\Game\\data\""}, // a backslash stands as it is
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"tab\there\r\n", "\"tab\\x09here\\x0D\\x0A\""},
        {"\x7F\x80\xFF", "\"\\x7F\\x80\\xFF\""},
        {"caf\xE9", "\"caf\\xE9\""},          // Latin-1
        {"caf\xC3\xA9", "\"caf\\xC3\\xA9\""}, // UTF-8
        {std::string(40, 'x'), "\"" + std::string(40, 'x') + "\""},
        {std::string(41, 'x'), "\"" + std::string(40, 'x') + "...\""},
        // An escape that would not fit whole is left out with what follows.
        {std::string(38, 'x') + "\x01y", "\"" + std::string(38, 'x') + "...\""},
        {std::string(100, '\0'), "\"" + repeated("\\x00", 10) + "...\""},
    };
    for (const auto& [bytes, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(shownText(bytes), shown);
    }
}

TEST(ProjectFile, ZeroLengthIsEmptyNotDamaged) {
    Project p;
    const ReadResult r = readProject("", p);
    EXPECT_EQ(r.status, ReadStatus::Empty);
    EXPECT_FALSE(r.error);
}

// What the reader takes besides the canonical form: each reads to the project the canonical
// file holds, so writing it gives the canonical file. Texts are left alone.
std::string replaced(const std::string& s, const std::string& from, const std::string& to) {
    std::string out;
    bool quoted = false;
    for (std::size_t at = 0; at < s.size();) {
        if (!quoted && s.compare(at, from.size(), from) == 0) {
            out += to;
            at += from.size();
            continue;
        }
        quoted ^= s[at] == '"';
        out += s[at++];
    }
    return out;
}

TEST(ProjectFile, TolerantFormsReadLikeTheCanonicalFile) {
    const std::string canonical = fixture("all_categories.dvb");
    const std::vector<std::pair<const char*, std::string>> variants = {
        {"LF line ends", replaced(canonical, "\r\n", "\n")},
        {"CR line ends", replaced(canonical, "\r\n", "\r")},
        {"no line end at the end", canonical.substr(0, canonical.size() - 2)},
        {"blank lines at the end", canonical + "\r\n  \r\n\n"},
        {"blanks before fields", replaced(replaced(canonical, ",", ",  "), "\r\n", "\r\n\t")},
        {"blanks after numbers", replaced(canonical, ",1,", ",1  ,")},
        {"junk after a closing quote", replaced(canonical, "\"arrow\",", "\"arrow\" junk,")},
        {"a UTF-8 byte-order mark before the first line", "\xEF\xBB\xBF" + canonical},
    };
    for (const auto& [what, bytes] : variants) {
        SCOPED_TRACE(what);
        Project p;
        const ReadResult r = readProject(bytes, p);
        ASSERT_EQ(r.status, ReadStatus::Ok) << r.error->message();
        EXPECT_EQ(serializeProject(p).bytes, canonical);
    }
}

TEST(ProjectFile, LineNumbersCountEveryKindOfLineEnd) {
    const std::string lf = replaced(firstLines(28), "\r\n", "\n");
    Project p;
    const ReadResult r = readProject(lf, p);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->line, 29);
}

// Whatever is cut off, reading stops with a fault at or before the cut, never out of bounds.
TEST(ProjectFile, EveryTruncationIsDamaged) {
    for (const char* name : {"all_categories.dvb", "sprite_gaps.dvb", "custom_filters.dvb"}) {
        const std::string bytes = fixture(name);
        int lineOfCut = 1;
        Project p;
        for (std::size_t cut = 1; cut + 2 < bytes.size(); ++cut) {
            if (bytes[cut - 1] == '\n')
                ++lineOfCut;
            clearLists(p); // only the outcome counts here, not what was read
            const ReadResult r = readProject(std::string_view(bytes).substr(0, cut), p);
            ASSERT_EQ(r.status, ReadStatus::Damaged) << name << " cut at " << cut;
            ASSERT_TRUE(r.error);
            EXPECT_GE(r.error->line, 1);
            EXPECT_LE(r.error->line, lineOfCut + 1) << name << " cut at " << cut;
        }
    }
}

// Arbitrary damage anywhere: every answer is Ok or Damaged with a place, and what reads Ok
// writes again.
TEST(ProjectFile, RandomDamageIsReportedOrRead) {
    const std::string original = fixture("all_categories.dvb");
    std::mt19937 rng(20261218);
    const std::string alphabet = "\"\r\n,-0123456789 x\t";
    Project p;
    Project again;
    for (int round = 0; round < 1000; ++round) {
        std::string bytes = original;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = rng() % bytes.size();
            switch (rng() % 3) {
            case 0:
                bytes[at] = alphabet[rng() % alphabet.size()];
                break;
            case 1:
                bytes.erase(at, 1 + rng() % 8);
                break;
            default:
                bytes.insert(at, 1, alphabet[rng() % alphabet.size()]);
            }
            if (bytes.empty())
                bytes = "x";
        }
        const ReadResult r = readProject(bytes, emptied(p));
        if (r.status == ReadStatus::Damaged) {
            ASSERT_TRUE(r.error);
            ASSERT_GE(r.error->line, 1);
            continue;
        }
        ASSERT_EQ(r.status, ReadStatus::Ok);
        const SerializeResult s = serializeProject(p);
        ASSERT_FALSE(s.error) << *s.error;
        ASSERT_EQ(readProject(s.bytes, emptied(again)).status, ReadStatus::Ok);
        EXPECT_EQ(serializeProject(again).bytes, s.bytes);
    }
}

} // namespace

namespace {

// The fixture's two frame lines (28 and 29) replaced by these lines.
std::string withFrameLines(const std::vector<std::string>& frames) {
    auto lines = fixtureLines();
    lines.erase(lines.begin() + 27, lines.begin() + 29);
    lines.insert(lines.begin() + 27, frames.begin(), frames.end());
    return join(lines, lines.size());
}

// Frame lines are read on a way of their own; every form the general way takes reads to the
// same numbers, and every fault is reported with the same place.
TEST(ProjectFile, FrameLinesInEveryFormReadAsTheirNumbers) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        Int16 first;
        Int16 second;
    };
    const Case cases[] = {
        {"the ends of the range", {"-32768", "32767"}, -32768, 32767},
        {"beyond the table of common numbers", {"1023", "1024"}, 1023, 1024},
        {"leading zeros", {"00007", "-00012"}, 7, -12},
        {"more leading zeros than a 16-bit number has digits", {"000007", "0000000001"}, 7, 1},
        {"a minus zero", {"-0", "0"}, 0, 0},
        {"blanks around the number", {"  5", "6 \t"}, 5, 6},
        {"both on one line", {"5,6"}, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project p;
        const ReadResult r = readProject(withFrameLines(c.lines), p);
        ASSERT_EQ(r.status, ReadStatus::Ok) << r.error->message();
        const AnimationRec& spin = p.Sprites[0].Animations[0];
        EXPECT_EQ(spin.Frames[0].Frame, c.first);
        EXPECT_EQ(spin.Frames[1].Frame, c.second);
        EXPECT_TRUE(spin.Frames[0].InUse && spin.Frames[1].InUse);
        EXPECT_EQ(spin.DelaysFrame, 100); // the closing line after them
    }
    // A lone CR and a LF end a frame line as CR LF does.
    Project p;
    std::string mixed = withFrameLines({"5"});
    mixed.replace(mixed.find("\r\n5\r\n") + 3, 2, "\r6\n");
    ASSERT_EQ(readProject(mixed, p).status, ReadStatus::Ok);
    EXPECT_EQ(p.Sprites[0].Animations[0].Frames[1].Frame, 6);

    const std::string place = "the Frame of frame entry 2 of animation 1 (\"spin\") of sprite 1 "
                              "(\"coin\"), found ";
    const std::pair<std::string, std::string> faults[] = {
        {"32768", "line 29: expected a number from -32768 to 32767 for " + place + "\"32768\""},
        {"-32769", "line 29: expected a number from -32768 to 32767 for " + place + "\"-32769\""},
        {"-", "line 29: expected a number for " + place + "\"-\""},
        {"5x", "line 29: expected a number for " + place + "\"5x\""},
        {"1.5", "line 29: expected a number for " + place + "\"1.5\""},
        {"\"5\"", "line 29: expected a number for " + place + "\"\"5\"\""},
        {"", "line 29: expected a number for " + place + "\"\""},
    };
    for (const auto& [line, message] : faults) {
        SCOPED_TRACE(line);
        Project q;
        const ReadResult r = readProject(withFrameLines({"0", line}), q);
        ASSERT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_EQ(r.error->message(), message);
    }
}

} // namespace
