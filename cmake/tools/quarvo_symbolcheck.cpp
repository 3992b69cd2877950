// Build helper: checks that the object files of a library use symbols of their own level or lower only.
//
//   quarvo_symbolcheck <nm> <layers file> <source root> <objects file>
//
// The objects file lists the object files, one a line (CMake writes it from $<TARGET_OBJECTS:...>; entries that do
// not end in ".o", such as a precompiled header, are no objects and are skipped). Each object
// belongs to the source file it was compiled from: the longest tail of its path, without the final ".o", that names
// a file below the source root ("…/quarvo_lib.dir/core/TQ_Quarvo.cpp.o" is "core/TQ_Quarvo.cpp"); the layers file
// (quarvo_layers.h) gives that file's folder its level. Objects of generated sources (moc, resources) name no file
// of the tree and are not checked.
//
// nm reads the symbols of every object. A symbol that an object defines as a global, non-weak symbol belongs to that
// object's folder; weak definitions (inline functions, template instances) are copies in each object that uses them
// and belong to none. Every symbol that an object leaves undefined and another object defines at a higher level (or
// that crosses an isolated folder) is printed as "<file>: uses <symbol> of <file>: ..." naming both folders. A class
// has its home in the lowest folder that defines its constructor, destructor, virtual table or type information;
// every member of it that a higher folder defines is printed as "<file>: defines <symbol> of the class of <file>:
// ...". So is every object in a folder that the layers file does not list; the exit code is then 1. 0 when the
// objects keep their layers, 2 when the arguments are wrong or nm fails.
#include "quarvo_layers.h"

#include <cxxabi.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
using quarvo_layers::TLayer;

