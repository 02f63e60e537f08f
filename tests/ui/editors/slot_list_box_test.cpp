// The list box over slots with its "+", "-", "Up" and "Dw" buttons: the list always shows
// the stored order, the buttons follow the shared enabled rules, and a full list says so.
#include "model/records.h"
#include "model/scripted_prompts.h"
#include "ui/kit/slot_list_box.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace mirelle;

namespace {

// Runs the box alone, without an editor: the vector holds the slots, entries keeps their order,
// and the box shows it. The callback plays the editor's part and adds whatever ID is in next.
class SlotListBoxTest : public ::testing::Test {
protected:
    SlotListBoxTest() {
        // The box asks this callback for a new entry when it has room. An empty result means
        // refusal; otherwise the result is the entry's position in the list, which becomes the
        // selected row.
        box.setNewEntry([this]() -> std::optional<int> {
            ++asked;
            if (next.empty())
                return std::nullopt;
            const auto added = entries.add(next, [this](LayerRec& l) {
                l.InUse = true;
                l.ObjectID = next;
                l.ObjectType = 3;
            });
            return added ? std::optional<int>(added->position) : std::nullopt;
        });
        box.show();
    }

    QPushButton* button(const char* name) {
        auto* b = box.findChild<QPushButton*>(name);
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QListWidget* list() { return box.list(); }

    void add(const std::string& id) {
        // Set before the click, since the callback reads it during the click.
        next = id;
        button("cmdAdd")->click();
    }

    std::vector<std::string> shown() {
        std::vector<std::string> texts;
        for (int i = 0; i < list()->count(); ++i)
            texts.push_back(list()->item(i)->text().toStdString());
        return texts;
    }
    std::vector<std::string> stored() {
        std::vector<std::string> ids;
        for (const LayerRec& l : layers)
            if (l.InUse)
                ids.push_back(l.ObjectID);
        return ids;
    }
    // Which of "+", "-", "Up", "Dw" are enabled, as a string like "+-UD".
    std::string enabled() {
        std::string s;
        for (auto [name, c] :
             {std::pair{"cmdAdd", '+'}, {"cmdDelete", '-'}, {"cmdUp", 'U'}, {"cmdDown", 'D'}})
            s += button(name)->isEnabled() ? c : '.';
        return s;
    }

    // The declaration order is the construction order: entries is built on layers, and box on
    // entries and prompts. The constructor's body sets the callback, when next and asked are ready
    // as well.
    std::vector<LayerRec> layers = std::vector<LayerRec>(SubSlots);
    // BySlot gives a new entry the place of its slot, so one that fills a hole appears in the
    // middle and not at the end.
    SlotList<LayerRec> entries{layers, SubListLimit, NewEntryPlace::BySlot};
    ScriptedPrompts prompts;
    SlotListBox box{entries,
                    {"lstEntries", "cmdAdd", "cmdDelete", "cmdUp", "cmdDown"},
                    "No space left for Layers! (Max 100)",
                    prompts,
                    nullptr};
    std::string next;
    int asked = 0;
};

TEST_F(SlotListBoxTest, StartsWithEveryButtonDisabledAndAnEmptyLoadKeepsThem) {
    EXPECT_EQ(enabled(), "....");
    box.addButton()->setEnabled(true); // the editor's rule
    // load leaves "+" as it finds it, enabled here, while an empty list keeps the other three
    // disabled.
    box.load();
    EXPECT_EQ(enabled(), "+...");
    EXPECT_EQ(list()->count(), 0);
}

TEST_F(SlotListBoxTest, ShowsAndStoresOneOrderThroughEveryButton) {
    struct Step {
        const char* press; // "+X" adds X, "-", "Up", "Dw"
        std::vector<std::string> order;
        int selected;
        std::string enabled;
    };
    // Each step starts from the state the one before it left. After C is deleted from A, C, B its
    // slot 1 is free, and D goes there; B keeps slot 2 and its place at the end.
    const std::vector<Step> steps = {
        {"+A", {"A"}, 0, "+-.."},
        {"+B", {"A", "B"}, 1, "+-UD"},
        {"+C", {"A", "B", "C"}, 2, "+-UD"},
        {"Up", {"A", "C", "B"}, 1, "+-UD"},
        {"Up", {"C", "A", "B"}, 0, "+-UD"},
        {"Up", {"C", "A", "B"}, 0, "+-UD"}, // the first stays first
        {"Dw", {"A", "C", "B"}, 1, "+-UD"},
        {"-", {"A", "B"}, 1, "+-UD"},       // the entry that moved up is selected
        {"+D", {"A", "D", "B"}, 1, "+-UD"}, // D takes the freed slot and is shown there
        {"Dw", {"A", "B", "D"}, 2, "+-UD"},
        {"Dw", {"A", "B", "D"}, 2, "+-UD"}, // the last stays last
        {"-", {"A", "B"}, 1, "+-UD"},       // the last removed: the new last is selected
        {"-", {"A"}, 0, "+-UD"},            // Up and Dw stay enabled with one entry left
        {"-", {}, -1, "...."},
    };
    box.addButton()->setEnabled(true);
    QSignalSpy selections(&box, &SlotListBox::entrySelected);
    QSignalSpy emptied(&box, &SlotListBox::emptied);
    for (const Step& s : steps) {
        const std::string press = s.press;
        SCOPED_TRACE(press);
        // Cleared for each step, so the count below is that of one press. The emptied spy keeps
        // counting over the whole run and must end at 1, from the last deletion.
        selections.clear();
        if (press[0] == '+')
            add(press.substr(1));
        else if (press == "-")
            button("cmdDelete")->click();
        else
            button(press == "Up" ? "cmdUp" : "cmdDown")->click();
        EXPECT_EQ(shown(), s.order);
        EXPECT_EQ(stored(), s.order);
        EXPECT_EQ(list()->currentRow(), s.selected);
        EXPECT_EQ(enabled(), s.enabled);
        // Told even when the selected row stays the same and shows another entry.
        ASSERT_EQ(selections.count(), 1);
        EXPECT_EQ(selections.front().front().toInt(), s.selected);
        for (int i = 0; i < list()->count(); ++i)
            EXPECT_EQ(list()->item(i)->data(Qt::UserRole).toInt(), entries.slotAt(i));
    }
    EXPECT_EQ(emptied.count(), 1);
}

TEST_F(SlotListBoxTest, LoadingSelectsTheFirstAndEnablesByCount) {
    // Leaves slots 0, 1, 3 and 4 unused, so row and slot differ: L5 is in row 1 but carries slot
    // 5.
    for (int s : {2, 5})
        layers[s] = LayerRec{true, 1, "L" + std::to_string(s)};
    // entries has to read the records before the box shows it: the first function tells which
    // slots are in use, the second gives the text.
    entries.load([](const LayerRec& l) { return l.InUse; },
                 [](const LayerRec& l) { return l.ObjectID; });
    box.load();
    EXPECT_EQ(shown(), (std::vector<std::string>{"L2", "L5"}));
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(list()->item(1)->data(Qt::UserRole).toInt(), 5);
    EXPECT_EQ(enabled(), ".-UD");

    std::vector<LayerRec> one(SubSlots);
    one[7] = LayerRec{true, 1, "Only"};
    SlotList<LayerRec> single(one, SubListLimit, NewEntryPlace::BySlot);
    single.load([](const LayerRec& l) { return l.InUse; },
                [](const LayerRec& l) { return l.ObjectID; });
    // The names go in the order list, add, delete, up, down, so d is the delete button. With a
    // single entry it is the one enabled of the three checked.
    SlotListBox other(single, {"l", "a", "d", "u", "w"}, "full", prompts, nullptr);
    other.load();
    EXPECT_TRUE(other.findChild<QPushButton*>("d")->isEnabled());
    EXPECT_FALSE(other.findChild<QPushButton*>("u")->isEnabled());
    EXPECT_FALSE(other.findChild<QPushButton*>("w")->isEnabled());
}

TEST_F(SlotListBoxTest, AFullListShowsTheCapacityMessageAndAsksForNothing) {
    box.addButton()->setEnabled(true);
    for (int i = 0; i < SubListLimit; ++i)
        add("X");
    ASSERT_EQ(list()->count(), SubListLimit);
    const int askedBefore = asked;
    const std::vector<LayerRec> before = layers;

    // The callback would accept Y, so an unchanged asked shows that the box refuses because it is
    // full, before asking.
    add("Y");
    box.add(); // what a double click on an object does
    ASSERT_EQ(prompts.asked.size(), 2u);
    for (const auto& a : prompts.asked) {
        EXPECT_EQ(a.text, "No space left for Layers! (Max 100)");
        EXPECT_EQ(a.title, "Object Overload");
        EXPECT_EQ(a.icon, MessageIcon::Critical);
    }
    EXPECT_EQ(asked, askedBefore);
    EXPECT_EQ(list()->count(), SubListLimit);
    EXPECT_EQ(countInUse(layers), SubListLimit);
    EXPECT_EQ(layers[SubListLimit].InUse, before[SubListLimit].InUse);
}

TEST_F(SlotListBoxTest, ARefusedEntryChangesNothing) {
    box.addButton()->setEnabled(true);
    add("A");
    // An empty next makes the callback return nothing. Unlike a full list, this refusal brings no
    // message.
    next.clear(); // the editor refuses
    box.add();
    EXPECT_EQ(shown(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(enabled(), "+-..");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(SlotListBoxTest, KeysInTheListPressTheEnabledButtons) {
    box.addButton()->setEnabled(true);
    for (const char* id : {"A", "B", "C"})
        add(id);
    list()->setFocus();
    // C was added last and is selected in row 2: this key puts it above B, the next one puts it
    // back, and Delete then removes it, leaving B selected.
    QTest::keyClick(list(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(stored(), (std::vector<std::string>{"A", "C", "B"}));
    QTest::keyClick(list(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B", "C"}));
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B"}));
    // Insert asks the callback as "+" does, so next needs a new ID first. Once "+" is disabled,
    // the same key adds nothing.
    next = "D";
    QTest::keyClick(list(), Qt::Key_Insert);
    EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B", "D"}));
    box.addButton()->setEnabled(false);
    QTest::keyClick(list(), Qt::Key_Insert);
    EXPECT_EQ(list()->count(), 3);
    QTest::keyClick(list(), Qt::Key_Up); // a plain arrow only moves the selection
    EXPECT_EQ(stored(), (std::vector<std::string>{"A", "B", "D"}));
    EXPECT_EQ(list()->currentRow(), 1);
}

} // namespace

namespace {

// With a filter over the list, Up, Dw and "-" act on the entry seen selected: Up and Dw move
// it past the hidden entries to beyond the seen one next to it.
TEST_F(SlotListBoxTest, WithAFilterTheButtonsActOnTheEntrySeen) {
    box.addButton()->setEnabled(true);
    for (const char* id : {"A1", "B", "C", "A2", "D"})
        add(id);
    box.addFilter("txtEntriesFilter", "Entries");
    auto* filter = box.findChild<QLineEdit*>("txtEntriesFilter");
    ASSERT_NE(filter, nullptr);
    const auto order = [this] {
        std::vector<std::string> ids;
        for (const ListEntry& e : entries.entries())
            ids.push_back(e.text);
        return ids;
    };
    const auto seenSelected = [this] {
        const int row = list()->currentRow();
        return row < 0 || list()->isRowHidden(row) ? std::string()
                                                   : list()->item(row)->text().toStdString();
    };
    QTest::keyClicks(filter, "a"); // A1 and A2 seen; D was selected and is hidden
    EXPECT_EQ(seenSelected(), "A2");
    button("cmdUp")->click();
    EXPECT_EQ(order(), (std::vector<std::string>{"A2", "A1", "B", "C", "D"}));
    EXPECT_EQ(shown(), order());
    EXPECT_EQ(seenSelected(), "A2");
    EXPECT_TRUE(list()->isRowHidden(2)); // B stays hidden in its new place
    button("cmdDown")->click();
    EXPECT_EQ(order(), (std::vector<std::string>{"A1", "A2", "B", "C", "D"}));
    button("cmdDown")->click(); // past the last seen: to the end
    EXPECT_EQ(order(), (std::vector<std::string>{"A1", "B", "C", "D", "A2"}));
    EXPECT_EQ(seenSelected(), "A2");
    button("cmdDelete")->click();
    EXPECT_EQ(order(), (std::vector<std::string>{"A1", "B", "C", "D"}));
    EXPECT_EQ(seenSelected(), "A1"); // the nearest seen entry, not the hidden D in its place
    for (int i = 0; i < list()->count(); ++i)
        EXPECT_EQ(list()->item(i)->data(Qt::UserRole).toInt(), entries.slotAt(i));
}

} // namespace
