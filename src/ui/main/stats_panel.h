#pragma once
// The labels of one quick-statistics frame, found by their object names.

#include "stats_text.h"

#include <QHash>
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

} // namespace mirelle