namespace {

struct TObjectFile {
    std::string Path;     // as listed
    std::string Source;   // below the source root, "" for a generated source
    const TLayer* Layer = nullptr;
};

// The source file below the root that the object was compiled from; empty when no tail of its path names one.
std::string SourceOf(const fs::path& Root, const std::string& ObjectPath) {
    const fs::path p = fs::path(ObjectPath.substr(0, ObjectPath.size() - 2)).lexically_normal();
    std::vector<fs::path> parts(p.begin(), p.end());
    for (size_t first = 0; first < parts.size(); ++first) {
        if (parts[first] == "/" || parts[first] == ".." || parts[first] == ".") continue;
        fs::path tail;
        for (size_t i = first; i < parts.size(); ++i) tail /= parts[i];
        if (fs::is_regular_file(Root / tail)) return tail.generic_string();
    }
    return {};
}

std::string Demangled(const std::string& Symbol) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(Symbol.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? std::string(text.get()) : Symbol;
}

// A global definition that is the one home of the symbol: code, data, read-only data, bss, small data, indirect
// functions. Weak (W, V), unique (u), local (lower case) and undefined (U) symbols are not.
bool IsStrongDefinition(char Type) {
    return Type == 'T' || Type == 'D' || Type == 'B' || Type == 'R' || Type == 'G' || Type == 'S' || Type == 'i';
}

// The class that a symbol belongs to, from its mangled name "_ZN[qualifiers]<names>E...": the names but the last
// (a member of that scope); for a virtual table or type information "_ZTVN<names>E" / "_ZTIN<names>E" the names
// themselves. Anchor: the symbol is a constructor, destructor, virtual table or type information, which only a
// class has. Nothing for the forms that are no plain nested name (templates, substitutions, local entities), which
// the check leaves out.
struct TScope {
    std::string Name;
    bool Anchor = false;
};

std::optional<TScope> ScopeOf(const std::string& S) {
    TScope scope;
    size_t i = 0;
    bool whole = false;
    if (S.rfind("_ZTVN", 0) == 0 || S.rfind("_ZTIN", 0) == 0) {
        i = 5;
        whole = scope.Anchor = true;
    } else if (S.rfind("_ZN", 0) == 0) {
        i = 3;
        while (i < S.size() && (S[i] == 'r' || S[i] == 'V' || S[i] == 'K')) ++i;
        if (i < S.size() && (S[i] == 'R' || S[i] == 'O')) ++i;
    } else {
        return std::nullopt;
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    std::vector<std::string> names;
    while (i < S.size() && S[i] != 'E') {
        if (isDigit(S[i])) {
            size_t length = 0;
            while (i < S.size() && isDigit(S[i])) length = length * 10 + size_t(S[i++] - '0');
            if (length == 0 || i + length > S.size()) return std::nullopt;
            names.push_back(S.substr(i, length));
            i += length;
        } else if ((S[i] == 'C' || S[i] == 'D') && i + 1 < S.size() && isDigit(S[i + 1])) {
            names.emplace_back(); // constructor or destructor
            scope.Anchor = true;
            i += 2;
        } else if (isLower(S[i]) && i + 1 < S.size() && isLower(S[i + 1])) {
            names.emplace_back(); // an operator
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    if (i >= S.size() || names.size() < (whole ? 1u : 2u)) return std::nullopt;
    if (!whole) names.pop_back();
    for (const std::string& name : names) {
        if (name.empty()) return std::nullopt;
        scope.Name += (scope.Name.empty() ? "" : "::") + name;
    }
    return scope;
}

// Runs nm in POSIX form with file names on the objects, handing each line with the index of its object to Line.
// False when nm cannot be started or fails.
template <class F>
bool ReadSymbols(const std::string& Nm, const std::vector<TObjectFile>& Objects, size_t First, size_t Count,
                 F&& Line) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    std::vector<std::string> args{Nm, "-A", "-P", "-p"};
    for (size_t i = First; i < First + Count; ++i) args.push_back(Objects[i].Path);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execvp(argv[0], argv.data());
        std::perror(argv[0]);
        _exit(127);
    }
    close(pipeFds[1]);
    FILE* in = fdopen(pipeFds[0], "r");
    std::string line;
    size_t current = First;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in)) {
        line += buffer;
        if (line.empty() || line.back() != '\n') continue;
        line.pop_back();
        // "<object>: <symbol> <type> [<value> <size>]"; objects without symbols print nothing.
        while (current < First + Count) {
            const std::string& path = Objects[current].Path;
            if (line.size() > path.size() + 2 && line.compare(0, path.size(), path) == 0 &&
                line.compare(path.size(), 2, ": ") == 0)
                break;
            ++current;
        }
        if (current < First + Count) {
            const size_t start = Objects[current].Path.size() + 2;
            const size_t space = line.find(' ', start);
            if (space != std::string::npos && space + 1 < line.size())
                Line(current, line.substr(start, space - start), line[space + 1]);
        }
        line.clear();
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && current < First + Count;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: quarvo_symbolcheck <nm> <layers file> <source root> <objects file>\n");
        return 2;
    }
    std::vector<TLayer> layers;
    if (!quarvo_layers::ReadLayersAndRoot("quarvo_symbolcheck", argv[2], argv[3], layers)) return 2;
    const fs::path root = argv[3];
    std::vector<TObjectFile> objects;
    {
        std::ifstream in(argv[4]);
        if (!in) {
            std::fprintf(stderr, "quarvo_symbolcheck: cannot read %s\n", argv[4]);
            return 2;
        }
        for (std::string line; std::getline(in, line);)
            if (line.size() > 2 && line.compare(line.size() - 2, 2, ".o") == 0) objects.push_back({line, {}, nullptr});
    }
    if (objects.empty()) {
        std::fprintf(stderr, "quarvo_symbolcheck: %s lists no object files\n", argv[4]);
        return 2;
    }

