#pragma once
// A Desktop that answers from a script and records what was started and opened, for tests and
// for tools that render the windows without touching the system.

#include "desktop.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace mirelle {

class ScriptedDesktop final : public Desktop {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    // What the system holds: values of the configuration store, existing files, programs on
    // the search path (name to full path).
    std::map<std::tuple<KeyRoot, QString, QString>, QString> keyValues;
    std::set<QString> files;
    std::map<QString, QString> programs;
    // Whether starting a program and opening an address succeed.
    bool startSucceeds = true;
    bool openSucceeds = true;

    std::vector<QString> searched; // program names looked up, in order
    std::vector<Started> started;  // programs started, in order, successful or not
    std::vector<QUrl> opened;      // addresses opened, in order, successful or not

    std::optional<QString> GetKeyValue(KeyRoot keyRoot, const QString& keyName,
                                       const QString& subKeyRef) override {
        const auto found = keyValues.find({keyRoot, keyName, subKeyRef});
        if (found == keyValues.end())
            return std::nullopt;
        return found->second;
    }

    bool fileExists(const QString& path) override { return files.count(path) > 0; }

    QString findProgram(const QString& name) override {
        searched.push_back(name);
        const auto found = programs.find(name);
        return found == programs.end() ? QString() : found->second;
    }

    bool startProgram(const QString& program, const QStringList& arguments) override {
        started.push_back({program, arguments});
        return startSucceeds;
    }

    bool openAddress(const QUrl& address) override {
        opened.push_back(address);
        return openSucceeds;
    }
};

} // namespace mirelle
