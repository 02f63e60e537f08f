#include "platform/instance_channel.h"
#include "platform/program_icon.h"
#include "platform/program_settings.h"
#include "platform/qt_prompts.h"
#include "platform/window_places.h"
#include "ui/main/main_window.h"
#include "ui/main/session_end.h"
#include "ui/main/start_arguments.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char* argv[]) {
    // Qt sees only the program name: options on the command line are reported to the user,
    // never acted on (some of Qt's own would load plugins from any folder).
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    mirelle::useProgramSettings(); // before anything reads a setting
    QApplication::setApplicationVersion(MIRELLE_VERSION);
    QApplication::setWindowIcon(mirelle::programIcon()); // every window's title bar

    // A file opened from the desktop while an editor runs is opened by that editor.
    const mirelle::StartRequest start = mirelle::parseStartArguments(args);
    mirelle::InstanceChannel channel(mirelle::InstanceChannel::defaultName());
    if (!start.openPath.empty() && channel.handOver(QString::fromLocal8Bit(start.openPath.c_str())))
        return 0;

    mirelle::QtPrompts prompts;
    mirelle::MainWindow window(prompts);
    prompts.setParentWindow(&window);
    // A kill, a shutdown or a logout keeps the unsaved work for the next start.
    new mirelle::SessionEnd(window);
    mirelle::restorePlace(window); // where the user left it, on a screen that is there
    window.show();

    // Once the window is up: answer later starts, then open the project named on the command
    // line, or say why not. Work left by an editor that did not end cleanly is offered first.
    QTimer::singleShot(0, &window, [&] {
        if (channel.listen()) {
            // While a window of its own waits for an answer, the editor lets the new start
            // open the file itself.
            channel.setAccepting([] { return QApplication::activeModalWidget() == nullptr; });
            QObject::connect(&channel, &mirelle::InstanceChannel::fileRequested, &window,
                             [&window](const QString& path) {
                                 window.openFromDesktop(QFile::encodeName(path).toStdString());
                             });
        }
        window.offerRecovery();
        mirelle::runStartRequest(window, prompts, start);
        // After the first paint and whatever the start asked for, while the user looks.
        QTimer::singleShot(0, &window, [&window] { window.preparePages(); });
    });
    return QApplication::exec();
}
