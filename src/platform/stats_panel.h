#pragma once
// The labels of one quick-statistics frame, found by their object names, and the cover that
// reads "[NO DATA]" over them while no object (or an object never opened) is shown.

#include "model/stats_text.h"

#include <QHash>
#include <QStackedWidget>
#include <QWidget>

class QLabel;

namespace mirelle {

class StatsPanel final : public QWidget {
    Q_OBJECT
public:
    StatsPanel(const std::vector<StatLabel>& labels, QWidget* parent = nullptr);

    // Sets each named label; a label without a text keeps what it shows.
    void apply(const StatTexts& texts);

private:
    QHash<QString, QLabel*> labels_;
};

// The labels under their cover; the cover is shown first.
class CoveredStats final : public QStackedWidget {
    Q_OBJECT
public:
    CoveredStats(const std::vector<StatLabel>& labels, const QString& coverName,
                 const QString& coverLabelName, QWidget* parent = nullptr);

    void showStats(const StatTexts& texts); // hides the cover
    void showCover();
    bool coverShown() const;

private:
    StatsPanel* stats_;
    QWidget* cover_;
};

} // namespace mirelle
