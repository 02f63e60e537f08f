/*
 * Keeps the run commands as a QSettings array, one numbered entry a command, so they are read back
 * in the order they were saved. Loading and saving must use the same group and key names.
 */
#include "run_command_store.h"

#include <QSettings>
#include <QStringList>

namespace mirelle {

namespace {

constexpr const char* CommandsGroup = "runCommands";

QString settingText(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

std::vector<RunCommand> loadRunCommands() {
    QSettings settings;
    std::vector<RunCommand> commands;
    // The count is 0 when nothing was saved, and the result is then empty.
    const int count = settings.beginReadArray(CommandsGroup);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        RunCommand c;
        c.name = settings.value("name").toString().toStdString();
        c.program = settings.value("program").toString().toStdString();
        for (const QString& argument : settings.value("arguments").toStringList())
            c.arguments.push_back(argument.toStdString());
        c.workingFolder = settings.value("workingFolder").toString().toStdString();
        // An entry without this key counts as true, while a missing text is read as empty.
        c.generateFirst = settings.value("generateFirst", true).toBool();
        commands.push_back(std::move(c));
    }
    settings.endArray();
    return commands;
}

void saveRunCommands(const std::vector<RunCommand>& commands) {
    QSettings settings;
    // The old array goes first: saving two commands over three would otherwise leave the third
    // one's keys in the store.
    settings.remove(CommandsGroup);
    settings.beginWriteArray(CommandsGroup, static_cast<int>(commands.size()));
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        const RunCommand& c = commands[static_cast<size_t>(i)];
        settings.setArrayIndex(i);
        settings.setValue("name", settingText(c.name));
        settings.setValue("program", settingText(c.program));
        QStringList arguments;
        for (const std::string& argument : c.arguments)
            arguments << settingText(argument);
        settings.setValue("arguments", arguments);
        settings.setValue("workingFolder", settingText(c.workingFolder));
        settings.setValue("generateFirst", c.generateFirst);
    }
    settings.endArray();
}

} // namespace mirelle
