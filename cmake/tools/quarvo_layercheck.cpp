// Build helper: checks that every folder of a source tree includes headers of its own level or lower only.
//
//   quarvo_layercheck <layers file> <source root>
//
// The layers file (quarvo_layers.h) gives each folder its level. An include is checked when it names a file of the
// tree: a quoted one beside the including file ("../core/TQ_Quarvo.h", "Sub.h") or below the source root
// ("core/TQ_Quarvo.h"), one in angle brackets below the source root (<core/TQ_Quarvo.h>). Includes that name no
// file of the tree (Qt, system and generated headers) are not checked.
//
// A line "private <header> <folder>" keeps a header to one folder: only files of that folder (and of its subfolders)
// may include it, whatever their levels.
//
// Every include from a folder to a folder of a higher level is printed as "<file>:<line>: ..." naming both folders,
// and so is every include of a private header from outside its folder and every file in a folder that the layers
// file does not list; the exit code is then 1. 0 when the tree keeps its layers, 2 when the arguments or the layers
// file are wrong.
#include "quarvo_layers.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using quarvo_layers::TLayer;

namespace {

bool IsSourceFile(const fs::path& P) {
    const std::string ext = P.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// The file of the tree that an include names, relative to the root with "/"; empty when it names none (Qt, system
// and generated headers). A quoted include is looked for beside the including file first, then below the root, as
// the compiler does; an include in angle brackets below the root only. A name that leaves the tree names none.
std::string ResolveInclude(const fs::path& Root, const std::string& FromRel, const std::string& Target, bool Quoted) {
    std::vector<fs::path> candidates;
    if (Quoted) candidates.push_back(fs::path(FromRel).parent_path() / Target);
    candidates.push_back(fs::path(Target));
    for (const fs::path& candidate : candidates) {
        const fs::path rel = candidate.lexically_normal();
        if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") continue;
        if (fs::is_regular_file(Root / rel)) return rel.generic_string();
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarvo_layercheck <layers file> <source root>\n");
        return 2;
    }
    std::vector<TLayer> layers;
    std::vector<quarvo_layers::TPrivateHeader> privateHeaders;
    if (!quarvo_layers::ReadLayersAndRoot("quarvo_layercheck", argv[1], argv[2], layers, &privateHeaders)) return 2;
    const fs::path root = argv[2];

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    static const std::regex includeLine(R"re(^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>))re");
    int faults = 0;
    quarvo_layers::TFolderEdges edges;
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        const TLayer* from = quarvo_layers::LayerOf(layers, rel);
        if (!from) {
            std::printf("%s:1: folder not listed in the layers file\n", rel.c_str());
            ++faults;
            continue;
        }
        std::ifstream in(file);
        std::string line;
        int lineNo = 0;
        std::smatch m;
        while (std::getline(in, line)) {
            ++lineNo;
            if (!std::regex_search(line, m, includeLine)) continue;
            const bool quoted = m[1].matched;
            const std::string target = ResolveInclude(root, rel, quoted ? m[1].str() : m[2].str(), quoted);
            if (target.empty()) continue;
            const auto kept = std::find_if(privateHeaders.begin(), privateHeaders.end(),
                                           [&](const quarvo_layers::TPrivateHeader& P) { return P.Header == target; });
            if (kept != privateHeaders.end() &&
                !(rel.size() > kept->Folder.size() && rel.compare(0, kept->Folder.size(), kept->Folder) == 0 &&
                  rel[kept->Folder.size()] == '/')) {
                std::printf("%s:%d: includes %s, which only files of %s may include\n", rel.c_str(), lineNo,
                            target.c_str(), kept->Folder.c_str());
                ++faults;
                continue;
            }
            const TLayer* to = quarvo_layers::LayerOf(layers, target);
            if (!to) {
                std::printf("%s:%d: includes %s, whose folder is not listed in the layers file\n", rel.c_str(), lineNo,
                            target.c_str());
                ++faults;
                continue;
            }
            if (to == from) continue;
            ++edges[{from->Folder, to->Folder}];
            if (!quarvo_layers::MayReach(*from, *to)) {
                std::printf("%s:%d: includes %s: folder %s (level %d) may not include folder %s (level %d)\n",
                            rel.c_str(), lineNo, target.c_str(), from->Folder.c_str(), from->Level,
                            to->Folder.c_str(), to->Level);
                ++faults;
            }
        }
    }
    if (faults) {
        std::printf("%d layer fault(s)\n", faults);
        return 1;
    }
    std::printf("layers kept: %zu files, %zu folder edges\n", files.size(), edges.size());
    quarvo_layers::PrintEdges(edges);
    return 0;
}
