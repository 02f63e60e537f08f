#pragma once
// Helpers of the generation tests: golden files, projects fresh from New, placed records and
// engine lines written with "·" for each blank so that the spacing can be read.

#include "model/project_model.h"
#include "support/fixture_files.h"
#include "support/project_fixtures.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace mirelle::gentest {

// The bytes of tests/fixtures/generate/<name>.
inline std::string golden(const std::string& name) {
    return testsupport::fixtureBytes("generate/" + name);
}

// The lines joined with CR LF after each, "·" turned into a blank.
inline std::string lines(std::initializer_list<std::string_view> ls) {
    std::string out;
    for (std::string_view l : ls) {
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l.substr(i, 2) == "\xC2\xB7") {
                out += ' ';
                ++i;
            } else {
                out += l[i];
            }
        }
        out += "\r\n";
    }
    return out;
}

using testsupport::freshProject;
using testsupport::place;

inline Project newProject() {
    return freshProject();
}

// Three opened buttons, b0 to b2, in slots 0 to 2.
inline Project threeButtons() {
    Project p = newProject();
    for (int i = 0; i < 3; ++i)
        place(p, Category::Buttons, p.Buttons, i, "b" + std::to_string(i));
    return p;
}

} // namespace mirelle::gentest
