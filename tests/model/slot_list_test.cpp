/*
 * Checks the list that sits on top of a fixed array of records and keeps the two in step. Adding
 * picks a free record and hands it to a callback to fill, removing hands it to one that frees it,
 * and moving exchanges whole records. With BySlot the rows follow the slots; with AtEnd new rows
 * go last whatever their slot. The tests own the records and read them directly, so list and
 * storage can be compared.
 */
#include "model/records.h"
#include "model/settings.h"
#include "model/slot_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mirelle {
namespace {

// A scene's layers named by their ObjectID, in stored (slot) order.
std::vector<std::string> storedOrder(const std::vector<LayerRec>& layers) {
    // Reads the records themselves and not the list, so it shows what would be saved.
    std::vector<std::string> ids;
    for (const LayerRec& l : layers)
        if (l.InUse)
            ids.push_back(l.ObjectID);
    return ids;
}

std::vector<std::string> shownOrder(const SlotList<LayerRec>& list) {
    std::vector<std::string> texts;
    for (const ListEntry& e : list.entries())
        texts.push_back(e.text);
    return texts;
}

// The callback marks the record as used; without that its slot would still count as free for the
// next add. Whether the add succeeded is not reported here.
void addLayer(SlotList<LayerRec>& list, const std::string& id, Int16 type = 1) {
    list.add(id, [&](LayerRec& l) {
        l.InUse = true;
        l.ObjectID = id;
        l.ObjectType = type;
    });
}

// Clears only the flag, so the rest of the record stays until the slot is taken again.
auto release = [](auto& slot) { slot.InUse = false; };

// Adding uses the id and ignores the position; the other operations do the reverse. One sequence
// serves for the rows and the records, as both must agree. A selection of -1 means the list is
// empty.
struct Step {
    char op; // '+' add, '-' remove at, 'u' up at, 'd' down at
    std::string id;
    int position;
    std::vector<std::string> shownAndStored;
    int selected;
};

TEST(SlotList, BySlotListShowsTheStoredOrderAfterEveryStep) {
    // After C moves up, A, C, B lie in slots 0, 1, 2. Removing C frees slot 1 and leaves a gap, so
    // D lands between A and B, not at the end. The selection follows a moved row to its new
    // position.
    const std::vector<Step> steps = {
        {'+', "A", 0, {"A"}, 0},
        {'+', "B", 0, {"A", "B"}, 1},
        {'+', "C", 0, {"A", "B", "C"}, 2},
        {'u', "", 2, {"A", "C", "B"}, 1},
        {'u', "", 0, {"A", "C", "B"}, 0},  // up on the first changes nothing
        {'d', "", 2, {"A", "C", "B"}, 2},  // down on the last changes nothing
        {'-', "", 1, {"A", "B"}, 1},       // slot 1 is freed
        {'+', "D", 0, {"A", "D", "B"}, 1}, // D takes slot 1 and is shown there
        {'d', "", 0, {"D", "A", "B"}, 1},
        {'-', "", 2, {"D", "A"}, 1}, // removing the last selects the one before
        {'-', "", 0, {"A"}, 0},
        {'-', "", 0, {}, -1},
    };
    std::vector<LayerRec> layers(SubSlots);
    SlotList<LayerRec> list(layers, SubListLimit, NewEntryPlace::BySlot);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(1, s.op) + s.id + " at " + std::to_string(s.position));
        int selected = -1;
        switch (s.op) {
        case '+': {
            const auto added = list.add(s.id, [&](LayerRec& l) {
                l.InUse = true;
                l.ObjectID = s.id;
            });
            // Stops the test before the result is read when the add was refused.
            ASSERT_TRUE(added);
            selected = added->position;
            break;
        }
        case '-':
            selected = list.remove(s.position, release);
            break;
        case 'u':
            selected = list.moveUp(s.position);
            break;
        case 'd':
            selected = list.moveDown(s.position);
            break;
        }
        EXPECT_EQ(shownOrder(list), s.shownAndStored);
        // The same sequence from the records: a move that changed only the rows would pass the
        // check above and fail here.
        EXPECT_EQ(storedOrder(layers), s.shownAndStored);
        EXPECT_EQ(selected, s.selected);
    }
}

TEST(SlotList, ReloadedListMatchesWhatWasShown) {
    std::vector<LayerRec> layers(SubSlots);
    SlotList<LayerRec> list(layers, SubListLimit, NewEntryPlace::BySlot);
    for (const char* id : {"A", "B", "C"})
        addLayer(list, id);
    // Frees slot 0, which D then takes, so the rows read D, B, C.
    list.remove(0, release);
    addLayer(list, "D");
    // A second list on the same records, rebuilt by load from their flags and IDs alone. It can
    // match only if the first list showed slot order.
    SlotList<LayerRec> reopened(layers, SubListLimit, NewEntryPlace::BySlot);
    reopened.load([](const LayerRec& l) { return l.InUse; },
                  [](const LayerRec& l) { return l.ObjectID; });
    EXPECT_EQ(reopened.entries(), list.entries());
}

