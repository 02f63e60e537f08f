/*
 * Turns a finding's tab and field name into the captions a user sees on the way to that field. The
 * constructor makes the real editors and settings dialogs on a scratch project and compares the
 * address each control is bound to, given by fieldOf(), with the addresses of the record's fields.
 * A match is stored in places_ under the tab and the field name, with "(*)" for any index;
 * windows_ keeps each editor's caption. lineOf() later looks a finding up there and takes entry
 * numbers from the project it is given.
 */
#include "finding_places.h"

#include "model/defaults.h"
#include "model/object_lists.h"
#include "model/record_fields.h"
#include "model/scripted_prompts.h"
#include "platform/text_conversion.h"
#include "ui/editors/animation_editor.h"
#include "ui/editors/editor_registry.h"
#include "ui/kit/editor_frame.h"
#include "ui/settings/settings_dialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace mirelle {

namespace {

// Gives the bare words of a caption, without the mnemonic mark and the closing colon: "&Name:"
// becomes "Name".
QString plain(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// A window's caption without what it adds about the object ("Animation Data - hero").
QString captionOf(const QWidget* window) {
    return plain(window->windowTitle().section(QStringLiteral(" - "), 0, 0));
}

// The frame and label of the control, each left out where the part before says it already.
QStringList placeOfControl(const QWidget* control, const QWidget* window) {
    QString frame;
    // Climbs from the control towards the window and stops at the first group box, so the
    // innermost frame is the one named.
    for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
        if (const auto* f = qobject_cast<const QGroupBox*>(w)) {
            frame = plain(f->title());
            break;
        }
    }
    QString label;
    // A label belongs to the control it has as its buddy; a control without such a label may still
    // be named by its own text below.
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy() == control)
            label = plain(l->text());
    }
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    // An option is one value of its frame's field: the frame says it.
    if (label.isEmpty() && button && button->isCheckable() && !button->autoExclusive())
        label = plain(button->text());
    // The window's caption always comes first, and callers take it off as the head. With window
    // "Scene", frame "Size" and label "Width" the parts are those three; with the label "Size" as
    // well, just the first two.
    QStringList parts{captionOf(window)};
    for (const QString& part : {frame, label}) {
        if (!part.isEmpty() && part != parts.back())
            parts << part;
    }
    return parts;
}

// "Animations(3).ID" and "Animations(*).ID" name one place.
std::string anyIndex(const std::string& field) {
    static const QRegularExpression index(QStringLiteral("\\(\\d+\\)"));
    return QString::fromStdString(field).replace(index, QStringLiteral("(*)")).toStdString();
}

// The entry's slot in a field of an entry ("Layers(5).ObjectType" gives 5), or -1.
int entrySlotOf(const std::string& field) {
    // The first number in brackets counts. A name without one, or with "(*)", gives -1.
    static const QRegularExpression index(QStringLiteral("\\((\\d+)\\)"));
    const auto match = index.match(QString::fromStdString(field));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The address serves as the field's identity: it equals what fieldOf() gives for a control only if
// that control is bound to this very record, not to a copy of it.
template <class Rec> const void* addressOf(const Rec& r, const Field<Rec>& f) {
    switch (f.kind) {
    case FieldKind::Text:
        return &(r.*f.text);
    case FieldKind::Int16:
        return &(r.*f.int16);
    case FieldKind::Int32:
        return &(r.*f.int32);
    }
    return nullptr;
}

} // namespace

// Fills the map it is given, which must outlive it. Places are added with try_emplace, so the
// first one read for a key stays, whatever is read later.
class PlaceReader {
public:
    explicit PlaceReader(std::map<std::pair<int, std::string>, FieldPlace>& places)
        : places_(places) {}

    // Every field of the record that a control of the window edits.
    // A window opened from another (the animation editor) is read under that one's caption.
    template <class Rec>
    void read(int tab, const QWidget* window, const Rec& r, const std::string& prefix = {},
              const QString& openedFrom = {}) {
        // The search takes in controls at any depth, so those inside frames are found too.
        const auto controls = window->findChildren<QWidget*>();
        for (const Field<Rec>& f : RecordFields<Rec>) {
            const void* address = addressOf(r, f);
            for (const QWidget* control : controls) {
                if (fieldOf(control) != address)
                    continue;
                QStringList parts = placeOfControl(control, window);
                if (!openedFrom.isEmpty())
                    parts.prepend(openedFrom);
                // The head is the window's own caption, or openedFrom where that was put in front;
                // the rest is the path within it.
                const QString head = parts.takeFirst();
                // The -1 and the empty function mark a field that is in no table entry, so
                // lineOf() adds no entry number.
                places_.try_emplace({tab, prefix + std::string(f.name)},
                                    FieldPlace{head, parts, -1, {}});
                break;
            }
        }
    }

