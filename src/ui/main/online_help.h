#pragma once
// Online Help: the manual's table of contents, docs/toc.htm under the documentation address,
// opened in the user's browser. The address is a build setting (MIRELLE_HELP_ADDRESS); by
// default it is the manual installed with the program, so that help needs no network.

#include <QString>
#include <QUrl>

namespace mirelle {

class Desktop;
class Prompts;

// The table of contents under the configured documentation address, or, when none is
// configured, in the manual installed beside the program in programFolder.
QUrl helpAddress(const QString& configured, const QString& programFolder);
// The same for this build and this program.
QUrl helpAddress();

// A page of the manual ("button-editor"), beside the table of contents.
QUrl helpPageAddress(const QString& page);

// Opens the address without waiting for the browser. A local manual that is missing, or a
// browser that cannot be started, is told in a message that gives the address.
void openOnlineHelp(Desktop& desktop, Prompts& prompts, const QUrl& address);

} // namespace mirelle
