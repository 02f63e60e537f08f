/*
 * Lists the places that refer to one object, with a summary line above or below no assumption of
 * their number. The object is remembered by category and slot, not by pointer, and looked up
 * afresh for each listing. The base window receives the lines, the place each one leads to, and
 * the summary.
 */
#include "where_used_window.h"

#include "model/text_codec.h"
#include "platform/text_conversion.h"

#include <QListWidget>

namespace mirelle {

WhereUsedWindow::WhereUsedWindow(const Project& project,
                                 std::function<void(int tab, int entry)> showPlace, QWidget* parent)
    : ResultsWindow(project,
                    {.window = "frmWhereUsed",
                     .frame = "fraWhereUsedPlaces",
                     .list = "lstWhereUsedPlaces",
                     .summary = "lblWhereUsedSummary",
                     .close = "cmdWhereUsedClose",
                     .title = "Where Used",
                     .caption = "Places",
                     .again = "cmdWhereUsedAgain",
                     .againCaption = "Look &Again"},
                    std::move(showPlace), parent) {}

// Storing the pair first lets listAgain run later without arguments for the same object.
void WhereUsedWindow::showFor(Category c, int slot) {
    category_ = c;
    slot_ = slot;
    listAgain();
}

void WhereUsedWindow::listAgain() {
    const Project& p = project();
    const SlotHeader* object = nullptr;
    // The slot is searched for among the listed entries, so an object removed since the last
    // listing leaves the pointer null instead of being read from its old slot.
    for (const ListEntry& e : p.list(category_))
        if (e.slot == slot_)
            object = &headerOf(p, category_, slot_);
    if (object == nullptr || object->IsNew) {
        showResults({}, {}, "The object is no longer in the project, or was never opened.");
        return;
    }
    const std::vector<Reference> places = referencesTo(p, category_, slot_);
    QStringList lines;
    std::vector<ResultPlace> leads;
    // Both lists grow together, so line n and lead n describe the same reference.
    for (const Reference& r : places) {
        lines << toDisplay(r.place());
        leads.push_back({tabOf(r.category), r.slot});
    }
    const QString name = toDisplay(quotedOnOneLine(object->ID));
    const QString kind = QString::fromUtf8(recordNoun(category_).data(),
                                           static_cast<int>(recordNoun(category_).size()));
    // In the plural case the count fills %1 first; kind and name then go in together, so a name
    // containing %3 is not itself replaced. With 4 places the text begins "4 places name the".
    showResults(
        lines, std::move(leads),
        places.empty() ? QStringLiteral("Nothing names the %1 %2.").arg(kind, name)
        : places.size() == 1
            ? QStringLiteral("1 place names the %1 %2.").arg(kind, name)
            : QStringLiteral("%1 places name the %2 %3.").arg(places.size()).arg(kind, name));
    // Puts the keyboard on the results, so that the arrow keys move through them at once.
    list()->setFocus();
}

} // namespace mirelle