    // Every field of the entries of a table (a scene's layers) that a window lists: at the
    // control showing it for the entry selected, else at the entry itself; the entry's place
    // comes after the list's. tableOf(project, slot) is the table of the record in slot.
    template <class Table, class TableOf>
    void readEntries(int tab, const QWidget* window, const Table& table, const std::string& prefix,
                     TableOf tableOf) {
        using Entry = typename Table::value_type;
        const auto controls = window->findChildren<QWidget*>();
        // The control that lists the table is bound to the address of the table itself. Without
        // one, none of its fields gets a place.
        const auto list = std::find_if(controls.begin(), controls.end(), [&](const QWidget* c) {
            return fieldOf(c) == static_cast<const void*>(&table);
        });
        if (list == controls.end())
            return;
        const QStringList listPlace = placeOfControl(*list, window);
        // Counts the entries in use before the slot, since slots may have gaps: with slots 0, 1
        // and 3 in use, slot 3 gives 2, which lineOf() tells as entry 3. The clamp keeps a slot
        // beyond the table from running past its end.
        const auto position = [tableOf](const Project& p, int slot, int entrySlot) {
            const auto& entries = tableOf(p, slot);
            const auto end = entries.begin() + std::clamp<int>(entrySlot, 0, int(entries.size()));
            return static_cast<int>(
                std::count_if(entries.begin(), end, [](const Entry& e) { return e.InUse; }));
        };
        for (const Field<Entry>& f : RecordFields<Entry>) {
            // Entry 0 stands for all entries, so a field's control is found if the window has
            // bound it to that entry; otherwise the list's own place is used.
            const void* address = addressOf(table[0], f);
            QStringList parts = listPlace;
            for (const QWidget* control : controls) {
                // The list is passed over because the table's address can equal that of the first
                // field of its first entry.
                if (control != *list && fieldOf(control) == address) {
                    parts = placeOfControl(control, window);
                    break;
                }
            }
            const QString head = parts.takeFirst();
            // listPlace still counts the window, which the path has lost, so its size less one is
            // the position just after the list. A list at "Scene", "Layers" gives 1, and the path
            // "Layers", "Type" becomes "Layers", "entry 3", "Type".
            places_.try_emplace({tab, prefix + std::string(f.name)},
                                FieldPlace{head, parts, int(listPlace.size()) - 1, position});
        }
    }

private:
    std::map<std::pair<int, std::string>, FieldPlace>& places_;
};

namespace {

// Reads the editor of category c; `more` reads what else it shows of the record.
template <class Rec>
void readEditor(PlaceReader& reader, std::map<int, QString>& windows, Category c, Project& p,
                Rec& (*record)(Project&, int), Prompts& prompts,
                const std::function<void(const QWidget&, int tab, const Rec&)>& more = {}) {
    // If no object can be added or no editor is made, the tab gets no places from here, and
    // lineOf() falls back to the finding's own line.
    const auto slot = addNewObject(p, c);
    if (!slot)
        return;
    // addNewObject() gives a position in the category's list; the record itself is found by the
    // slot kept there.
    const int s = p.list(c).at(*slot).slot;
    // Set before the editor is made, since createEditor() is told the category and the project but
    // not which object to edit.
    p.EditIndex = static_cast<Int16>(s);
    const std::unique_ptr<QDialog> editor = createEditor(c, p, prompts, nullptr);
    if (!editor)
        return;
    const int tab = static_cast<int>(c);
    // Kept apart from the places, so that a finding on a field without a control can still name
    // its window.
    windows[tab] = captionOf(editor.get());
    reader.read(tab, editor.get(), record(p, s));
    if (more)
        more(*editor, tab, record(p, s));
}

} // namespace

