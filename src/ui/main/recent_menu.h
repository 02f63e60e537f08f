#pragma once
// The File menu's "Recent Projects": the last eight projects opened or saved, kept in the
// desktop's settings store between runs. The menu changes at once; the store is written once
// the window has painted, or as the editor ends.

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;
class QSettings;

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
    QSettings* settings_; // written after the window has painted
};

} // namespace mirelle
