#pragma once
// One object category's page fraTab(n): the frame with the list lstObjects(n) and the filter
// box txtFilter(n) over it, beside the quick-statistics frame, whose cover fraCover(n) reads
// "[NO DATA]" while no object is shown.

#include "model/stats_text.h"

#include <QWidget>

class QListWidget;

namespace mirelle {

class CoveredStats;
class ListFilter;

class ObjectPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int ListMinimumRows = 6;

    explicit ObjectPage(const CategoryPage& page, QWidget* parent = nullptr);

    Category category() const { return category_; }
    QListWidget* list() const { return list_; }
    ListFilter* filter() const { return filter_; } // txtFilter(n) over the list

    void showStats(const StatTexts& texts); // hides the cover
    void showCover();
    bool coverShown() const;

private:
    Category category_;
    QListWidget* list_;
    ListFilter* filter_;
    CoveredStats* stats_;
};

} // namespace mirelle
