// The reader at its limits: counts at and beyond capacity, numbers beyond their type, huge
// fields, files of nothing but NUL bytes, unusual line ends and files cut inside a quote.
// Every input either reads completely or is reported as damaged at the line of the fault.
#include "projectfile/project_format.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/project_diff.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

// One line of a hand-built project file, with the field (if any) that decides how much of
// the file follows: a count, or Splash.
struct Line {
    std::string text;
    int shapeField = -1;
};

// How much a hand-built file holds. Records are in tab order, as the header counts them.
struct Shape {
    std::array<int, 9> records{2, 1, 1, 1, 1, 1, 1, 1, 1};
    int animations = 1; // per sprite
    int frames = 2;     // per animation
    int layers = 1;     // per scene
    int filters = 1;
    std::string textContent = "Hello";
};

constexpr std::size_t FirstCountLine = 3; // header lines 3 to 11, from 1
constexpr std::size_t SoundLine = 14;     // line C: SoundMix is its first field

std::vector<Line> build(const Shape& s) {
    std::vector<Line> out;
    auto add = [&](std::string t, int shape = -1) { out.push_back({std::move(t), shape}); };
    auto repeat = [&](Category c, auto each) {
        for (std::size_t i = 0; i < AllCategories.size(); ++i)
            if (AllCategories[i] == c)
                for (int k = 0; k < s.records[i]; ++k)
                    each(k);
    };
    add("\"Limits\"");
    add("\"/p/limits.dvb\",\"/p/out/\"");
    for (int n : s.records)
        add(std::to_string(n), 0);
    add("\"/p\",\"Cap\",\"null\",640,480,16,1,60,1", 8);
    add("800,600,32,\"splash.bmp\",3000,1,2,3");
    add("44100,16,1,0,\"log.txt\"");
    repeat(Category::Buttons, [&](int k) {
        if (k % 2 == 0)
            add("\"_hot\",1,2,\"null\",3,4,5");
        else
            add("\"btn\",1,2,\"cur\",3,4,5,6,7,\"tpl\",8,9,\"icon\",\"cap\",1,0,1,\"su\",\"sd\","
                "\"so\","
                "\"sx\"");
    });
    repeat(Category::Images, [&](int) { add("\"img\",\"a.png\",1,2,3,4,5,6,7,1,0,255"); });
    repeat(Category::Cursors, [&](int) { add("\"cur\",\"img\",2"); });
    repeat(Category::Texts, [&](int) {
        add("\"" + s.textContent +
            "\",\"txt\",\"fnt\",1,2,0,1,0,3,4,5,0,\"sel\",12,1,0,1,0,10,20,30,40,50,60");
    });
    repeat(Category::Fonts, [&](int) { add("\"fnt\",\"f.ttf\""); });
    repeat(Category::Music, [&](int) { add("\"mus\",\"m.ogg\",1,2,3"); });
    repeat(Category::SFX, [&](int) { add("\"sfx\",\"s.wav\",4,5,6"); });
    repeat(Category::Sprites, [&](int) {
        add("\"spr\",\"img\",\"walk\",1,2,1," + std::to_string(s.animations), 6);
        for (int a = 0; a < s.animations; ++a) {
            add("\"walk\"," + std::to_string(s.frames), 1);
            for (int f = 0; f < s.frames; ++f)
                add(std::to_string(f));
            add("1,2,0,1,1,-1");
        }
    });
    repeat(Category::Scenes, [&](int) {
        add("\"scn\",1,0," + std::to_string(s.layers), 3);
        for (int l = 0; l < s.layers; ++l)
            add("\"spr\",2");
    });
    add("1,2");
    for (int v : {1, 1, 0, 0, 0, 0, 0})
        add(std::to_string(v));
    for (int v : {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
        add(std::to_string(v));
    add(std::to_string(s.filters), 0);
    for (int f = 0; f < s.filters; ++f)
        add("\"Filter " + std::to_string(f) + "\"");
    return out;
}

std::string join(const std::vector<Line>& lines, const std::string& end = "\r\n") {
    std::string out;
    for (const Line& l : lines)
        out += l.text + end;
    return out;
}

std::string bytesOf(const Shape& s) {
    return join(build(s));
}

// The fields of a line, split at its commas (the hand-built texts hold none).
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string withField(const std::string& line, std::size_t field, const std::string& value) {
    std::vector<std::string> f = fieldsOf(line);
    f[field] = value;
    std::string out = f[0];
    for (std::size_t i = 1; i < f.size(); ++i)
        out += "," + f[i];
    return out;
}

bool isNumber(const std::string& field) {
    return !field.empty() && field.front() != '"';
}

struct Outcome {
    ReadResult result;
    Project project;
};

Outcome readBytes(const std::string& bytes) {
    Outcome o;
    o.result = readProject(bytes, o.project);
    return o;
}

std::string describe(const ReadResult& r) {
    return r.error ? r.error->message() : "no error";
}

TEST(ReaderLimits, TheHandBuiltFileReadsAndWritesBackByteForByte) {
    const std::string bytes = bytesOf(Shape{});
    const Outcome o = readBytes(bytes);
    ASSERT_EQ(o.result.status, ReadStatus::Ok) << describe(o.result);
    EXPECT_EQ(o.project.list(Category::Buttons).size(), 2u);
    EXPECT_TRUE(serializeProject(o.project).bytes == bytes);
}

// Each table and nested array, filled exactly to its limit and one beyond it.
TEST(ReaderLimits, CountsAtCapacityReadAndOneMoreIsDamaged) {
    struct Case {
        std::string what;
        std::function<void(Shape&, int)> set;
        int capacity;
        std::function<std::size_t(const Project&)> listed;
        std::size_t faultLine; // line of the count, from 1
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < AllCategories.size(); ++i) {
        const Category c = AllCategories[i];
        cases.push_back({"records of tab " + std::to_string(tabOf(c)),
                         [i](Shape& s, int n) { s.records[i] = n; }, capacityOf(c),
                         [c](const Project& p) { return p.list(c).size(); }, FirstCountLine + i});
    }
    auto inUse = [](const auto& v) {
        return static_cast<std::size_t>(
            std::count_if(v.begin(), v.end(), [](auto& e) { return e.InUse; }));
    };
    const std::size_t spriteLine = 23, animationLine = 24, sceneLine = 28;
    cases.push_back({"animations", [](Shape& s, int n) { s.animations = n; }, SubListLimit,
                     [&](const Project& p) { return inUse(p.Sprites[0].Animations); }, spriteLine});
    cases.push_back({"frames", [](Shape& s, int n) { s.frames = n; }, SubListLimit,
                     [&](const Project& p) { return inUse(p.Sprites[0].Animations[0].Frames); },
                     animationLine});
    cases.push_back({"layers", [](Shape& s, int n) { s.layers = n; }, SubListLimit,
                     [&](const Project& p) { return inUse(p.Scenes[0].Layers); }, sceneLine});
    cases.push_back({"custom filters", [](Shape& s, int n) { s.filters = n; }, CustomFilterLimit,
                     [&](const Project& p) { return inUse(p.LogSettings.CustomFilter); }, 49});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape full;
        c.set(full, c.capacity);
        const std::string fullBytes = bytesOf(full);
        const Outcome ok = readBytes(fullBytes);
        ASSERT_EQ(ok.result.status, ReadStatus::Ok) << describe(ok.result);
        EXPECT_EQ(c.listed(ok.project), static_cast<std::size_t>(c.capacity));
        EXPECT_TRUE(serializeProject(ok.project).bytes == fullBytes);

        for (int beyond : {c.capacity + 1, -1, 32767}) {
            SCOPED_TRACE("count " + std::to_string(beyond));
            Shape over;
            c.set(over, beyond);
            const std::vector<Line> lines = build(over);
            const Outcome bad = readBytes(join(lines));
            ASSERT_EQ(bad.result.status, ReadStatus::Damaged);
            ASSERT_TRUE(bad.result.error.has_value());
            EXPECT_EQ(bad.result.error->line, static_cast<int>(c.faultLine))
                << describe(bad.result);
        }
    }
}

// Every number of the file, one at a time: the extremes of its type read back into the same
// place (the file writes back unchanged); one beyond them is damaged at that number's line.
TEST(ReaderLimits, EveryNumberAtAndBeyondItsRange) {
    const std::vector<Line> base = build(Shape{});
    int numbers = 0;
    for (std::size_t li = 0; li < base.size(); ++li) {
        const std::vector<std::string> fields = fieldsOf(base[li].text);
        for (std::size_t fi = 0; fi < fields.size(); ++fi) {
            if (!isNumber(fields[fi]))
                continue;
            ++numbers;
            SCOPED_TRACE("line " + std::to_string(li + 1) + " field " + std::to_string(fi + 1));
            const bool wide = li + 1 == SoundLine && fi == 0;
            const std::vector<std::string> inRange =
                wide ? std::vector<std::string>{"2147483647", "-2147483648", "32768"}
                     : std::vector<std::string>{"32767", "-32768"};
            const std::vector<std::string> beyond =
                wide ? std::vector<std::string>{"2147483648", "-2147483649"}
                     : std::vector<std::string>{"32768", "-32769", "65535",
                                                "99999999999999999999999"};
            auto mutated = [&](const std::string& value) {
                std::vector<Line> lines = base;
                lines[li].text = withField(lines[li].text, fi, value);
                return join(lines);
            };
            if (static_cast<int>(fi) != base[li].shapeField) {
                for (const std::string& v : inRange) {
                    SCOPED_TRACE(v);
                    const std::string bytes = mutated(v);
                    const Outcome o = readBytes(bytes);
                    ASSERT_EQ(o.result.status, ReadStatus::Ok) << describe(o.result);
                    EXPECT_TRUE(serializeProject(o.project).bytes == bytes);
                }
            }
            for (const std::string& v : beyond) {
                SCOPED_TRACE(v);
                const Outcome o = readBytes(mutated(v));
                ASSERT_EQ(o.result.status, ReadStatus::Damaged);
                EXPECT_EQ(o.result.error->line, static_cast<int>(li + 1)) << describe(o.result);
            }
        }
    }
    EXPECT_GT(numbers, 100); // every record kind contributed its numbers
}

TEST(ReaderLimits, TenMegabyteFields) {
    Shape s;
    s.textContent = std::string(10'000'000, 'x');
    const Outcome text = readBytes(bytesOf(s));
    ASSERT_EQ(text.result.status, ReadStatus::Ok) << describe(text.result);
    EXPECT_EQ(text.project.Texts[0].Content.size(), 10'000'000u);

    // Ten million digits are no 16-bit number, and must not take long to find out.
    std::vector<Line> lines = build(Shape{});
    lines[16].text = withField(lines[16].text, 2, std::string(10'000'000, '7')); // an image's Red
    const Outcome number = readBytes(join(lines));
    ASSERT_EQ(number.result.status, ReadStatus::Damaged);
    EXPECT_EQ(number.result.error->line, 17);
    EXPECT_LT(number.result.error->message().size(), 1000u) << "a message must stay readable";
}

TEST(ReaderLimits, FilesOfNothingButNulBytesAreDamaged) {
    for (std::size_t n : {1u, 2u, 4096u}) {
        SCOPED_TRACE(n);
        const Outcome o = readBytes(std::string(n, '\0'));
        EXPECT_EQ(o.result.status, ReadStatus::Damaged);
    }
}

// A line end counts like a comma, so the line ends themselves are not needed; a lone LF or a
// lone CR also ends a line. All of them read to the same project.
TEST(ReaderLimits, LineEndsOfAnyKindOrNoneAtAll) {
    const std::vector<Line> lines = build(Shape{});
    const Outcome crlf = readBytes(join(lines));
    ASSERT_EQ(crlf.result.status, ReadStatus::Ok);

    std::string lastLineUnended = join(lines);
    lastLineUnended.resize(lastLineUnended.size() - 2);
    const std::pair<const char*, std::string> variants[] = {
        {"LF only", join(lines, "\n")},
        {"CR only", join(lines, "\r")},
        {"commas instead of line ends", join(lines, ",")},
        {"no line end after the last line", lastLineUnended},
        {"blank lines after the end", join(lines) + "\r\n\r\n  \r\n"},
    };
    for (const auto& [what, bytes] : variants) {
        SCOPED_TRACE(what);
        const Outcome o = readBytes(bytes);
        ASSERT_EQ(o.result.status, ReadStatus::Ok) << describe(o.result);
        EXPECT_EQ(testsupport::projectDifferences(crlf.project, o.project),
                  std::vector<std::string>{});
    }

    // The whole file on one line still says where it stopped.
    const Outcome cut = readBytes(join(lines, ",").substr(0, 60));
    ASSERT_EQ(cut.result.status, ReadStatus::Damaged);
    EXPECT_EQ(cut.result.error->line, 1);
}

TEST(ReaderLimits, AFileThatEndsInsideAQuotedField) {
    const std::string bytes = bytesOf(Shape{});
    struct Case {
        const char* inside;
        int line;
    };
    for (const Case& c : {Case{"\"Limits", 1}, Case{"\"splash.b", 13}, Case{"\"Filter 0", 50}}) {
        SCOPED_TRACE(c.inside);
        const std::size_t at = bytes.find(c.inside);
        ASSERT_NE(at, std::string::npos);
        const Outcome o = readBytes(bytes.substr(0, at + std::string(c.inside).size()));
        ASSERT_EQ(o.result.status, ReadStatus::Damaged);
        EXPECT_EQ(o.result.error->line, c.line) << describe(o.result);
        EXPECT_NE(o.result.error->message().find("quote"), std::string::npos) << describe(o.result);
    }
}

// Bytes made as they are read, from runs of one piece repeated; the last run goes on to a
// total of 1 GiB.
struct MadeBytes {
    struct Run {
        std::string piece;
        std::uint64_t times = 1;
    };
    std::vector<Run> runs;
    std::uint64_t total = std::uint64_t{1} << 30;
    std::uint64_t served = 0;
    std::size_t run = 0;
    std::uint64_t doneOfRun = 0; // pieces
    std::size_t inPiece = 0;

    std::size_t operator()(char* into, std::size_t n) {
        std::size_t done = 0;
        while (done < n && served < total && run < runs.size()) {
            const Run& r = runs[run];
            if (r.piece.size() == 1) { // a run of one byte, in one go
                const bool last = run + 1 == runs.size();
                const std::uint64_t left = last ? total - served : r.times - doneOfRun;
                const std::size_t k =
                    static_cast<std::size_t>(std::min<std::uint64_t>(left, n - done));
                std::memset(into + done, r.piece[0], k);
                done += k;
                served += k;
                doneOfRun += k;
                if (!last && doneOfRun == r.times) {
                    ++run;
                    doneOfRun = 0;
                }
                continue;
            }
            into[done++] = r.piece[inPiece];
            ++served;
            if (++inPiece == r.piece.size()) {
                inPiece = 0;
                if (++doneOfRun == r.times && run + 1 < runs.size()) {
                    ++run;
                    doneOfRun = 0;
                }
            }
        }
        return done;
    }
};

// A line no writer could have written is refused at that line as soon as it is seen, long
// before the rest of the file is read.
TEST(ReaderLimits, ALineLongerThanAnyTheWriterMakesIsRefusedAtOnce) {
    using Run = MadeBytes::Run;
    // Texts at the longest a project holds, on the second line, in the places of texts: every
    // field fits, but ten of them make a line longer than any the writer makes.
    std::vector<Run> longTexts = {{"\"p\"\r\n"}};
    const auto longText = [&] {
        longTexts.push_back({"\""});
        longTexts.push_back({"a", MaxTextBytes});
        longTexts.push_back({"\","});
    };
    longText(); // project path
    longText(); // output folder
    longTexts.push_back({"1,0,0,0,0,0,0,0,0,"});
    for (int i = 0; i < 3; ++i) // root folder, caption, icon
        longText();
    longTexts.push_back({"640,480,16,1,60,0,44100,16,1,0,"});
    longText(); // log path
    longText(); // the button's ID
    longTexts.push_back({"1,2,"});
    longText(); // its cursor
    longTexts.push_back({"3,0,1,0,0,"});
    longText(); // its template
    longTexts.push_back({"1,1,"});
    longText(); // its icon
    longTexts.push_back({"x"});
    struct Case {
        const char* what;
        std::vector<Run> runs;
        int line;
        const char* found;
    };
    const Case cases[] = {
        {"one unquoted field", {{"x"}}, 1, "a field longer"},
        {"one quoted field", {{"\""}, {"x"}}, 1, "a field longer"},
        {"a number after the header", {{"\"p\"\r\n\"a\",\"b\"\r\n"}, {"7"}}, 3, "a field longer"},
        {"a quoted field spanning lines", {{"\"p\"\r\n\"a\r\nb\r\n"}, {"x"}}, 2, "a field longer"},
        {"a line of fields that each fit", longTexts, 2, "a line longer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MadeBytes source{c.runs};
        Project p;
        const ByteSource bytes = [&](char* into, std::size_t n) { return source(into, n); };
        const ReadResult r = readProject(bytes, p);
        ASSERT_EQ(r.status, ReadStatus::Damaged);
        EXPECT_EQ(r.error->line, c.line) << describe(r);
        EXPECT_NE(r.error->message().find(c.found), std::string::npos) << describe(r);
        EXPECT_LT(source.served, source.total / 4) << "read on after the fault";
    }

    // Read from memory, the same file says the same.
    const Outcome whole = readBytes(std::string(MaxFieldBytes + 1, 'x'));
    ASSERT_EQ(whole.result.status, ReadStatus::Damaged);
    EXPECT_NE(whole.result.error->message().find("a field longer"), std::string::npos);
}

// The writer never makes what the reader refuses: a text at the longest reads back whole, a
// longer one is not written.
TEST(ReaderLimits, TheLongestTextIsWrittenAndReadAndALongerOneIsRefused) {
    Shape s;
    s.textContent = std::string(MaxTextBytes, 'x');
    const Outcome longest = readBytes(bytesOf(s));
    ASSERT_EQ(longest.result.status, ReadStatus::Ok) << describe(longest.result);
    const SerializeResult again = serializeProject(longest.project);
    ASSERT_FALSE(again.error) << *again.error;
    EXPECT_EQ(readBytes(again.bytes).result.status, ReadStatus::Ok);

    Project tooLong = longest.project;
    tooLong.Texts[0].Content += 'x';
    const SerializeResult refused = serializeProject(tooLong);
    ASSERT_TRUE(refused.error);
    EXPECT_NE(refused.error->find("Content of text 1"), std::string::npos) << *refused.error;
    EXPECT_NE(refused.error->find("16 MiB"), std::string::npos) << *refused.error;
}

} // namespace
} // namespace mirelle
