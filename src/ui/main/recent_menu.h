#pragma once
// The File menu's "Recent Projects": the last eight projects opened or saved, kept in the
// desktop's settings store between runs.

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace mirelle {

class RecentMenu : public QObject {
    Q_OBJECT
public:
    explicit RecentMenu(QMenu* menu, QObject* parent = nullptr);

    void add(const QString& path);
    void remove(const QString& path);
    QStringList paths() const { return paths_; }

signals:
    void chosen(const QString& path);

private:
    void store();
    void rebuild();

    QMenu* menu_;
    QStringList paths_;
};

} // namespace mirelle
