#pragma once
// File dialog filters are given as "Description(*.ext)|*.ext" pairs; Qt wants
// "Description(*.ext);;..." and a default suffix.

#include <QString>
#include <string>

namespace mirelle {

struct QtFileFilter {
    QString filters;       // Qt's ";;"-separated name filters
    QString defaultSuffix; // extension of the first pattern, without the dot ("dvb")
};

QtFileFilter toQtFileFilter(const std::string& pairs);

} // namespace mirelle
