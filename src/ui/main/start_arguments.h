#pragma once
// The command line: `mirelle PROJECT.dvb` opens that project at start-up, as Open would
// without its dialog. Anything else is explained to the user and otherwise ignored.

#include "model/prompts.h"

#include <QString>
#include <QStringList>
#include <string>

namespace mirelle {

class MainWindow;

struct StartRequest {
    std::string openPath; // file system bytes of the project to open, empty for none
    QString problem;      // why the arguments were not used, empty when they were fine
};

// args without the program name (Qt's own options already taken out).
StartRequest parseStartArguments(const QStringList& args);

void runStartRequest(MainWindow& window, Prompts& prompts, const StartRequest& request);

} // namespace mirelle