    int faults = 0;
    size_t generated = 0;
    for (TObjectFile& object : objects) {
        if (!fs::is_regular_file(object.Path)) {
            std::fprintf(stderr, "quarvo_symbolcheck: %s is missing (is the library built?)\n", object.Path.c_str());
            return 2;
        }
        object.Source = SourceOf(root, object.Path);
        if (object.Source.empty()) {
            ++generated;
            continue;
        }
        object.Layer = quarvo_layers::LayerOf(layers, object.Source);
        if (!object.Layer) {
            std::printf("%s: folder not listed in the layers file\n", object.Source.c_str());
            ++faults;
        }
    }
    std::sort(objects.begin(), objects.end(),
              [](const TObjectFile& a, const TObjectFile& b) { return a.Source < b.Source; });

    // The home object of every strong definition, and the undefined symbols of every checked object.
    std::unordered_map<std::string, size_t> homes;
    std::vector<std::pair<size_t, std::string>> uses;
    const auto line = [&](size_t AObject, std::string ASymbol, char AType) {
        if (!objects[AObject].Layer) return;
        if (AType == 'U')
            uses.emplace_back(AObject, std::move(ASymbol));
        else if (IsStrongDefinition(AType))
            homes.emplace(std::move(ASymbol), AObject);
    };
    const auto folderFault = [](const TObjectFile& AFrom, const char* AVerb, const TObjectFile& ATo) {
        return ": folder " + AFrom.Layer->Folder + " (level " + std::to_string(AFrom.Layer->Level) + ") may not " +
               AVerb + " folder " + ATo.Layer->Folder + " (level " + std::to_string(ATo.Layer->Level) + ")";
    };
    // In batches, so that no command line grows too long.
    constexpr size_t batch = 256;
    for (size_t first = 0; first < objects.size(); first += batch)
        if (!ReadSymbols(argv[1], objects, first, std::min(batch, objects.size() - first), line)) {
            std::fprintf(stderr, "quarvo_symbolcheck: %s failed on the object files\n", argv[1]);
            return 2;
        }

    std::set<std::string> reported;
    quarvo_layers::TFolderEdges edges;
    for (const auto& [user, symbol] : uses) {
        const auto home = homes.find(symbol);
        if (home == homes.end()) continue;   // Qt, the C++ library, the system
        const TObjectFile& from = objects[user];
        const TObjectFile& to = objects[home->second];
        if (from.Layer == to.Layer) continue;
        ++edges[{from.Layer->Folder, to.Layer->Folder}];
        if (quarvo_layers::MayReach(*from.Layer, *to.Layer)) continue;
        const std::string text =
            from.Source + ": uses " + Demangled(symbol) + " of " + to.Source + folderFault(from, "use", to);
        if (reported.insert(text).second) ++faults;
    }

    // A class has its home in the lowest folder that defines its constructors, destructor, virtual table or type
    // information; a member that a higher folder defines completes the class above its home.
    std::unordered_map<std::string, size_t> classHomes;
    for (const auto& [symbol, object] : homes) {
        const auto scope = ScopeOf(symbol);
        if (!scope || !scope->Anchor) continue;
        const auto [home, added] = classHomes.emplace(scope->Name, object);
        if (!added && objects[object].Layer->Level < objects[home->second].Layer->Level) home->second = object;
    }
    for (const auto& [symbol, object] : homes) {
        const auto scope = ScopeOf(symbol);
        if (!scope) continue;
        const auto home = classHomes.find(scope->Name);
        if (home == classHomes.end()) continue;
        const TObjectFile& member = objects[object];
        const TObjectFile& of = objects[home->second];
        if (member.Layer == of.Layer || quarvo_layers::MayReach(*of.Layer, *member.Layer)) continue;
        const std::string text = member.Source + ": defines " + Demangled(symbol) + " of the class of " + of.Source +
                                 folderFault(member, "define members of a class of", of);
        if (reported.insert(text).second) ++faults;
    }
    for (const std::string& text : reported) std::printf("%s\n", text.c_str());
    if (faults) {
        std::printf("%d symbol fault(s)\n", faults);
        return 1;
    }
    std::printf("symbols kept: %zu objects (%zu of generated sources not checked), %zu folder edges\n",
                objects.size(), generated, edges.size());
    quarvo_layers::PrintEdges(edges);
    return 0;
}
