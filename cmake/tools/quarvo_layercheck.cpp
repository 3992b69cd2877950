// Build helper: checks that every folder of a source tree includes headers of its own level or lower only.
//
//   quarvo_layercheck <layers file> <source root>
//
// The layers file lists "folder level" pairs, one a line ('#' starts a comment). A file belongs to the longest
// listed folder that holds it, so a listed subfolder ("database/object") has its own level and any other subfolder
// the level of its folder. Level -1 marks an isolated folder: it includes nothing of the others, and nothing
// includes it. A quoted include names a header below the source root ("core/TQ_Quarvo.h"); includes that name no
// file of the tree (Qt, system and generated headers) are not checked.
//
// A line "private <header> <folder>" keeps a header to one folder: only files of that folder (and of its subfolders)
// may include it, whatever their levels.
//
// Every include from a folder to a folder of a higher level is printed as "<file>:<line>: ..." naming both folders,
// and so is every include of a private header from outside its folder and every file in a folder that the layers
// file does not list; the exit code is then 1. 0 when the tree keeps its layers, 2 when the arguments or the layers
// file are wrong.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TLayer {
    std::string Folder;
    int Level;
};

// A header that only the files of Folder may include.
struct TPrivateHeader {
    std::string Header;
    std::string Folder;
};

bool ReadLayers(const fs::path& File, std::vector<TLayer>& Layers, std::vector<TPrivateHeader>& Private) {
    std::ifstream in(File);
    if (!in) {
        std::fprintf(stderr, "quarvo_layercheck: cannot read %s\n", File.string().c_str());
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string folder;
        if (!(fields >> folder)) continue;
        if (folder == "private") {
            TPrivateHeader entry;
            std::string rest;
            if (!(fields >> entry.Header >> entry.Folder) || (fields >> rest)) {
                std::fprintf(stderr, "%s:%d: expected \"private header folder\"\n", File.string().c_str(), lineNo);
                return false;
            }
            while (!entry.Folder.empty() && entry.Folder.back() == '/') entry.Folder.pop_back();
            Private.push_back(entry);
            continue;
        }
        int level = 0;
        std::string rest;
        if (!(fields >> level) || (fields >> rest)) {
            std::fprintf(stderr, "%s:%d: expected \"folder level\"\n", File.string().c_str(), lineNo);
            return false;
        }
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        Layers.push_back({folder, level});
    }
    return true;
}

// The listed folder that holds the path (relative, with "/"), the longest first; nullptr when none does.
const TLayer* LayerOf(const std::vector<TLayer>& Layers, const std::string& Path) {
    const TLayer* best = nullptr;
    for (const TLayer& layer : Layers) {
        const std::string& f = layer.Folder;
        if (Path.size() > f.size() && Path.compare(0, f.size(), f) == 0 && Path[f.size()] == '/' &&
            (!best || f.size() > best->Folder.size()))
            best = &layer;
    }
    return best;
}

bool IsSourceFile(const fs::path& P) {
    const std::string ext = P.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quarvo_layercheck <layers file> <source root>\n");
        return 2;
    }
    std::vector<TLayer> layers;
    std::vector<TPrivateHeader> privateHeaders;
    if (!ReadLayers(argv[1], layers, privateHeaders)) return 2;
    const fs::path root = argv[2];
    if (!fs::is_directory(root)) {
        std::fprintf(stderr, "quarvo_layercheck: %s is no folder\n", argv[2]);
        return 2;
    }

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    int faults = 0;
    std::map<std::pair<std::string, std::string>, int> edges;
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        const TLayer* from = LayerOf(layers, rel);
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
            const std::string target = m[1].str();
            if (!fs::is_regular_file(root / target)) continue;
            const auto kept = std::find_if(privateHeaders.begin(), privateHeaders.end(),
                                           [&](const TPrivateHeader& P) { return P.Header == target; });
            if (kept != privateHeaders.end() &&
                !(rel.size() > kept->Folder.size() && rel.compare(0, kept->Folder.size(), kept->Folder) == 0 &&
                  rel[kept->Folder.size()] == '/')) {
                std::printf("%s:%d: includes %s, which only files of %s may include\n", rel.c_str(), lineNo,
                            target.c_str(), kept->Folder.c_str());
                ++faults;
                continue;
            }
            const TLayer* to = LayerOf(layers, target);
            if (!to) {
                std::printf("%s:%d: includes %s, whose folder is not listed in the layers file\n", rel.c_str(), lineNo,
                            target.c_str());
                ++faults;
                continue;
            }
            if (to == from) continue;
            ++edges[{from->Folder, to->Folder}];
            const bool isolated = from->Level < 0 || to->Level < 0;
            if (isolated || to->Level > from->Level) {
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
    for (const auto& [edge, count] : edges) std::printf("  %s -> %s: %d\n", edge.first.c_str(), edge.second.c_str(), count);
    return 0;
}
