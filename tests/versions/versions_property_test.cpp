// Properties of diff and merge over seeded random projects, whose texts hold commas, line
// breaks and 8-bit characters and whose objects share IDs now and then: a merge where only one
// side changed gives that side byte for byte, and a project differs from nothing but others.
#include "demo_project.h"
#include "support/random_project.h"
#include "versions/document_diff.h"
#include "versions/document_merge.h"

#include <gtest/gtest.h>

namespace mirelle {
namespace {

using namespace testsupport;

std::string mergedBytes(const Document* base, const Document& ours, const Document& theirs,
                        bool expectClean = true) {
    const MergeResult r = mergeDocuments(base, ours, theirs);
    if (expectClean)
        EXPECT_TRUE(r.conflicts.empty()) << r.conflicts.front().line();
    Project p;
    const std::vector<std::string> problems = documentProject(r.merged, p);
    EXPECT_TRUE(problems.empty()) << problems.front();
    return writeOk(p);
}

TEST(VersionsProperty, OneSidedMergesGiveThatSideAndDiffsSeeEveryDifference) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Project p = RandomProject(seed).make(), q = RandomProject(seed + 100).make();
        const Document a = documentOf(p), b = documentOf(q);
        const std::string bytesOfQ = writeOk(readOk(writeOk(q)));
        EXPECT_TRUE(diffDocuments(a, a).empty());
        EXPECT_FALSE(diffDocuments(a, b).empty());
        EXPECT_EQ(mergedBytes(&a, a, b), bytesOfQ);
        EXPECT_EQ(mergedBytes(&a, b, a), bytesOfQ);
        EXPECT_EQ(mergedBytes(&a, b, b), bytesOfQ);
        EXPECT_EQ(mergedBytes(nullptr, b, b), bytesOfQ);
    }
}

TEST(VersionsProperty, ChangesToDifferentPartsMergeIntoBoth) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Project p = RandomProject(seed).make(), q = RandomProject(seed + 100).make();
        Project ours = p, theirs = p, both = p;
        for (Project* r : {&ours, &both}) {
            r->Images = q.Images;
            r->list(Category::Images) = q.list(Category::Images);
            r->AppSettings = q.AppSettings;
        }
        for (Project* r : {&theirs, &both}) {
            r->Sprites = q.Sprites;
            r->list(Category::Sprites) = q.list(Category::Sprites);
            r->LogSettings = q.LogSettings;
        }
        const Document base = documentOf(p);
        EXPECT_EQ(mergedBytes(&base, documentOf(ours), documentOf(theirs)),
                  writeOk(readOk(writeOk(both))));
    }
}

// Ours changes every other image's width, theirs every image's alpha and moves the first
// image to the end (when its ID is its own: objects sharing an ID are matched in turn).
TEST(VersionsProperty, EditsOfOneListOnBothSidesMergeFieldByField) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const Project p = RandomProject(seed).make();
        Project ours = p, theirs = p, both = p;
        const ObjectList& list = p.list(Category::Images);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto slot = static_cast<std::size_t>(list[i].slot);
            const auto width = static_cast<Int16>(ours.Images[slot].CellWidth ^ 0x55);
            const auto alpha = static_cast<Int16>(theirs.Images[slot].Alpha ^ 0x2a);
            if (i % 2 == 0)
                ours.Images[slot].CellWidth = both.Images[slot].CellWidth = width;
            theirs.Images[slot].Alpha = both.Images[slot].Alpha = alpha;
        }
        const bool ownId =
            !list.empty() && std::count_if(list.begin(), list.end(), [&](const ListEntry& e) {
                                 return p.Images[e.slot].ID == p.Images[list[0].slot].ID;
                             }) == 1;
        if (ownId)
            for (Project* r : {&theirs, &both})
                moveEntry(*r, Category::Images, 0, list.size() - 1);
        const Document base = documentOf(p);
        EXPECT_EQ(mergedBytes(&base, documentOf(ours), documentOf(theirs)),
                  writeOk(readOk(writeOk(both))));
    }
}

} // namespace
} // namespace mirelle
