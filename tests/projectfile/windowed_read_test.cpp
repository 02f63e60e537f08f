// Reading a file as it comes, through a window that is refilled, gives exactly what reading
// the whole bytes at once gives: the same project, the same status and the same message,
// wherever the window's edges fall (inside a number, a quoted text, between a CR and its LF)
// and however few bytes each read returns.

#include "dvb_fixtures.h"
#include "fileio/read_file.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/random_project.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>

using namespace mirelle;
using mirelle::test::fixture;

namespace {

struct Outcome {
    ReadResult result;
    Project project;
};

Outcome wholeRead(std::string_view bytes) {
    Outcome o;
    o.result = readProject(bytes, o.project);
    return o;
}

// Reads through a window of that size; each read returns at most `piece` bytes.
Outcome windowedRead(std::string_view bytes, std::size_t window, std::size_t piece) {
    std::size_t at = 0;
    const ByteSource source = [&](char* into, std::size_t n) {
        const std::size_t got = std::min({n, piece, bytes.size() - at});
        std::memcpy(into, bytes.data() + at, got);
        at += got;
        return got;
    };
    Outcome o;
    o.result = readProject(source, o.project, nullptr, window);
    return o;
}

void expectSameAsWhole(const std::string& what, std::string_view bytes) {
    const Outcome whole = wholeRead(bytes);
    // The smallest window the reader takes, windows that put their edges elsewhere, and reads
    // of a few bytes each.
    const std::pair<std::size_t, std::size_t> ways[] = {
        {1, 1 << 20}, {131, 1 << 20}, {1000, 1 << 20}, {300, 7}, {128, 1}};
    for (const auto& [window, piece] : ways) {
        SCOPED_TRACE(what + ", window " + std::to_string(window) + ", reads of " +
                     std::to_string(piece));
        const Outcome windowed = windowedRead(bytes, window, piece);
        ASSERT_EQ(windowed.result.status, whole.result.status);
        ASSERT_EQ(windowed.result.error.has_value(), whole.result.error.has_value());
        if (whole.result.error) {
            EXPECT_EQ(windowed.result.error->message(), whole.result.error->message());
        }
        EXPECT_TRUE(windowed.project == whole.project);
    }
}

TEST(WindowedRead, FixturesCorpusAndTolerantFormsReadAsAWhole) {
    for (const char* name :
         {"all_categories.dvb", "custom_filters.dvb", "empty.dvb", "hotspot.dvb", "list_order.dvb",
          "scene_layers.dvb", "splash_off.dvb", "splash_on.dvb", "sprite_gaps.dvb"}) {
        const std::string bytes = fixture(name);
        expectSameAsWhole(name, bytes);
        std::string lf = bytes;
        lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
        expectSameAsWhole(std::string(name) + " with LF line ends", lf);
        std::string cr = bytes;
        cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
        expectSameAsWhole(std::string(name) + " with CR line ends", cr);
    }
    // Damaged and unusual files of the fuzzer's seed corpus.
    const auto corpus = std::filesystem::path(MIRELLE_FIXTURES_DIR) / ".." / "fuzz_corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const ReadFileResult file = readWholeFile(entry.path().string());
        ASSERT_FALSE(file.error) << file.error->message();
        expectSameAsWhole(entry.path().filename().string(), file.bytes);
        ++files;
    }
    EXPECT_GT(files, 10);
    expectSameAsWhole("an empty file", "");
}

// Windows of every size from the smallest on put the edge of the first window after every byte
// of the start of the file: inside a quoted text with line breaks, right after a CR.
TEST(WindowedRead, TheWindowsEdgeAfterEveryByte) {
    // Lines of texts alone, where no number makes the reader look ahead.
    Project filters = test::newProject("filters", "/f.dvb", "/out/");
    for (int i = 0; i < CustomFilterLimit; ++i)
        filters.LogSettings.CustomFilter[static_cast<std::size_t>(i)] = {
            true, std::string(static_cast<std::size_t>(i % 9), 'f') + std::to_string(i)};
    const std::string texts = serializeProject(filters).bytes;
    const std::string bytes = fixture("all_categories.dvb");
    std::string cr = bytes;
    cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
    for (const auto& [what, input] :
         {std::pair{"CR LF", bytes}, std::pair{"CR", cr}, std::pair{"custom filters", texts}}) {
        const Outcome whole = wholeRead(input);
        ASSERT_EQ(whole.result.status, ReadStatus::Ok);
        for (std::size_t window = 128; window < std::min<std::size_t>(input.size(), 1200);
             ++window) {
            const Outcome windowed = windowedRead(input, window, 1 << 20);
            ASSERT_EQ(windowed.result.status, ReadStatus::Ok)
                << what << ", window " << window << ": " << windowed.result.error->message();
            ASSERT_TRUE(windowed.project == whole.project) << what << ", window " << window;
        }
    }
}

TEST(WindowedRead, TextsLongerThanTheWindowAndEveryTruncation) {
    Project big = testsupport::RandomProject(7).make();
    big.Texts[0].Content = std::string(5000, 'x') + "\r\n" + std::string(3000, 'y');
    big.ProjectName = std::string(700, 'n');
    const std::string bytes = serializeProject(big).bytes;
    ASSERT_FALSE(bytes.empty());
    expectSameAsWhole("random project with long texts", bytes);

    const std::string small = fixture("sprite_gaps.dvb");
    for (std::size_t cut = 0; cut < small.size(); ++cut) {
        const std::string_view part = std::string_view(small).substr(0, cut);
        const Outcome whole = wholeRead(part);
        const Outcome windowed = windowedRead(part, 128, 3);
        ASSERT_EQ(windowed.result.status, whole.result.status) << "cut at " << cut;
        if (whole.result.error) {
            EXPECT_EQ(windowed.result.error->message(), whole.result.error->message());
        }
    }
}

TEST(WindowedRead, RandomDamageReadsAsAWhole) {
    const std::string original = fixture("all_categories.dvb");
    std::mt19937 rng(20260117);
    const std::string alphabet = "\"\r\n,-0123456789 x\t";
    for (int round = 0; round < 150; ++round) {
        std::string bytes = original;
        for (int e = 0, edits = 1 + static_cast<int>(rng() % 4); e < edits; ++e) {
            const std::size_t at = rng() % bytes.size();
            if (rng() % 2 == 0)
                bytes[at] = alphabet[rng() % alphabet.size()];
            else
                bytes.insert(at, 1, alphabet[rng() % alphabet.size()]);
        }
        expectSameAsWhole("round " + std::to_string(round), bytes);
    }
}

TEST(WindowedRead, AnOpenFileReadsAsItsBytes) {
    testsupport::TempFolder dir;
    const std::string bytes = fixture("all_categories.dvb");
    testsupport::writeBytes(dir.file("p.dvb"), bytes);
    FileReader file = projectFileReader(dir.file("p.dvb"));
    ASSERT_FALSE(file.error());
    EXPECT_EQ(file.size(), bytes.size());
    Project p;
    EXPECT_EQ(readProject(file, p).status, ReadStatus::Ok);
    EXPECT_FALSE(file.error());
    EXPECT_TRUE(p == wholeRead(bytes).project);
}

} // namespace