// Reads all the windows once. The order matters: the animation editor needs the sprite added by
// the Sprites editor and the caption stored for it. Captions and paths are kept as text, and
// nothing stored refers to the scratch project, which ends with the constructor.
FindingPlaces::FindingPlaces() {
    Project p; // a scratch project: the windows are only read
    ScriptedPrompts prompts;
    PlaceReader reader(places_);
    readEditor<ButtonRec>(
        reader, windows_, Category::Buttons, p,
        [](Project& q, int s) -> ButtonRec& { return q.Buttons[s]; }, prompts);
    readEditor<CursorRec>(
        reader, windows_, Category::Cursors, p,
        [](Project& q, int s) -> CursorRec& { return q.Cursors[s]; }, prompts);
    readEditor<ImageRec>(
        reader, windows_, Category::Images, p,
        [](Project& q, int s) -> ImageRec& { return q.Images[s]; }, prompts);
    readEditor<TextRec>(
        reader, windows_, Category::Texts, p,
        [](Project& q, int s) -> TextRec& { return q.Texts[s]; }, prompts);
    readEditor<FontRec>(
        reader, windows_, Category::Fonts, p,
        [](Project& q, int s) -> FontRec& { return q.Fonts[s]; }, prompts);
    readEditor<SoundRec>(
        reader, windows_, Category::Music, p,
        [](Project& q, int s) -> SoundRec& { return q.Music[s]; }, prompts);
    readEditor<SoundRec>(
        reader, windows_, Category::SFX, p, [](Project& q, int s) -> SoundRec& { return q.SFX[s]; },
        prompts);
    readEditor<SpriteRec>(
        reader, windows_, Category::Sprites, p,
        [](Project& q, int s) -> SpriteRec& { return q.Sprites[s]; }, prompts);
    readEditor<SceneRec>(
        reader, windows_, Category::Scenes, p,
        [](Project& q, int s) -> SceneRec& { return q.Scenes[s]; }, prompts,
        [&reader](const QWidget& editor, int tab, const SceneRec& scene) {
            // The table is reached through the project passed in, not captured from the scratch
            // one, because the function is kept and called later with the project being checked.
            reader.readEntries(
                tab, &editor, scene.Layers, "Layers(*).",
                [](const Project& q, int s) -> const auto& {
                    return q.Scenes.at(static_cast<std::size_t>(s)).Layers;
                });
        });

    // A sprite's animations, in the animation editor.
    AnimationRec& anim =
        p.Sprites[p.EditIndex = p.list(Category::Sprites).front().slot].Animations[0];
    // The scenes editor has moved EditIndex on, so it was just set back to the sprite. Its
    // animation 0 is now marked as in use and chosen, and its fields are the ones compared with
    // the editor's controls.
    anim.InUse = true;
    anim.IsNew = true;
    p.EditAnimIndex = 0;
    {
        const AnimationEditor editor(p, prompts, nullptr);
        const int tab = static_cast<int>(Category::Sprites);
        // Stored under the Sprites tab with the sprite editor's caption as the head, so the path
        // leads from there into the animation editor.
        reader.read(tab, &editor, anim, "Animations(*).", windows_[tab]);
    }

    // These dialogs are all read against the one AppSettings record; each adds the fields it has
    // controls for.
    for (SettingsDialog d : {SettingsDialog::WindowProps, SettingsDialog::SoundProps,
                             SettingsDialog::SplashProps, SettingsDialog::LogProps}) {
        const std::unique_ptr<QDialog> dialog = createSettingsDialog(d, p, prompts, nullptr);
        reader.read(AppSettingsTab, dialog.get(), p.AppSettings);
    }
    {
        const std::unique_ptr<QDialog> dialog =
            createSettingsDialog(SettingsDialog::LogCustom, p, prompts, nullptr);
        // There is one set of log settings, so the slot is ignored.
        reader.readEntries(
            LogSettingsTab, dialog.get(), p.LogSettings.CustomFilter, "CustomFilter(*).",
            [](const Project& q, int) -> const auto& { return q.LogSettings.CustomFilter; });
    }
    // A filter's count is kept by the dialog whose boxes edit the filter.
    const std::pair<SettingsDialog, std::pair<const Int16*, const char*>> counts[] = {
        {SettingsDialog::LogTypes, {p.LogSettings.TypeFilter.data(), "TypeFilterCount"}},
        {SettingsDialog::LogFiles, {p.LogSettings.FileFilter.data(), "FileFilterCount"}}};
    for (const auto& [which, filter] : counts) {
        const std::unique_ptr<QDialog> dialog = createSettingsDialog(which, p, prompts, nullptr);
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            // The count itself is not looked for. The control bound to the filter's first element
            // shows that this is the right dialog, and its caption alone is stored as the place.
            if (fieldOf(control) == filter.first) {
                places_.try_emplace({LogSettingsTab, filter.second},
                                    FieldPlace{captionOf(dialog.get()), {}, -1, {}});
                break;
            }
        }
    }
}

// The index is replaced by "(*)" before the lookup, so all entries share one place. The pointer
// leads into places_ and is null for a field no window was found to edit.
const FieldPlace* FindingPlaces::placeOf(int tab, const std::string& field) const {
    const auto it = places_.find({tab, anyIndex(field)});
    return it == places_.end() ? nullptr : &it->second;
}

// Builds a line such as: Scene "intro" > Layers > entry 3 > Type: problem. A field without a place
// is told by its raw name after the window's caption, and a tab without a window by the finding's
// own line.
QString FindingPlaces::lineOf(const Finding& f, const Project& project) const {
    const QString problem = toDisplay(f.problem);
    const FieldPlace* place = placeOf(f.tab, f.field);
    const auto window = windows_.find(f.tab);
    if (!place && window == windows_.end())
        return toDisplay(f.line()); // a setting no window shows
    QStringList parts;
    QString head = place ? place->window : window->second;
    // A negative entry means the finding is about no single object, so no ID is added to the
    // window's name.
    if (f.entry >= 0)
        head += " \"" + toDisplay(f.id) + "\"";
    parts << head;
    if (place) {
        QStringList within = place->within;
        const int entrySlot = entrySlotOf(f.field);
        // Both are needed: a place that belongs to a table, and a field name that says which slot.
        // The position counts from 0, the line from 1.
        if (place->entryPosition && entrySlot >= 0)
            within.insert(place->entryAt,
                          QStringLiteral("entry %1")
                              .arg(place->entryPosition(project, f.slot, entrySlot) + 1));
        parts << within;
    } else {
        parts << QString::fromStdString(f.field);
    }
    return parts.join(" > ") + ": " + problem;
}

} // namespace mirelle
