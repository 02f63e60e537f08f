/*
 * Checks how a ButtonRec's kind, ID and State hang together: Type is 1 for a hot spot and 0 for a
 * button, and a leading "_" in the ID marks a hot spot. The kind tests start from a record filled
 * by writeDefaults, send it through makeHotSpot, makeButton or both, and read the fields back. The
 * ID box test works on typed text alone and compares what is stored, what the box shows and
 * whether the text would switch the kind. The State test finds which of the four cells State
 * matches.
 */
#include "model/button_rules.h"
#include "model/defaults.h"

#include <gtest/gtest.h>
#include <utility>

using namespace mirelle;

namespace {

ButtonRec freshButton(const std::string& id = "Enter_ID") {
    ButtonRec r;
    writeDefaults(r);
    // The ID is set after writeDefaults, so the one passed in stays whatever the defaults put
    // there.
    r.ID = id;
    return r;
}

// The cells are searched in the order Disabled, Down, Up, Over, which matters only when two states
// share a number. With {2, 2, 0, 0} and State 2 both Up and Over match and Up is the answer; State
// 7 matches no cell and gives nullopt.
TEST(ButtonState, IsTheFirstStateWhoseCellEqualsState) {
    struct Case {
        Int16 up, over, down, disabled, state;
        std::optional<ButtonState> current;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 1, ButtonState::Up},       {1, 2, 3, 4, 2, ButtonState::Over},
        {1, 2, 3, 4, 3, ButtonState::Down},     {1, 2, 3, 4, 4, ButtonState::Disabled},
        {1, 2, 3, 1, 1, ButtonState::Disabled}, // Disabled is compared first
        {1, 2, 1, 0, 1, ButtonState::Down},     // then Down, before Up
        {2, 2, 0, 0, 2, ButtonState::Up},       // Up before Over
        {1, 2, 3, 4, 7, std::nullopt},          {1, 0, 0, 0, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        ButtonRec r = freshButton();
        r.Up = c.up;
        r.Over = c.over;
        r.Down = c.down;
        r.Disabled = c.disabled;
        r.State = c.state;
        EXPECT_EQ(currentState(r), c.current)
            << c.up << c.over << c.down << c.disabled << " state " << c.state;
    }
}

// The ID through making a hot spot and making a button again.
TEST(ButtonKind, IdRoundTrip) {
    struct Case {
        const char* button;
        const char* hotSpot;
        const char* renamed; // the hot spot's ID as typed over, or nullptr
        const char* back;
    };
    const Case cases[] = {
        {"Enter_ID", "_Enter_ID", nullptr, "Enter_ID"},
        {"Start", "_Start", nullptr, "Start"},
        {"", "_", nullptr, "Enter_ID"}, // an empty ID from a file
        {"Start", "_Start", "_", "Enter_ID"},
        {"Start", "_Start", "_Door", "Door"}, // renamed keeping the "_"
        {"Start", "_Start", "Door", "Door"},  // typed over the "_", which comes back
        {"Start", "_Start", "", "Enter_ID"},  // emptied: "_Enter_ID"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ButtonRec r = freshButton(c.button);
        makeHotSpot(r);
        EXPECT_EQ(r.Type, 1);
        EXPECT_EQ(r.ID, c.hotSpot);
        // A rename takes the same way as text typed into the ID box of a hot spot, so "Door" is
        // stored as "_Door" and empty text as "_Enter_ID" before makeButton sees it.
        if (c.renamed)
            r.ID = buttonIdChange(c.renamed, true).stored;
        EXPECT_EQ(r.ID.front(), '_');
        makeButton(r);
        EXPECT_EQ(r.Type, 0);
        EXPECT_EQ(r.ID, c.back);
    }
}

TEST(ButtonKind, MakingAHotSpotKeepsTheButtonsFieldsForTheWayBack) {
    ButtonRec r = freshButton("Play");
    r.Template = "tiles";
    r.Icon = "star";
    r.Caption = "label";
    r.Cursor = "hand";
    r.SoundOver = "beep";
    std::tie(r.Up, r.Over, r.Down, r.Disabled, r.State) = std::tuple(5, 6, 7, 8, 6);
    std::tie(r.Rows, r.Columns, r.IconVisible, r.HotSpotWidth) = std::tuple(2, 3, 0, 40);

    // Going to a hot spot resets Up from 5 to 1, Disabled from 8 to 0 and State from 6 to 1. The
    // way back does not restore these three; the other fields come through unchanged.
    makeHotSpot(r);
    EXPECT_EQ(r.ID, "_Play");
    EXPECT_EQ(std::tuple(r.Type, r.Up, r.Over, r.Down, r.Disabled, r.State),
              std::tuple(1, 1, 6, 7, 0, 1));

    makeButton(r);
    EXPECT_EQ(r.ID, "Play");
    // The tie holds references to the strings and the expected tuple holds character pointers, so
    // each pair is compared by text and not by address.
    EXPECT_EQ(std::tie(r.Template, r.Icon, r.Caption, r.Cursor, r.SoundOver),
              std::tuple("tiles", "star", "label", "hand", "beep"));
    EXPECT_EQ(std::tuple(r.Type, r.Up, r.Over, r.Down, r.Disabled, r.State),
              std::tuple(0, 1, 6, 7, 0, 1));
    EXPECT_EQ(std::tuple(r.Rows, r.Columns, r.IconVisible, r.HotSpotWidth),
              std::tuple(2, 3, 0, 40));
}

// A hot spot whose ID has more than one "_" in front (an older file, a hand edit) becomes a
// button whose ID has none, or it would be saved and generated as a hot spot again.
TEST(ButtonKind, MakingAButtonRemovesEveryLeadingMark) {
    const std::pair<const char*, const char*> cases[] = {
        {"__Door", "Door"},  {"___Door", "Door"}, {"__", "Enter_ID"},
        {"_a_b", "a_b"},     {"__a__", "a__"},    {"Door", "Door"}, // a name without a mark
        {"___", "Enter_ID"},
    };
    for (const auto& [spot, button] : cases) {
        SCOPED_TRACE(spot);
        ButtonRec r = freshButton(spot);
        // Type is set by hand so that makeHotSpot adds no mark of its own and the ID reaches
        // makeButton exactly as listed.
        r.Type = 1;
        makeButton(r);
        EXPECT_EQ(r.Type, 0);
        EXPECT_EQ(r.ID, button);
        // False here means that the ID no longer reads as a hot spot's when the record is a
        // button.
        EXPECT_FALSE(turnsKindOver(r.ID, false));
    }
}

// An empty Template gets a placeholder of its own, while Cursor, Icon and Caption get "null", the
// same text referenceBoxChange stores for an empty box.
TEST(ButtonKind, MakingAButtonFillsEmptyReferences) {
    ButtonRec r = freshButton("_spot");
    r.Type = 1;
    r.Template = "";
    r.Cursor = "";
    r.Icon = "";
    r.Caption = "";
    r.SoundUp = "";
    makeButton(r);
    EXPECT_EQ(r.Template, "Enter Tilemap ID");
    EXPECT_EQ(std::tie(r.Cursor, r.Icon, r.Caption), std::tuple("null", "null", "null"));
    EXPECT_EQ(r.SoundUp, ""); // sounds are not part of the rule
}

TEST(ButtonKind, TheKindItAlreadyHasChangesNothing) {
    ButtonRec button = freshButton("Start");
    button.Up = 4;
    makeButton(button);
    EXPECT_EQ(button.ID, "Start");
    EXPECT_EQ(button.Up, 4);

    ButtonRec spot = freshButton("_exit");
    spot.Type = 1;
    // A real conversion would set State to 1 and put a mark in front of the ID, so the 9 and the
    // single "_" show that nothing was redone.
    spot.State = 9;
    makeHotSpot(spot);
    EXPECT_EQ(spot.ID, "_exit");
    EXPECT_EQ(spot.State, 9);
}

TEST(ButtonKind, IdBoxKeepsTheKindMark) {
    struct Case {
        const char* text;
        bool hotSpot;
        TextBoxOutcome out;
        bool turnsOver;
    };
    // Only the first character counts as the mark. For a hot spot " _x" starts with a blank, so it
    // gets a "_" in front and becomes "_ _x", while "__Door" is stored as typed but reported as
    // turning the kind over.
    const Case cases[] = {
        {"Door", false, {"Door", std::nullopt}, false},
        {"", false, {"Enter_ID", "Enter_ID"}, false},
        {"_Door", false, {"_Door", std::nullopt}, true},
        {"_", false, {"_", std::nullopt}, true},
        {"a_b", false, {"a_b", std::nullopt}, false},
        {"_Door", true, {"_Door", std::nullopt}, false},
        {"Door", true, {"_Door", "_Door"}, false},
        {"", true, {"_Enter_ID", "_Enter_ID"}, false},
        {"_", true, {"_", std::nullopt}, false},
        {"__Door", true, {"__Door", std::nullopt}, true},
        {" _x", true, {"_ _x", "_ _x"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.hotSpot ? " (hot spot)" : " (button)"));
        EXPECT_EQ(buttonIdChange(c.text, c.hotSpot), c.out);
        EXPECT_EQ(turnsKindOver(c.text, c.hotSpot), c.turnsOver);
    }
}

} // namespace