TEST(SlotList, MovingExchangesTheWholeLayerAndEachRowKeepsItsSlot) {
    std::vector<LayerRec> layers(SubSlots);
    SlotList<LayerRec> list(layers, SubListLimit, NewEntryPlace::BySlot);
    addLayer(list, "T", 1);
    addLayer(list, "S", 2);
    // S and T change places in the records, type included, while row 0 still points to slot 0 and
    // row 1 to slot 1.
    list.moveUp(1);
    EXPECT_EQ(layers[0].ObjectID, "S");
    EXPECT_EQ(layers[0].ObjectType, 2);
    EXPECT_EQ(layers[1].ObjectID, "T");
    EXPECT_EQ(layers[1].ObjectType, 1);
    EXPECT_EQ(list.slotAt(0), 0);
    EXPECT_EQ(list.slotAt(1), 1);
}

TEST(SlotList, AtEndAppendsWhateverTheSlot) {
    // Filters: A, B, C, delete A, create D -> D takes slot 0 and is shown last.
    std::vector<CustomFilterRec> filters(CustomFilterSlots);
    SlotList<CustomFilterRec> list(filters, CustomFilterLimit, NewEntryPlace::AtEnd);
    auto create = [&](const std::string& name) {
        return list.add(name, [&](CustomFilterRec& f) {
            f.InUse = true;
            f.Name = name;
        });
    };
    create("A");
    create("B");
    create("C");
    list.remove(0, release);
    const auto d = create("D");
    ASSERT_TRUE(d);
    // Slot and position differ under AtEnd: D reuses slot 0 but stands third, behind B and C.
    EXPECT_EQ(d->slot, 0);
    EXPECT_EQ(d->position, 2);
    // Removing A must not shift the other records down; B stays in slot 1.
    EXPECT_EQ(filters[1].Name, "B");
}

TEST(SlotList, ClaimedAnimationsAreNotFreeAndUsedSlotsAreReused) {
    // Slots 0, 1 and 5 in use, 3 claimed and never opened: the next takes 2.
    std::vector<AnimationRec> anims(SubSlots);
    for (int s : {0, 1, 5})
        anims[s].InUse = true;
    anims[3].IsNew = true;
    SlotList<AnimationRec> list(anims, SubListLimit, NewEntryPlace::AtEnd);
    // Claimed records are listed as well as used ones, so all four get a row.
    list.load([](const AnimationRec& a) { return a.InUse || a.IsNew; },
              [](const AnimationRec&) { return std::string("x"); });
    auto claim = [](AnimationRec& a) { a.IsNew = true; };
    // Slot 2 is the lowest one neither used nor claimed. The next add skips claimed slot 3 and
    // takes 4.
    EXPECT_EQ(list.add("New_Object0", claim)->slot, 2);
    EXPECT_EQ(list.add("New_Object1", claim)->slot, 4);
    // Both flags must go, as a record with either one set is not free.
    list.remove(0, [](AnimationRec& a) { a.InUse = a.IsNew = false; });
    EXPECT_EQ(list.add("New_Object2", claim)->slot, 0);
}

TEST(SlotList, FullListAndNoFreeSlotChangeNothing) {
    std::vector<FrameRec> frames(SubSlots);
    SlotList<FrameRec> list(frames, SubListLimit, NewEntryPlace::BySlot);
    auto claim = [](FrameRec& f) { f.InUse = true; };
    for (int i = 0; i < SubListLimit; ++i)
        ASSERT_TRUE(list.add(" 1", claim));
    EXPECT_TRUE(list.full());
    EXPECT_FALSE(list.add(" 1", claim));
    // The refused add must not have called the callback, or one more frame would be in use.
    EXPECT_EQ(countInUse(frames), SubListLimit);

    // Slots held outside the list (claims that were never listed) leave none free.
    std::vector<FrameRec> taken(3, FrameRec{true, 0});
    // Nothing is loaded, so the list is empty and far from its limit; the add fails only because
    // all three records are in use.
    SlotList<FrameRec> none(taken, SubListLimit, NewEntryPlace::BySlot);
    EXPECT_FALSE(none.add(" 1", claim));
    EXPECT_EQ(none.size(), 0);
}

} // namespace
} // namespace mirelle
