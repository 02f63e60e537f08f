/*
 * Builds the contents of an editor window's group box, turning record fields into bound controls.
 * A typical builder method creates the widget, registers its loading step with the window, tags it
 * with the field's address and lets place() put it into the grid. place() works at a row and
 * column that at() sets and that each placement moves on. Browse buttons and colour swatches come
 * after their boxes, because they look up the box's cell and follow its enabled state. Controls
 * remember fields by address, so a field must not move while its frame exists.
 */
#include "editor_frame.h"

#include "content_box.h"
#include "control_names.h"
#include "editor_window.h"
#include "fileio/stored_path.h"
#include "platform/text_conversion.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <climits>

namespace mirelle {

namespace {

// Wide enough for any 16-bit number, so that the boxes of a frame line up.
int boxWidth(const QWidget* box, int chars) {
    // Room for at least six characters, the length of "-32768", and one to spare: a limit of 3
    // gives a box 7 zeros wide, a limit of 10 one 11 zeros wide.
    const int shown = std::max(chars, 6) + 1;
    return box->fontMetrics().horizontalAdvance(QString(shown, QLatin1Char('0')));
}

// Key of the dynamic property that showsField() writes and fieldOf() reads.
constexpr const char* FieldProperty = "mirelleField";

template <class T> void tagField(QObject* control, T& field) {
    showsField(control, &field);
}

} // namespace

namespace {

// Keeps a helper button's enabled state with its box's (a path box disabled with its frame or
// by a check box disables its Browse... button).
class EnabledFollower final : public QObject {
public:
    // The follower owns this object, so both go together and Qt then drops the filter from the
    // leader. The state is copied once here because the filter sees only later changes.
    EnabledFollower(QWidget* follower, QWidget* leader)
        : QObject(follower)
        , follower_(follower) {
        leader->installEventFilter(this);
        follower->setEnabled(leader->isEnabled());
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Qt sends this event to a child as well when its parent is disabled, which is how a
        // disabled frame reaches the helper button.
        if (e->type() == QEvent::EnabledChange)
            follower_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        // The event is only watched; the leader still has to handle it.
        return false;
    }

private:
    QWidget* follower_;
};

void followEnabled(QWidget* follower, QWidget* leader) {
    new EnabledFollower(follower, leader);
}

} // namespace

void showsField(QObject* control, const void* field) {
    // Kept as a plain number, so the field's type is lost: the tag serves to tell which field it
    // is, not to read it.
    control->setProperty(FieldProperty, QVariant::fromValue(reinterpret_cast<quintptr>(field)));
}

const void* fieldOf(const QObject* control) {
    // A control that was never tagged has no such property; that reads as 0 and gives a null
    // pointer.
    return reinterpret_cast<const void*>(control->property(FieldProperty).value<quintptr>());
}

EditorFrame::EditorFrame(EditorWindow& window, const QString& objectName, const QString& caption)
    : QGroupBox(caption, &window)
    , window_(window)
    , grid_(new QGridLayout(this)) {
    setObjectName(objectName);
    grid_->setAlignment(Qt::AlignTop); // a frame taller than its rows keeps them together
}

// Sets the cell for the next control. It does not end the mode that across() began.
EditorFrame& EditorFrame::at(int row, int column) {
    row_ = row;
    column_ = column;
    return *this;
}

// From here on controls follow each other along the row instead of down the column.
EditorFrame& EditorFrame::across() {
    across_ = true;
    return *this;
}

// Puts the control at the current cell, after its label if it has one, and moves on. From row 0,
// column 0, a labelled box takes column 1 and the next control starts at row 1, column 0; after
// across() it starts at row 0, column 2.
void EditorFrame::place(QWidget* control, const QString& label) {
    int column = column_;
    // A box without a label of its own is read out by its frame's caption.
    const bool box =
        control->focusPolicy() != Qt::NoFocus && !qobject_cast<QAbstractButton*>(control);
    // Buttons, check boxes and options are left out because their own caption is read, and a name
    // set earlier is kept.
    if (label.isEmpty() && box && control->accessibleName().isEmpty())
        control->setAccessibleName(title());
    if (!label.isEmpty()) {
        auto* l = new QLabel(label, this);
        l->setBuddy(control);
        grid_->addWidget(l, row_, column++);
        grid_->setColumnStretch(column, 1); // labels keep their width, boxes follow them
    }
    // A control that can use more height (a list, the content box) takes what the window
    // gives the frame; the frame's other rows stay together at the top.
    if (control->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag) {
        // With the top alignment gone the grid fills the whole height of the frame, and the
        // stretch steers the spare height to this row.
        grid_->setAlignment(Qt::Alignment());
        grid_->setRowStretch(row_, 1);
    }
    // Small controls stay next to their labels; text boxes and pickers fill their cell.
    const bool fills = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    grid_->addWidget(control, row_, column, fills ? Qt::Alignment() : Qt::AlignLeft);
    if (across_)
        column_ = column + 1;
    else
        ++row_;
}

// Only makes the box; the caller binds, tags and places it. The minimum width is that of 28
// letters "x".
QLineEdit* EditorFrame::textBox(const QString& objectName) {
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('x'))));
    return box;
}

