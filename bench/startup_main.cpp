// mirelle-bench-startup: the editor's own start-up (as src/app/main.cpp does it, its window
// icon included), ended at the main window's first paint. The editor loads its channel for
// later starts only after that paint, so it is left out here.
#include "first_paint.h"
#include "platform/program_icon.h"
#include "platform/qt_prompts.h"
#include "ui/main/main_window.h"
#include "ui/main/start_arguments.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Mirelle");
    QApplication::setApplicationVersion(MIRELLE_VERSION);
    QApplication::setWindowIcon(mirelle::programIcon());

    mirelle::QtPrompts prompts;
    mirelle::MainWindow window(prompts);
    prompts.setParentWindow(&window);
    mirelle::bench::QuitOnFirstPaint probe;
    window.installEventFilter(&probe);
    window.show();

    const mirelle::StartRequest start =
        mirelle::parseStartArguments(QApplication::arguments().mid(1));
    QTimer::singleShot(0, &window, [&] { mirelle::runStartRequest(window, prompts, start); });
    return QApplication::exec();
}
