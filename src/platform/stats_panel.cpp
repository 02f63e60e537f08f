#include "stats_panel.h"

#include "text_conversion.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace mirelle {

namespace {

// A statistics label keeps its whole text (and shows it as a tooltip) but draws it shortened
// in the middle when the frame is too narrow, so a long path never widens the window.
class StatLabelWidget final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

} // namespace

StatsPanel::StatsPanel(const std::vector<StatLabel>& labels, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Room for the longest fixed text; longer IDs and paths are shortened to the frame.
    const int minWidth = fontMetrics().horizontalAdvance("Cursor Orientation: LOWER-RIGHT") + 8;
    for (const StatLabel& stat : labels) {
        auto* label = new StatLabelWidget(QString::fromUtf8(stat.initial), this);
        label->setObjectName(stat.name);
        label->setMinimumWidth(minWidth);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        labels_.insert(QString::fromUtf8(stat.name), label);
    }
    layout->addStretch(1);
}

void StatsPanel::apply(const StatTexts& texts) {
    for (const StatText& t : texts) {
        QLabel* label = labels_.value(QString::fromStdString(t.label));
        if (!label || !t.text)
            continue;
        const QString shown = toDisplay(*t.text);
        label->setText(shown);
        label->setToolTip(shown);
    }
}

CoveredStats::CoveredStats(const std::vector<StatLabel>& labels, const QString& coverName,
                           const QString& coverLabelName, QWidget* parent)
    : QStackedWidget(parent)
    , stats_(new StatsPanel(labels, this))
    , cover_(new QFrame(this)) {
    cover_->setObjectName(coverName);
    auto* noData = new QLabel("[NO DATA]", cover_);
    noData->setObjectName(coverLabelName);
    noData->setAlignment(Qt::AlignCenter);
    auto* coverLayout = new QVBoxLayout(cover_);
    coverLayout->addWidget(noData);
    addWidget(stats_);
    addWidget(cover_);
    setCurrentWidget(cover_);
}

void CoveredStats::showStats(const StatTexts& texts) {
    stats_->apply(texts);
    setCurrentWidget(stats_);
}

void CoveredStats::showCover() {
    setCurrentWidget(cover_);
}

bool CoveredStats::coverShown() const {
    return currentWidget() == cover_;
}

} // namespace mirelle