QLineEdit* EditorFrame::idBox(const QString& objectName, std::string& field) {
    QLineEdit* box = textBox(objectName);
    window_.addLoader(box, bindIdBox(box, field));
    tagField(box, field);
    place(box);
    return box;
}

QLineEdit* EditorFrame::idBox(const QString& objectName, std::string& field, IdRule rule) {
    QLineEdit* box = textBox(objectName);
    window_.addLoader(box, bindIdBox(box, field, std::move(rule)));
    tagField(box, field);
    place(box);
    return box;
}

QLineEdit* EditorFrame::neverEmptyBox(const QString& objectName, const QString& label,
                                      std::string& field, std::string whenEmpty) {
    QLineEdit* box = textBox(objectName);
    window_.addLoader(box, bindNeverEmptyBox(box, field, std::move(whenEmpty)));
    tagField(box, field);
    place(box, label);
    return box;
}

QLineEdit* EditorFrame::pathBox(const QString& objectName, std::string& field) {
    return pathBox(objectName, {}, field);
}

QLineEdit* EditorFrame::pathBox(const QString& objectName, const QString& label, std::string& field,
                                PathFile file) {
    QLineEdit* box = textBox(objectName);
    window_.addLoader(box, bindPathBox(box, field));
    tagField(box, field);
    place(box, label);
    // Has to come after place(): the button finds its cell through the grid and its spoken name
    // through the label, and both exist only from then on.
    addBrowseButton(box, file);
    return box;
}

void EditorFrame::addBrowseButton(QLineEdit* box, PathFile file) {
    auto* browse = new QPushButton("Browse...", this);
    QString name = box->objectName();
    // The three-letter prefix is swapped: a box called txtImage gets a button called
    // cmdImageBrowse.
    browse->setObjectName(name.replace(0, 3, "cmd") + "Browse");
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one.
    browse->setAutoDefault(false);
    const QLabel* label = labelOf(box);
    // All these buttons show the same caption, so the spoken name adds the box's label or, without
    // one, the frame's title.
    browse->setAccessibleName("Browse for " + (label ? label->text() : title()));
    // Beside the box, in the cell after it; it can be used when the box can.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // Asked of the grid because place() has already moved the current row or column on.
    grid_->getItemPosition(grid_->indexOf(box), &row, &column, &rowSpan, &columnSpan);
    grid_->addWidget(browse, row, column + columnSpan);
    followEnabled(browse, box);
    EditorWindow& window = window_;
    connect(browse, &QPushButton::clicked, this, [&window, box, file] {
        Prompts* prompts = window.prompts();
        if (!prompts)
            return;
        // Read at every click, so a root folder changed while the window is open counts at once.
        // If it cannot be found, the dialog gets an empty starting folder.
        const std::string root = window.project().AppSettings.RootFolder;
        const ResolvedPath rootFolder = resolveRootFolder(root);
        const FileChoice choice{"All Files(*.*)|*.*",
                                {},
                                rootFolder.status == PathStatus::Found ? rootFolder.file.string()
                                                                       : std::string()};
        const auto chosen = file == PathFile::Written ? prompts->chooseSaveFile(choice)
                                                      : prompts->chooseOpenFile(choice);
        // The path is converted with the root folder and set as the box's text, so the box's own
        // rule stores it. A cancelled dialog leaves box and field alone.
        if (chosen)
            box->setText(toDisplay(pathToStore(*chosen, root)));
    });
}

