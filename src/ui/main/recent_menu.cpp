#include "recent_menu.h"

#include "model/recent_projects.h"
#include "platform/after_paint.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QSettings>

namespace mirelle {

namespace {

const QString Key = QStringLiteral("recentProjects");

std::vector<std::string> toBytes(const QStringList& paths) {
    std::vector<std::string> out;
    for (const QString& p : paths)
        out.push_back(QFile::encodeName(p).toStdString());
    return out;
}

QStringList fromBytes(const std::vector<std::string>& paths) {
    QStringList out;
    for (const std::string& p : paths)
        out << QFile::decodeName(QByteArray::fromStdString(p));
    return out;
}

// Settings written only when asked (sync) or when they go: Qt's own write on the next event
// would come before the window has painted the command that changed them.
class SettingsWrittenLater final : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* e) override {
        return e->type() == QEvent::UpdateRequest || QSettings::event(e);
    }
};

} // namespace

RecentMenu::RecentMenu(QMenu* menu, QObject* parent)
    : QObject(parent)
    , menu_(menu)
    , settings_(new SettingsWrittenLater(this)) {
    const QStringList stored = settings_->value(Key).toStringList();
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        paths_ =
            fromBytes(withRecentProject(toBytes(paths_), QFile::encodeName(*it).toStdString()));
    rebuild();
}

void RecentMenu::add(const QString& path) {
    QStringList paths =
        fromBytes(withRecentProject(toBytes(paths_), QFile::encodeName(path).toStdString()));
    // Saving the project at the top again changes nothing: the settings file is not written
    // (and synced) on every Save.
    if (paths == paths_)
        return;
    paths_ = std::move(paths);
    store();
}

void RecentMenu::remove(const QString& path) {
    paths_.removeAll(path);
    store();
}

void RecentMenu::store() {
    settings_->setValue(Key, paths_);
    rebuild();
    // Writing the file takes two syncs, tens of milliseconds on a busy disk: done once the
    // window has painted. This process reads the new list at once, and the file is written at
    // the latest as the editor ends.
    afterPaint(settings_, [settings = settings_] { settings->sync(); });
}

void RecentMenu::rebuild() {
    menu_->clear();
    const std::vector<std::string> labels = recentProjectLabels(toBytes(paths_));
    for (int i = 0; i < paths_.size(); ++i) {
        // "&1 game.dvb": the number is the access key.
        QAction* a = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFile::decodeName(QByteArray::fromStdString(labels[i]))));
        a->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
        a->setToolTip(paths_[i]);
        connect(a, &QAction::triggered, this, [this, path = paths_[i]] { emit chosen(path); });
    }
    menu_->setEnabled(!paths_.isEmpty());
}

} // namespace mirelle
