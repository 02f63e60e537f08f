#include "system_info.h"

#include "model/program_info.h"
#include "model/prompts.h"
#include "platform/desktop.h"

namespace mirelle {

namespace {

// The system-information programs of the Linux and BSD desktops: KDE's, Xfce's, then two
// that any desktop may have. Each shows the system when started without arguments.
constexpr const char* DesktopTools[] = {"kinfocenter", "xfce4-about", "hardinfo2", "hardinfo"};

// The program to start, or an empty text.
QString sysInfoProgram(Desktop& desktop) {
    if (const auto path = desktop.GetKeyValue(
            KeyRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
            QStringLiteral("PATH")))
        return *path;
    if (const auto folder = desktop.GetKeyValue(
            KeyRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
            QStringLiteral("MSINFO"))) {
        const QString program = *folder + QStringLiteral("\\MSINFO32.EXE");
        if (desktop.fileExists(program))
            return program;
    }
    for (const char* tool : DesktopTools) {
        const QString found = desktop.findProgram(QString::fromLatin1(tool));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

void StartSysInfo(Desktop& desktop, Prompts& prompts) {
    const QString program = sysInfoProgram(desktop);
    if (!program.isEmpty() && desktop.startProgram(program, {}))
        return;
    prompts.showMessage("System Information Is Unavailable At This Time", std::string(ProgramTitle),
                        MessageIcon::None);
}

} // namespace mirelle
