/*
 * Splits the text at each "|" into description and pattern pairs, writes every pair as a Qt name
 * filter and takes the default suffix from the earliest pair that yields a usable one.
 */
#include "file_filter.h"

#include <QStringList>

namespace mirelle {

QtFileFilter toQtFileFilter(const std::string& pairs) {
    const QStringList parts = QString::fromStdString(pairs).split(QLatin1Char('|'));
    QStringList filters;
    QtFileFilter result;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        // Half a pair, such as a last description with no pattern after it, goes in as it stands
        // and gives no suffix.
        if (pattern.isEmpty()) {
            if (!description.isEmpty())
                filters << description;
            continue;
        }
        // Qt reads the patterns from the parentheses; add them when the text lacks them.
        const QString patterns = QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
        if (result.defaultSuffix.isEmpty()) {
            // "*.dvb;*.spr" gives "dvb"; "*.*" gives "*", which is refused, so a later pair may
            // still supply the suffix.
            const QString first = patterns.section(QLatin1Char(' '), 0, 0);
            const qsizetype dot = first.lastIndexOf(QLatin1Char('.'));
            const QString suffix = dot >= 0 ? first.mid(dot + 1) : QString();
            if (!suffix.contains(QLatin1Char('*')) && !suffix.contains(QLatin1Char('?')))
                result.defaultSuffix = suffix;
        }
    }
    result.filters = filters.join(QStringLiteral(";;"));
    return result;
}

} // namespace mirelle
