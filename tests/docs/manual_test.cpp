// The built manual holds together: every page and picture a page names exists, starting from
// the table of contents Online Help opens, and every page written is reachable from it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Walks the built manual from toc.htm, following local links from page to page and checking that
// each named file exists. Each page's text goes through referencesOf, isOtherSite drops what is
// not a local file, and fileOf turns the rest into file names. The set of visited pages then
// serves a second check, which looks for the page of each Markdown source in it.
const fs::path Manual = MIRELLE_MANUAL_DIR;
const fs::path Sources = MIRELLE_DOCS_SOURCE_DIR;

// A file that cannot be opened gives an empty text, which the test then reports as a page without
// a title.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A colon marks a scheme, as in "mailto:"; a leading '#' stays on the same page.
bool isOtherSite(const std::string& target) {
    return target.empty() || target[0] == '#' || target.find(':') != std::string::npos;
}

// The file a link names: without the part after '#', the entities and %-escapes undone.
std::string fileOf(std::string target) {
    // Without a '#', find gives npos and substr keeps the whole target.
    target = target.substr(0, target.find('#'));
    for (std::size_t at; (at = target.find("&amp;")) != std::string::npos;)
        target.replace(at, 5, "&");
    std::string file;
    for (std::size_t i = 0; i < target.size(); ++i) {
        // Two characters must follow the '%', otherwise it is kept as it stands. In "a%20b", "20"
        // is read as hexadecimal 32, a space, and i skips to the last digit.
        if (target[i] == '%' && i + 2 < target.size()) {
            file += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            file += target[i];
        }
    }
    return file;
}

struct Reference {
    std::string kind; // "href" or "src"
    std::string target;
};

std::vector<Reference> referencesOf(const std::string& html) {
    // The raw string needs its own delimiter because the pattern itself contains )". Only
    // double-quoted attributes are matched.
    static const std::regex attribute(R"re(\b(href|src)="([^"]*)")re");
    std::vector<Reference> found;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute);
         it != std::sregex_iterator(); ++it)
        found.push_back({(*it)[1], (*it)[2]});
    return found;
}

TEST(Manual, EveryPageAndPictureNamedFromTheTableOfContentsOnExists) {
    ASSERT_TRUE(fs::is_regular_file(Manual / "toc.htm")) << Manual;
    std::set<std::string> visited;
    std::vector<std::string> queue = {"toc.htm"};
    int pictures = 0;
    while (!queue.empty()) {
        const std::string page = queue.back();
        queue.pop_back();
        if (!visited.insert(page).second)
            continue;
        const std::string html = readText(Manual / page);
        EXPECT_NE(html.find("<title>"), std::string::npos) << page;
        for (const Reference& r : referencesOf(html)) {
            if (isOtherSite(r.target))
                continue;
            const std::string file = fileOf(r.target);
            EXPECT_TRUE(fs::is_regular_file(Manual / file))
                << page << " names " << r.target << ", which is not there";
            if (r.kind == "src")
                ++pictures;
            else if (file.size() > 4 && file.ends_with(".htm"))
                queue.push_back(file);
        }
    }
    EXPECT_GT(visited.size(), 5u);
    EXPECT_GT(pictures, 0);

    // No page is written that no reader can find (the developers' map is not a page).
    for (const fs::directory_entry& e : fs::directory_iterator(Sources)) {
        if (e.path().extension() != ".md" || e.path().stem() == "manual" ||
            e.path().stem() == "architecture")
            continue;
        const std::string page = e.path().stem().string() + ".htm";
        EXPECT_TRUE(visited.count(page)) << page << " cannot be reached from toc.htm";
    }
}

} // namespace
