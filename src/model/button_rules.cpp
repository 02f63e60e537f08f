#include "button_rules.h"

namespace mirelle {

namespace {

constexpr char Marker = '_';

bool startsWithMarker(std::string_view text) {
    return !text.empty() && text.front() == Marker;
}

} // namespace

std::optional<ButtonState> currentState(const ButtonRec& r) {
    // The order decides when cells share a number: with Up 1 and the other three 0, State 0 gives
    // Disabled.
    for (const ButtonState s :
         {ButtonState::Disabled, ButtonState::Down, ButtonState::Up, ButtonState::Over}) {
        if (r.State == cellOf(r, s))
            return s;
    }
    return std::nullopt;
}

Int16 cellOf(const ButtonRec& r, ButtonState s) {
    switch (s) {
    case ButtonState::Up:
        return r.Up;
    case ButtonState::Over:
        return r.Over;
    case ButtonState::Down:
        return r.Down;
    case ButtonState::Disabled:
        return r.Disabled;
    }
    return r.Up;
}

void makeHotSpot(ButtonRec& r) {
    if (r.Type != 0)
        return;
    r.Type = 1;
    r.ID.insert(r.ID.begin(), Marker);
    // State 1 now matches Up, unless Down is also 1, which currentState tests earlier.
    r.Up = 1;
    r.Disabled = 0;
    r.State = 1;
}

void makeButton(ButtonRec& r) {
    if (r.Type == 0)
        return;
    r.Type = 0;
    // Every leading "_" goes: one left in front (an ID "__Door" from an older file or a hand
    // edit) would make the button a hot spot again when saved, losing its button fields.
    r.ID.erase(0, r.ID.find_first_not_of(Marker));
    r.ID = idBoxChange(r.ID).stored;
    if (r.Template.empty())
        r.Template = "Enter Tilemap ID";
    for (std::string* field : {&r.Cursor, &r.Icon, &r.Caption}) {
        if (field->empty())
            *field = "null";
    }
}

TextBoxOutcome buttonIdChange(std::string_view text, bool hotSpot) {
    TextBoxOutcome out = idBoxChange(text);
    // An emptied hot spot box first becomes "Enter_ID", then "_Enter_ID".
    if (hotSpot && !startsWithMarker(out.stored)) {
        out.stored.insert(out.stored.begin(), Marker);
        out.shown = out.stored;
    }
    return out;
}

bool turnsKindOver(std::string_view text, bool hotSpot) {
    // Only the local view shrinks: "_a" passes, "__a" is reported.
    if (hotSpot && startsWithMarker(text))
        text.remove_prefix(1);
    return startsWithMarker(text);
}

} // namespace mirelle
