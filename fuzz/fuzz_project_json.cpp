// Feeds arbitrary bytes to the JSON importer. Whatever imports without a fault must write a
// project file that reads back, and export a document that imports to the same project file;
// whatever does not import must say what is wrong, each problem on one short line.
#include "projectfile/project_json.h"
#include "projectfile/project_reader.h"
#include "projectfile/project_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mirelle::Project;

[[noreturn]] void broken(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void checkProblems(const std::vector<std::string>& problems) {
    for (const std::string& m : problems) {
        if (m.size() > 1000)
            broken("a problem of " + std::to_string(m.size()) + " bytes");
        for (const char c : m)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                broken("a problem with a control character: " + m);
    }
}

std::string projectFile(const Project& p, const char* which) {
    const mirelle::SerializeResult s = mirelle::serializeProject(p);
    if (s.error)
        broken(std::string(which) + " project does not write: " + *s.error);
    return s.bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    Project imported;
    const std::vector<std::string> problems = mirelle::projectFromJson(document, imported);
    checkProblems(problems);
    if (!problems.empty())
        return 0;
    const std::string bytes = projectFile(imported, "an imported");
    Project read;
    const mirelle::ReadResult r = mirelle::readProject(bytes, read);
    if (r.status != mirelle::ReadStatus::Ok)
        broken("the written project file does not read: " +
               (r.error ? r.error->message() : std::string("empty")));
    const mirelle::SerializeResult json = mirelle::projectToJson(imported);
    if (json.error)
        broken("an imported project does not export: " + *json.error);
    Project again;
    const std::vector<std::string> second = mirelle::projectFromJson(json.bytes, again);
    if (!second.empty())
        broken("the exported document does not import: " + second.front());
    if (projectFile(again, "a re-imported") != bytes)
        broken("the project file differs after a trip through JSON");
    return 0;
}
