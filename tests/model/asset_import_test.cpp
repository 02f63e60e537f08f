/*
 * Checks how chosen files become objects of a project. An ID is made from the file name, a free
 * slot is picked, and the record is filled and listed as already opened. Slots index the records
 * while rows index the category's list, so the tests go from row to list entry to slot. A full
 * category shortens the result, and a category that takes no files gives an empty one.
 */
#include "model/asset_import.h"
#include "model/object_lists.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mirelle;

// Each blank, tab, quote or star turns into one underscore, and an empty name falls back to a
// fixed ID.
TEST(AssetImport, IdsFromFileNamesLoseWhatEndsAnIdInTheEngineFiles) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"hero", "hero"},       {"hero walk", "hero_walk"}, {"a\tb\"c*d", "a_b_c_d"},
        {"caf\xe9", "caf\xe9"}, // an 8-bit letter is kept, as the files hold it
        {"", "Enter_ID"},
    };
    for (const auto& [name, id] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(idFromFileName(name), id);
    }
}

TEST(AssetImport, FilesBecomeOpenedObjectsInOrderWithUniqueIds) {
    Project p;
    ASSERT_TRUE(addNewObject(p, Category::Images)); // slot 0, never opened
    p.Images[0].ID = "sky";                         // never opened: its ID is not yet one
    p.Images[2].InUse = true;                       // a slot held by an unlisted record
    p.Images[5].InUse = true;
    p.Images[5].ID = "tree";
    appendEntry(p, Category::Images, "tree", 5);
    const std::vector<AssetFile> files = {{"tree", "gfx/tree.png", 32, 48},
                                          {"tree", "gfx/other/tree.png", 8, 8},
                                          {"sky", "/abs/sky.png", 640, 480}};
    // Slots 0, 2 and 5 are held, so the lowest free ones are 1, 3 and 4. Asking reserves nothing:
    // the import below gets the same three.
    EXPECT_EQ(slotsForFiles(p, Category::Images, files.size()), (std::vector<int>{1, 3, 4}));

    const std::vector<int> rows = addObjectsFromFiles(p, Category::Images, files);
    // Rows, not slots: two entries were listed before, so the new ones follow at 2 to 4.
    EXPECT_EQ(rows, (std::vector<int>{2, 3, 4}));
    // "tree" is taken by slot 5 and then "tree_2" by the first import, so the second becomes
    // "tree_3". "sky" needs no suffix.
    const ObjectList expected = {
        {"New_Object0", 0}, {"tree", 5}, {"tree_2", 1}, {"tree_3", 3}, {"sky", 4}};
    EXPECT_EQ(p.list(Category::Images), expected);
    const ImageRec& first = p.Images[1];
    EXPECT_TRUE(first.InUse);
    EXPECT_FALSE(first.IsNew);
    EXPECT_EQ(first.Path, "gfx/tree.png");
    EXPECT_EQ(first.CellWidth, 32);
    EXPECT_EQ(first.CellHeight, 48);
    EXPECT_EQ(first.Alpha, 255); // the editor's defaults for the rest
    EXPECT_EQ(first.Visible, 1);
    EXPECT_EQ(p.Images[4].Path, "/abs/sky.png");
}

TEST(AssetImport, StopsWhenTheCategoryIsFull) {
    Project p;
    // Leaves exactly one slot free, so the second file finds no place.
    for (int i = 0; i < capacityOf(Category::Music) - 1; ++i)
        ASSERT_TRUE(addNewObject(p, Category::Music));
    const std::vector<AssetFile> files = {{"one", "one.ogg"}, {"two", "two.ogg"}};
    EXPECT_EQ(slotsForFiles(p, Category::Music, files.size()).size(), 1u);
    const std::vector<int> rows = addObjectsFromFiles(p, Category::Music, files);
    ASSERT_EQ(rows.size(), 1u);
    // The returned row finds the list entry, and the entry's slot finds the record.
    const ListEntry& added = p.list(Category::Music)[static_cast<std::size_t>(rows[0])];
    EXPECT_EQ(added.text, "one");
    EXPECT_EQ(p.Music[static_cast<std::size_t>(added.slot)].Path, "one.ogg");
}

TEST(AssetImport, OnlyImagesAndSoundsTakeFiles) {
    Project p;
    EXPECT_TRUE(addObjectsFromFiles(p, Category::Cursors, {{"arrow", "arrow.png", 1, 1}}).empty());
    EXPECT_TRUE(p.list(Category::Cursors).empty());
}
