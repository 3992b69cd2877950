// The layers file of the build helpers quarvo_layercheck and quarvo_symbolcheck: "folder level" pairs, one a line
// ('#' starts a comment). A path belongs to the longest listed folder that holds it, so a listed subfolder
// ("database/object") has its own level and any other subfolder the level of its folder. Level -1 marks an
// isolated folder: it reaches nothing of the others, and nothing reaches it. A line "private <header> <folder>" keeps
// a header to one folder: only files of that folder (and of its subfolders) may include it, whatever their levels.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quarvo_layers {

struct TLayer {
    std::string Folder;
    int Level;
};

// A header that only the files of Folder may include.
struct TPrivateHeader {
    std::string Header;
    std::string Folder;
};

// False, with the reason on stderr, when the file cannot be read or a line is neither a "folder level" pair nor a
// "private header folder" line. The private headers go to Private when it is given.
inline bool ReadLayers(const std::filesystem::path& File, std::vector<TLayer>& Layers,
                       std::vector<TPrivateHeader>* Private = nullptr) {
    std::ifstream in(File);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", File.string().c_str());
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
            if (Private) Private->push_back(entry);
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

// The layers file read and the source root checked to be a folder; false with the reason on stderr.
inline bool ReadLayersAndRoot(const char* Tool, const char* LayersFile, const char* Root,
                              std::vector<TLayer>& Layers, std::vector<TPrivateHeader>* Private = nullptr) {
    if (!ReadLayers(LayersFile, Layers, Private)) return false;
    if (!std::filesystem::is_directory(Root)) {
        std::fprintf(stderr, "%s: %s is no folder\n", Tool, Root);
        return false;
    }
    return true;
}

// How often one folder reaches another, by folder pair.
using TFolderEdges = std::map<std::pair<std::string, std::string>, int>;

// The edges, one a line: "  from -> to: count".
inline void PrintEdges(const TFolderEdges& Edges) {
    for (const auto& [edge, count] : Edges)
        std::printf("  %s -> %s: %d\n", edge.first.c_str(), edge.second.c_str(), count);
}

// The listed folder that holds the path (relative, with "/"), the longest first; nullptr when none does.
inline const TLayer* LayerOf(const std::vector<TLayer>& Layers, const std::string& Path) {
    const TLayer* best = nullptr;
    for (const TLayer& layer : Layers) {
        const std::string& f = layer.Folder;
        if (Path.size() > f.size() && Path.compare(0, f.size(), f) == 0 && Path[f.size()] == '/' &&
            (!best || f.size() > best->Folder.size()))
            best = &layer;
    }
    return best;
}

// Whether code of folder From may reach folder To: its own folder, or a lower level when neither is isolated.
inline bool MayReach(const TLayer& From, const TLayer& To) {
    if (&From == &To) return true;
    return From.Level >= 0 && To.Level >= 0 && To.Level <= From.Level;
}

} // namespace quarvo_layers
