/*
 * Turns the command line into either a path to open or a problem to explain, then acts on that
 * result. Parsing only looks at the arguments and the file system, so the window and prompts are
 * needed only in runStartRequest. At most one of the two fields is filled; with no arguments both
 * stay empty and nothing happens.
 */
#include "start_arguments.h"

#include "main_window.h"
#include "model/text_codec.h"
#include "platform/text_conversion.h"

#include <QFile>
#include <QFileInfo>

namespace mirelle {

namespace {

// Starts with two line breaks because it is appended to a problem text as a paragraph of its own.
const QString Usage =
    QStringLiteral("\n\nStart Mirelle without arguments, or with the path of one project file "
                   "(.dvb) to open it.");

// An argument as a message shows it: a line break or an escape in it is escaped.
QString shown(const QString& arg) {
    return QString::fromStdString(escapedForMessage(arg.toStdString()));
}

} // namespace

StartRequest parseStartArguments(const QStringList& args) {
    StartRequest request;
    if (args.isEmpty())
        return request;
    if (args.size() > 1) {
        request.problem = QStringLiteral("Mirelle opens one project file at a time; it was "
                                         "given %1 arguments.")
                              .arg(args.size()) +
                          Usage;
        return request;
    }
    const QString& arg = args.front();
    // Tested before the file system, so an existing file named -a.dvb is still refused as an
    // option; written as ./-a.dvb it gets through.
    if (arg.startsWith(QLatin1Char('-'))) {
        request.problem = QStringLiteral("Unknown option \"%1\".").arg(shown(arg)) + Usage;
        return request;
    }
    const QFileInfo info(arg);
    if (!info.exists()) {
        request.problem = QStringLiteral("The project file \"%1\" does not exist.").arg(shown(arg));
        return request;
    }
    // A folder exists but is no file, so it ends here. The file's extension and contents are not
    // looked at.
    if (!info.isFile()) {
        request.problem = QStringLiteral("\"%1\" is not a project file.").arg(shown(arg)) + Usage;
        return request;
    }
    // Made absolute, so the path still holds if the working directory changes later, and encoded
    // to the bytes the file system uses.
    request.openPath = QFile::encodeName(info.absoluteFilePath()).toStdString();
    return request;
}

void runStartRequest(MainWindow& window, Prompts& prompts, const StartRequest& request) {
    if (!request.problem.isEmpty()) {
        // The prompts take 8-bit text; a file name they cannot hold shows with "?" marks.
        const std::string text =
            fromDisplay(request.problem).value_or(request.problem.toLatin1().toStdString());
        prompts.showMessage(text, "Mirelle", MessageIcon::Exclamation);
        return;
    }
    if (!request.openPath.empty())
        window.openProjectFile(request.openPath);
}

} // namespace mirelle
