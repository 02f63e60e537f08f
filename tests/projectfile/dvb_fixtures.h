#pragma once
// Fixture files of the project file tests and the projects they were built from.

#include "model/project_model.h"
#include "support/project_fixtures.h"

#include <string>

namespace mirelle::test {

// The bytes of tests/fixtures/projectfile/<name>; fails the test when missing.
std::string fixture(const std::string& name);

// A project fresh from the New command, with its file names set.
Project newProject(const std::string& name, const std::string& path, const std::string& output);

using testsupport::place;

} // namespace mirelle::test