// Picker for the IDs of one category. The noun for the unknown-name warning comes from the
// category, and for images the filter is put in front, as in "bound" or "unbound", so that the
// warning says which kind is missing.
QComboBox* EditorFrame::picker(const QString& objectName, std::string& field, Category source,
                               CandidateFilter filter, const QString& label) {
    const Project& p = window_.project();
    QString noun = QString::fromUtf8(recordNoun(source).data(), recordNoun(source).size());
    if (source == Category::Images && filter == CandidateFilter::BoundImages)
        noun = "bound " + noun;
    else if (source == Category::Images && filter == CandidateFilter::UnboundImages)
        noun = "unbound " + noun;
    // The candidates are asked for again at every loading step, so the list follows the project;
    // the project is held by reference and must outlive the picker.
    return picker(
        objectName, field, [&p, source, filter] { return candidateIDs(p, source, filter); }, label,
        noun);
}

QComboBox* EditorFrame::picker(const QString& objectName, std::string& field, Candidates candidates,
                               const QString& label, const QString& noun) {
    auto* box = new NamedComboBox(this);
    box->setObjectName(objectName);
    // The expanding width makes place() let the picker fill its cell.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    window_.addLoader(box, bindPicker(box, field, std::move(candidates)));
    // Without a noun there is nothing to say in the warning, so unknown names stay unmarked.
    if (!noun.isEmpty())
        window_.addLoader(box, markUnknownNames(box, noun)); // once the candidates are in
    tagField(box, field);
    place(box, label);
    return box;
}

// Wraps the fixed field in a function and passes it to the overload below, then adds the tag,
// which that overload cannot set.
QLineEdit* EditorFrame::numberBox(const QString& objectName, const QString& label, Int16& field,
                                  const NumberBoxRule& rule) {
    QLineEdit* box = numberBox(
        objectName, label, [&field]() -> Int16& { return field; }, rule);
    tagField(box, field);
    return box;
}

// The field is looked up anew at each use, so no single address would fit: the box stays untagged
// and fieldOf() gives null for it unless the caller tags it.
QLineEdit* EditorFrame::numberBox(const QString& objectName, const QString& label,
                                  std::function<Int16&()> field, const NumberBoxRule& rule) {
    QLineEdit* box = numberWidget(objectName, rule);
    window_.addLoader(box, bindNumberBox(box, std::move(field), rule));
    place(box, label);
    return box;
}

QLineEdit* EditorFrame::numberBox(const QString& objectName, const QString& label, Int32& field,
                                  const NumberBoxRule& rule) {
    QLineEdit* box = numberWidget(objectName, rule);
    window_.addLoader(box, bindNumberBox(box, field, rule));
    tagField(box, field);
    place(box, label);
    return box;
}

// The fixed size keeps place() from stretching the box, so it stays right beside its label.
QLineEdit* EditorFrame::numberWidget(const QString& objectName, const NumberBoxRule& rule) {
    auto* box = new QLineEdit(this);
    box->setObjectName(objectName);
    box->setFixedWidth(boxWidth(box, rule.maxChars));
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QCheckBox* EditorFrame::checkBox(const QString& objectName, const QString& caption, Int16& field) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(objectName);
    Loader closing;
    // Binding also fills in `closing`, so it has to happen before that step is handed to the
    // window below.
    window_.addLoader(box, bindCheckBox(box, field, &closing));
    tagField(box, field);
    window_.addClosingStep(std::move(closing));
    place(box);
    return box;
}

// Makes and places one radio button per entry, in the order given, and pairs each with its value.
// The caller joins them into a group.
std::vector<OptionValue> EditorFrame::optionButtons(std::initializer_list<Option> options) {
    std::vector<OptionValue> values;
    for (const Option& o : options) {
        auto* option = new QRadioButton(o.caption, this);
        option->setObjectName(o.objectName);
        place(option);
        values.push_back({option, o.value});
    }
    return values;
}

QButtonGroup* EditorFrame::options(Int16& field, std::initializer_list<Option> options) {
    auto* group = new QButtonGroup(this);
    const std::vector<OptionValue> buttons = optionButtons(options);
    // Each button carries the tag, so the field can be found from any option; the loading step
    // belongs to the group.
    for (const OptionValue& o : buttons)
        tagField(o.option, field);
    window_.addLoader(group, bindOptions(group, field, buttons));
    return group;
}

