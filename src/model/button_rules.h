#pragma once
// What is particular to buttons: the state that State names, and the switch between a button
// and a hot spot. The engine and the project file tell hot spots apart by the leading "_" of
// the ID, so the switch keeps Type and that "_" in step.

#include "editor_rules.h"
#include "records.h"

#include <optional>
#include <string_view>

namespace mirelle {

enum class ButtonState { Up, Over, Down, Disabled };

// State holds a cell number: the current state is the first one, in the order Disabled,
// Down, Up, Over, whose cell equals it; none when no cell does.
std::optional<ButtonState> currentState(const ButtonRec& r);

// The template cell of a state (Up, Over, Down or Disabled).
Int16 cellOf(const ButtonRec& r, ButtonState s);

// Making a hot spot: Type 1, "_" in front of the ID, Up 1, Disabled 0, State 1. Every other
// field is kept for the way back. Does nothing to a record that is a hot spot already.
void makeHotSpot(ButtonRec& r);

// Making a button again: Type 0 and every leading "_" removed (an ID that was only "_"s
// becomes "Enter_ID"); an empty Template becomes "Enter Tilemap ID" and an empty Cursor,
// Icon or Caption "null". Does nothing to a record that is a button already.
void makeButton(ButtonRec& r);

// The ID box of a button or a hot spot: the ID rule, and a hot spot's ID keeps its leading
// "_" (typing over the whole ID puts it back in front), so the hot spot stays one when saved.
TextBoxOutcome buttonIdChange(std::string_view text, bool hotSpot);

// Whether a text typed into the ID box would turn the kind over: a button's ID must not
// begin with "_", and neither may the name after a hot spot's "_" (or the way back to a
// button would leave one there).
bool turnsKindOver(std::string_view text, bool hotSpot);

} // namespace mirelle
