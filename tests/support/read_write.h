#pragma once
// Reading and writing a project file in memory where the test expects both to succeed: a
// failure fails the test with the reader's or writer's own words.

#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <gtest/gtest.h>
#include <string>

namespace mirelle::testsupport {

inline Project readOk(const std::string& bytes) {
    Project p;
    const ReadResult r = readProject(bytes, p);
    EXPECT_EQ(r.status, ReadStatus::Ok) << (r.error ? r.error->message() : "");
    return p;
}

inline std::string writeOk(const Project& p) {
    SerializeResult s = serializeProject(p);
    EXPECT_FALSE(s.error) << *s.error;
    return s.bytes;
}

} // namespace mirelle::testsupport
