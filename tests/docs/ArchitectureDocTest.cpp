/*
 * Keeps the architecture document's layer table equal to the include roots the build defines. Both
 * files are read as plain text, reduced by regular expressions to the same map of layer name to
 * folder list, and compared.
 */
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// A layer's name and the folders of src/ its include root holds, space-separated.
using Layers = std::map<std::string, std::string>;

std::string readSourceFile(const std::string& relative) {
    // A file that can't be opened yields an empty string, which the callers' expectations then
    // report.
    std::ifstream in(std::string(DEVRIYE_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The build's layers: each `devriye_include_root(NAME FOLDER...)` call, with the game's folders
// written out, and the layer's library target `devriye_NAME`.
Layers layersOfTheBuild(const std::string& cmake) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(cmake, m, std::regex(R"(set\(DEVRIYE_GAME_FOLDERS ([a-z ]+)\))")));
    const std::string gameFolders = m[1];
    Layers layers;
    // The leading newline admits only calls that start a line, which passes over indented or
    // commented ones. The folder list may span several lines, as it runs to the closing
    // parenthesis.
    const std::regex call(R"(\ndevriye_include_root\(([a-z]+) ([^)]*)\))");
    for (auto it = std::sregex_iterator(cmake.begin(), cmake.end(), call); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        layers[name] =
            std::regex_replace(std::string((*it)[2]), std::regex(R"(\$\{DEVRIYE_GAME_FOLDERS\})"), gameFolders);
        EXPECT_NE(cmake.find("add_library(devriye_" + name + " "), std::string::npos)
            << name << " has no library target";
    }
    return layers;
}

// The document's layers: the rows of the table under "## The layers".
Layers layersOfTheDocument(const std::string& doc) {
    const std::size_t from = doc.find("\n## The layers");
    EXPECT_NE(from, std::string::npos) << "no section \"The layers\"";
    // The section ends at the next second-level heading, or at the end of the document if none
    // follows.
    const std::string section = doc.substr(from, doc.find("\n## ", from + 1) - from);
    Layers layers;
    // The heading and separator rows lack the backticks and so don't match. The row's own line end
    // is left unconsumed, because the next row's match needs it as its leading newline.
    const std::regex row(R"(\n\| `([a-z]+)` \| `devriye_([a-z]+)` \| `([a-z ]+)` \|)");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ((*it)[1], (*it)[2]) << "a layer's target is named after it";
        layers[(*it)[1]] = (*it)[3];
    }
    return layers;
}

TEST(ArchitectureDocument, ItsLayerTableIsTheBuildsIncludeRoots) {
    const Layers build = layersOfTheBuild(readSourceFile("CMakeLists.txt"));
    // Two empty maps would compare equal, so an empty result has to stop the test here.
    ASSERT_FALSE(build.empty()) << "CMakeLists.txt defines no include roots";
    EXPECT_EQ(layersOfTheDocument(readSourceFile("docs/ARCHITECTURE.md")), build)
        << "docs/ARCHITECTURE.md's layer table and the include roots in CMakeLists.txt differ";
}

}  // namespace
