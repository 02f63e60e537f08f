/*
 * Loads test files from the projectfile fixture folder and makes fresh projects that already carry
 * a project path and an output folder.
 */
#include "dvb_fixtures.h"

#include "support/fixture_files.h"

namespace mirelle::test {

std::string fixture(const std::string& name) {
    return testsupport::fixtureBytes("projectfile/" + name);
}

Project newProject(const std::string& name, const std::string& path, const std::string& output) {
    Project p = testsupport::freshProject(name);
    p.ProjectPath = path;
    p.OutputFolder = output;
    return p;
}

} // namespace mirelle::test
