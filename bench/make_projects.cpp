// mirelle-bench-make FOLDER: writes the full project and its scaled copies into FOLDER with
// the core's own writer, so that the files are exactly what Save would produce.
#include "full_project.h"
#include "projectfile/project_writer.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    if (folder.back() != '/')
        folder += '/';
    for (const auto& scale : mirelle::bench::Scales) {
        const mirelle::Project p = mirelle::bench::makeProject(scale.sprites);
        const std::string path = folder + scale.name + ".dvb";
        if (const auto error = mirelle::writeProjectFile(p, path)) {
            std::fprintf(stderr, "%s\n", error->message().c_str());
            return 1;
        }
        std::printf("%s: %ld frame lines\n", path.c_str(),
                    mirelle::bench::frameLinesOf(scale.sprites));
    }
    return 0;
}