// The options act through `clicked` and have no field behind them, so nothing is tagged.
QButtonGroup* EditorFrame::options(std::initializer_list<Option> options,
                                   std::function<void(Int16)> clicked,
                                   std::function<std::optional<Int16>()> selected) {
    auto* group = new QButtonGroup(this);
    window_.addLoader(
        group, bindOptions(group, optionButtons(options), std::move(clicked), std::move(selected)));
    return group;
}

QPlainTextEdit* EditorFrame::contentBox(const QString& objectName, std::string& field) {
    auto* box = new ContentBox(this);
    box->setObjectName(objectName);
    const int lines = 5;
    // At least 36 letters "x" wide and five lines high; as the box can grow in height, place()
    // gives its row the spare room.
    box->setMinimumSize(box->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('x'))),
                        box->fontMetrics().lineSpacing() * lines);
    window_.addLoader(box, bindContentBox(box, field));
    tagField(box, field);
    place(box);
    return box;
}

// The three boxes must be placed already, because the swatch moves into the last one's cell.
// Without `what` the frame's title names the colour.
ColourSwatch* EditorFrame::colourSwatch(const ColourBoxes& boxes, const QString& what) {
    auto* swatch =
        new ColourSwatch(window_, boxes, (what.isEmpty() ? title() : what) + " colour", this);
    // Named after what the three boxes' names share: txtImageRed... gives cmdImageColour.
    QString shared = boxes[0]->objectName();
    for (const QLineEdit* box : boxes) {
        const QString name = box->objectName();
        int same = 0;
        while (same < shared.size() && same < name.size() && shared[same] == name[same])
            ++same;
        // Keeps the common beginning: the first box matches itself in full, then txtImageGreen
        // cuts txtImageRed down to txtImage.
        shared.truncate(same);
    }
    swatch->setObjectName(shared.replace(0, 3, "cmd") + "Colour");
    // In the last box's cell, right beside it, however wide the column grows.
    QLineEdit* last = boxes[2];
    const int index = grid_->indexOf(last);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // Read before takeAt(), after which the grid no longer knows the cell.
    grid_->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // takeAt() hands over the layout item, which is deleted here; the box itself lives on and goes
    // into the new row.
    delete grid_->takeAt(index);
    auto* cell = new QHBoxLayout;
    cell->addWidget(last);
    cell->addWidget(swatch);
    // Takes up the spare width, so that box and swatch stay together at the left.
    cell->addStretch(1);
    grid_->addLayout(cell, row, column, rowSpan, columnSpan);
    followEnabled(swatch, last);
    return swatch;
}

SlotListBox* EditorFrame::placeList(SlotListBox* box) {
    // The list sits inside the box with its buttons, so it does not take the frame's caption
    // as its name by itself.
    box->list()->setAccessibleName(title());
    // Expanding both ways makes place() fill the cell and give the row the frame's spare height.
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    place(box);
    return box;
}

// A line of text that belongs to no control. It moves to the next row even after across(), and
// leaves the column as it is.
QLabel* EditorFrame::label(const QString& text) {
    auto* l = new QLabel(text, this);
    grid_->addWidget(l, row_, column_);
    ++row_;
    return l;
}

// Gives the row and column where the control sits, also for one nested inside a placed widget,
// such as the list of a slot box.
std::pair<int, int> EditorFrame::cellOf(const QWidget* control) const {
    const QWidget* child = control;
    // Climbs to the frame's direct child, since only those are in the grid; a control outside this
    // frame ends at null.
    while (child && child->parentWidget() != this)
        child = child->parentWidget();
    int index = child ? grid_->indexOf(child) : -1;
    // A control may share its cell with a helper in a row of their own (a colour swatch).
    for (int i = 0; child && index < 0 && i < grid_->count(); ++i) {
        if (const QLayout* cell = grid_->itemAt(i)->layout(); cell && cell->indexOf(child) >= 0)
            index = i;
    }
    // Larger than any real cell, so a control that is not in the grid sorts after all that are.
    if (index < 0)
        return {INT_MAX, INT_MAX};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid_->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

// place() makes its labels direct children of the frame, so labels inside nested widgets need no
// look. Null for a control placed without a label.
QLabel* EditorFrame::labelOf(const QWidget* control) const {
    for (QLabel* l : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() == control)
            return l;
    }
    return nullptr;
}

} // namespace mirelle
