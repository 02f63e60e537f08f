/*
 * Works out where the manual is and has the desktop open it. The table of contents is the anchor:
 * page addresses are resolved against it, and failures to open are told through the prompts.
 */
#include "online_help.h"

#include "model/prompts.h"
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDir>

namespace mirelle {

namespace {

const QString TableOfContents = QStringLiteral("docs/toc.htm");

// The address as the user would type it; percent-encoded, so the message shows it whole.
std::string shown(const QUrl& address) {
    return address.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace

QUrl helpAddress(const QString& configured, const QString& programFolder) {
    if (!configured.isEmpty()) {
        // The address names a folder: without the closing slash its last part would be
        // replaced instead of extended.
        QUrl base = QUrl::fromUserInput(configured);
        if (!base.path().endsWith(QLatin1Char('/')))
            base.setPath(base.path() + QLatin1Char('/'));
        // A base path /help/ gives /help/docs/toc.htm; as /help it would give /docs/toc.htm.
        return base.resolved(QUrl(TableOfContents));
    }
    // A relative manual folder extends the program's folder, an absolute one replaces it.
    // cleanPath then folds any ".." parts.
    const QDir manual(QDir(programFolder).filePath(QStringLiteral(MIRELLE_MANUAL_FOLDER)));
    return QUrl::fromLocalFile(QDir::cleanPath(manual.filePath(TableOfContents)));
}

QUrl helpAddress() {
    return helpAddress(QStringLiteral(MIRELLE_HELP_ADDRESS),
                       QCoreApplication::applicationDirPath());
}

QUrl helpPageAddress(const QString& page) {
    // Resolving replaces the last part, so button-editor turns docs/toc.htm into
    // docs/button-editor.htm.
    return helpAddress().resolved(QUrl(page + QStringLiteral(".htm")));
}

void openOnlineHelp(Desktop& desktop, Prompts& prompts, const QUrl& address) {
    // Only a local file can be checked beforehand; a web address goes straight to the browser.
    if (address.isLocalFile() && !desktop.fileExists(address.toLocalFile())) {
        prompts.showMessage("The manual could not be found. It belongs at this address:\n" +
                                shown(address),
                            "Online Help", MessageIcon::Exclamation);
        return;
    }
    if (!desktop.openAddress(address))
        prompts.showMessage("No web browser could be started. To read the manual, open this "
                            "address in your browser:\n" +
                                shown(address),
                            "Online Help", MessageIcon::Exclamation);
}

} // namespace mirelle
