// Every project the editor can hold writes to a file that reads back to the same project and
// the same lists, and writes again byte-identical; so do the seed inputs of the fuzzer.
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"
#include "support/project_diff.h"
#include "support/random_project.h"
#include "support/roundtrip_check.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace mirelle {
namespace {

using testsupport::projectDifferences;
using testsupport::RandomProject;

constexpr std::uint32_t Seeds = 300;

TEST(RoundTripProperty, RandomProjectsSurviveWriteReadWrite) {
    for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Project original = RandomProject(seed).make();

        const SerializeResult first = serializeProject(original);
        ASSERT_FALSE(first.error.has_value()) << *first.error;

        Project back;
        const ReadResult read = readProject(first.bytes, back);
        ASSERT_EQ(read.status, ReadStatus::Ok) << (read.error ? read.error->message() : "");
        ASSERT_EQ(projectDifferences(original, back), std::vector<std::string>{});

        const SerializeResult second = serializeProject(back);
        ASSERT_FALSE(second.error.has_value()) << *second.error;
        ASSERT_TRUE(second.bytes == first.bytes) << "the second write differs from the first";
    }
}

// The comparison itself must see a change in any kind of place, or the property above would
// pass on a reader that drops fields.
TEST(RoundTripProperty, TheComparisonNoticesChangedFields) {
    Project base;
    for (std::uint32_t seed = 1;
         base.list(Category::Buttons).size() < 2 || base.list(Category::Sprites).empty(); ++seed)
        base = RandomProject(seed).make();
    ASSERT_TRUE(projectDifferences(base, base).empty());

    auto changed = [&](auto change) {
        Project p = base;
        change(p);
        return !projectDifferences(base, p).empty();
    };
    const int button = base.list(Category::Buttons)[0].slot;
    const int sprite = base.list(Category::Sprites)[0].slot;
    EXPECT_TRUE(changed([&](Project& p) { p.Buttons[button].Y ^= 1; }));
    EXPECT_TRUE(changed([&](Project& p) { p.Buttons[button].SoundDisabled += "x"; }));
    EXPECT_TRUE(changed([&](Project& p) { p.AppSettings.SoundMix ^= 1 << 20; }));
    EXPECT_TRUE(changed([&](Project& p) { p.LogSettings.FileFilter[10] ^= 1; }));
    EXPECT_TRUE(changed([&](Project& p) { p.list(Category::Buttons)[0].text += "x"; }));
    EXPECT_TRUE(changed([&](Project& p) { p.Sprites[sprite].Animations[100].InUse ^= true; }));
    EXPECT_TRUE(changed([&](Project& p) {
        auto& list = p.list(Category::Buttons);
        std::swap(list[0].slot, list[1].slot);
        std::swap(list[0].text, list[1].text);
    }));
    // A free slot is nobody's business.
    EXPECT_FALSE(changed([&](Project& p) {
        for (auto& r : p.Buttons)
            if (!r.InUse)
                r.X ^= 1;
    }));
}

// Each seed of the fuzzer, valid or damaged, either fails to read or keeps the promise.
TEST(RoundTripProperty, FuzzCorpusInputsKeepThePromise) {
    const std::filesystem::path corpus =
        std::filesystem::path(MIRELLE_FIXTURES_DIR) / ".." / "fuzz_corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = testsupport::readBytes(entry.path().string());
        EXPECT_EQ(testsupport::roundTripFault(bytes), "");
        ++files;
    }
    EXPECT_GT(files, 0);
}

// The file on disk is the serialised bytes, whatever the project holds.
TEST(RoundTripProperty, WrittenFileHoldsTheSerialisedBytes) {
    testsupport::TempFolder dir;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Project p = RandomProject(seed).make();
        const std::string path = dir.file("p.dvb");
        ASSERT_FALSE(writeProjectFile(p, path).has_value());
        EXPECT_TRUE(testsupport::readBytes(path) == serializeProject(p).bytes);
    }
}

// Every 16-bit frame value eight times over, a file that fills the output buffer often: the
// file written as it is printed holds the bytes of the whole string, and reads back to the same
// frames.
TEST(RoundTripProperty, EveryFrameValueThroughSeveralBufferFills) {
    Project p = RandomProject(3).make();
    constexpr int Values = 8 * 65536;
    int n = 0;
    for (std::size_t s = 0; n < Values; ++s) {
        SpriteRec& sprite = p.Sprites.at(s);
        if (!sprite.InUse) {
            sprite.InUse = true;
            sprite.ID = "frames" + std::to_string(s);
            p.list(Category::Sprites).push_back({sprite.ID, static_cast<int>(s)});
        }
        // As many animations and frames as a file may hold.
        for (std::size_t i = 0; i < SubListLimit; ++i) {
            AnimationRec& a = sprite.Animations[i];
            a.InUse = true;
            for (std::size_t k = 0; k < SubSlots; ++k) {
                const bool inUse = k < SubListLimit && n < Values;
                a.Frames[k] = {inUse, static_cast<Int16>(inUse ? -32768 + n++ % 65536 : 0)};
            }
        }
        sprite.Animations[SubListLimit].InUse = false;
    }
    const SerializeResult whole = serializeProject(p);
    ASSERT_FALSE(whole.error);
    ASSERT_GT(whole.bytes.size(), 3 * OutputBuffer::DefaultCapacity);

    testsupport::TempFolder dir;
    const std::string path = dir.file("frames.dvb");
    ASSERT_FALSE(writeProjectFile(p, path).has_value());
    EXPECT_TRUE(testsupport::readBytes(path) == whole.bytes);

    // The frames in use of the listed sprites, in the order the file holds them.
    const auto frames = [](const Project& q) {
        std::vector<Int16> values;
        for (const ListEntry& e : q.list(Category::Sprites))
            for (const AnimationRec& a : q.Sprites.at(static_cast<std::size_t>(e.slot)).Animations)
                for (const FrameRec& f : a.Frames)
                    if (a.InUse && f.InUse)
                        values.push_back(f.Frame);
        return values;
    };
    Project back;
    ASSERT_EQ(readProject(whole.bytes, back).status, ReadStatus::Ok);
    EXPECT_TRUE(frames(back) == frames(p));
    EXPECT_EQ(frames(p).size(), static_cast<std::size_t>(Values));
}

} // namespace
} // namespace mirelle
