/*
 * Builds the window that edits one text record, with a frame for each group of fields laid out on
 * a grid. Controls are created with the record's fields, and the final load() call names them all
 * once they exist. The four style boxes depend on each other, so bindStyles() handles them
 * together: a click passes the record's styles through setStyle(), and the result is written back
 * to the record and to all four boxes.
 */
#include "text_editor.h"

#include "ui/kit/editor_frame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <array>

namespace mirelle {

namespace {

// Gathers the styles from the record each time they are needed, so that the rules work on what is
// stored now and not on what the boxes show.
TextStyles stylesOf(const TextRec& r) {
    return {r.Normal, r.Bold, r.Italic, r.Underline};
}

// The four style boxes keep Normal ticked exactly when no other style is: a click stores the
// box and whatever the rules change in the others, and opening applies the rules to the
// stored values.
void bindStyles(EditorWindow& window, EditorFrame& frame, TextRec& r) {
    struct Box {
        const char* name;
        const char* caption;
        StyleBox style;
    };
    const std::array<Box, 4> boxes = {
        {{"chkTextStylesNormal", "Normal", StyleBox::Normal},
         {"chkTextStylesBold", "Bold", StyleBox::Bold},
         {"chkTextStylesItalic", "Italic", StyleBox::Italic},
         {"chkTextStylesUnderline", "Underline", StyleBox::Underline}}};
    std::array<QCheckBox*, 4> checks{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        checks[i] = new QCheckBox(boxes[i].caption, &frame);
        checks[i]->setObjectName(boxes[i].name);
        frame.place(checks[i]);
    }
    // The one place that writes styles, to the record first and then to the boxes. The lambda
    // outlives this function, so it copies the array of pointers, while r is held by reference and
    // must stay in place as long as the boxes exist.
    auto show = [&r, checks](const TextStyles& s) {
        r.Normal = s.Normal;
        r.Bold = s.Bold;
        r.Italic = s.Italic;
        r.Underline = s.Underline;
        const std::array<Int16, 4> values = {s.Normal, s.Bold, s.Italic, s.Underline};
        for (std::size_t i = 0; i < checks.size(); ++i) {
            // setChecked() would emit toggled for boxes the user did not touch. Any non-zero value
            // shows as ticked.
            const QSignalBlocker block(checks[i]);
            checks[i]->setChecked(values[i] != 0);
        }
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const StyleBox style = boxes[i].style;
        // clicked comes only from the user's action, not from setChecked(), so show() cannot start
        // this again. Ticking Bold on a record holding 1, 0, 0, 0 passes those values, Bold and
        // true to setStyle(), and show() stores whatever comes back.
        QObject::connect(checks[i], &QCheckBox::clicked, checks[i],
                         [&r, show, style](bool on) { show(setStyle(stylesOf(r), style, on)); });
    }
    // One loader, registered under the Normal box, is enough, as show() sets all four boxes.
    window.addLoader(checks[0], [&r, show] { show(openingStyles(stylesOf(r))); });
}

} // namespace

TextEditor::TextEditor(Project& p, QWidget* parent)
    : EditorWindow(p, Category::Texts, "frmText", "Text Data", parent) {
    TextRec& r = p.Texts.at(p.EditIndex);
    // Three characters would still let 999 be typed, so a colour part also needs the cap of 255.
    const NumberBoxRule colour{.maxChars = 3, .cap = 255};
    // No cap is given here, so only the three characters limit typing; an emptied box goes back to
    // 12 instead of 0.
    const NumberBoxRule point{.maxChars = 3, .cap = std::nullopt, .emptyValue = 12};

    auto* id = frame("frmTextID", "Text ID", 0, 0).idBox("txtTextID", r.ID);
    auto* font = frame("frmTextFontID", "Text Font ID", 0, 1)
                     .picker("cmbTextFontID", r.FontID, Category::Fonts);
    auto* select =
        frame("frmTextSelect", "Selection Image", 0, 2)
            .picker("cmbTextSelect", r.Select, Category::Images, CandidateFilter::BoundImages);
    auto* content =
        frame("frmTextContent", "Text Content", 1, 0, 1, 3).contentBox("txtTextContent", r.Content);

    auto& position = frame("frmTextPosition", "Text Position", 2, 0);
    auto* x = position.numberBox("txtTextX", "X", r.X, {.maxChars = 4});
    auto* y = position.numberBox("txtTextY", "Y", r.Y, {.maxChars = 4});

    auto& clip = frame("frmTextClip", "Text Clip", 2, 1);
    auto* clipW = clip.numberBox("txtTextClipWidth", "W", r.ClipWidth, {.maxChars = 5});
    auto* clipH = clip.numberBox("txtTextClipHeight", "H", r.ClipHeight);

    auto& options = frame("frmTextOptions", "Text Options", 2, 2);
    auto* center = options.checkBox("chkTextCenter", "Centered", r.Center);
    auto* visible = options.checkBox("chkTextVisible", "Visible", r.Visible);

    // Row 0 and column 0 hold the headings, so the boxes take rows 1 and 2, columns 1 to 3:
    // Background Green is at (2, 2). They have no captions of their own.
    auto& colors = frame("frmTextColors", "Text Colors", 3, 0);
    colors.at(0, 1).label("R");
    colors.at(0, 2).label("G");
    colors.at(0, 3).label("B");
    colors.at(1, 0).label("Foreground");
    colors.at(2, 0).label("Background");
    auto* foreR = colors.at(1, 1).numberBox("txtTextColorsForeR", {}, r.ForeR, colour);
    auto* foreG = colors.at(1, 2).numberBox("txtTextColorsForeG", {}, r.ForeG, colour);
    auto* foreB = colors.at(1, 3).numberBox("txtTextColorsForeB", {}, r.ForeB, colour);
    auto* backR = colors.at(2, 1).numberBox("txtTextColorsBackR", {}, r.BackR, colour);
    auto* backG = colors.at(2, 2).numberBox("txtTextColorsBackG", {}, r.BackG, colour);
    auto* backB = colors.at(2, 3).numberBox("txtTextColorsBackB", {}, r.BackB, colour);
    // The boxes sit under "R", "G" and "B" beside "Foreground" or "Background": each is read
    // by both.
    const std::array<std::pair<QLineEdit*, const char*>, 6> spoken = {{{foreR, "Foreground Red"},
                                                                       {foreG, "Foreground Green"},
                                                                       {foreB, "Foreground Blue"},
                                                                       {backR, "Background Red"},
                                                                       {backG, "Background Green"},
                                                                       {backB, "Background Blue"}}};
    for (const auto& [box, name] : spoken)
        box->setAccessibleName(name);
    // Each swatch takes its boxes in the order red, green, blue, so they must have been created by
    // now.
    colors.colourSwatch({foreR, foreG, foreB}, "Foreground");
    colors.colourSwatch({backR, backG, backB}, "Background");

    auto* type = frame("frmTextType", "Text Type", 3, 1)
                     .options(r.Type, {{"optTextType(0)", "Normal", 0},
                                       {"optTextType(1)", "Input", 1},
                                       {"optTextType(2)", "Select", 2}});

    auto& styles = frame("frmTextStyles", "Text Styles", 3, 2, 2, 1);
    bindStyles(*this, styles, r);
    // bindStyles() returns nothing, so the box is looked up by its object name, which must match
    // the one given there; otherwise this is null.
    auto* normal = styles.findChild<QCheckBox*>("chkTextStylesNormal");

    auto* pointBox =
        frame("frmTextPoint", "Text Point", 4, 0).numberBox("txtTextPoint", {}, r.Point, point);

    auto& delay = frame("frmTextDelay", "Text Delay", 4, 1);
    auto* delayBox = delay.at(0, 0).numberBox("txtTextDelay", {}, r.Delay);
    auto* repeat = delay.at(0, 1).checkBox("chkTextRepeat", "Repeat", r.Repeat);

    // normal stands for all four style boxes, since its loader fills them together; the other
    // three have none of their own to name here.
    load({id,    font,  content, x,     y,     clipW, clipH,  center,   visible, type,  pointBox,
          foreR, foreG, foreB,   backR, backG, backB, normal, delayBox, repeat,  select});
}

} // namespace mirelle
