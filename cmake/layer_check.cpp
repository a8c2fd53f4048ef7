// Checks the layer rule of a source tree against the zentrav_module() calls of its CMakeLists.txt:
// a folder includes only itself and the folders it USES, directly or through others; logic includes no
// window header (a file in a ui/ folder, or in a folder declared ALL_UI). Files that a module EXCLUDEs are
// built elsewhere and are held to the first rule only.
//
// usage: layer_check SOURCE_ROOT
// Prints each breach as "file:line: message" and exits with 1 when there is any, 2 when the tree cannot be read.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Module
{
    std::string folder;
    std::vector<std::string> uses;
    bool allUi = false;
    std::optional<std::regex> exclude;
    std::set<std::string> reachable;
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The text without comments, so that a commented-out call is not read.
std::string withoutComments(const std::string& text)
{
    std::string result;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && (i == 0 || text[i - 1] != '\\'))
            quoted = !quoted;
        if (c == '#' && !quoted) {
            while (i < text.size() && text[i] != '\n')
                ++i;
            result += '\n';
            continue;
        }
        result += c;
    }
    return result;
}

/// The arguments of a call as CMake splits them; quoted ones lose their quotes and escapes.
std::vector<std::string> arguments(const std::string& text)
{
    std::vector<std::string> result;
    size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text[i] == '"') {
            std::string word;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                word += text[i];
            }
            ++i;
            result.push_back(word);
        } else {
            const size_t end = std::min(text.find_first_of(" \t\r\n", i), text.size());
            result.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return result;
}

std::vector<Module> readModules(const fs::path& root)
{
    const std::string text = withoutComments(readFile(root / "CMakeLists.txt"));
    const std::set<std::string> keywords{"USES", "LINKS", "UI_LINKS", "EXCLUDE", "ALL_UI"};
    std::vector<Module> modules;
    const std::regex call(R"(zentrav_module\s*\(([^)]*)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        const std::vector<std::string> words = arguments((*it)[1]);
        Module module{.folder = words.at(0)};
        std::string keyword;
        for (size_t i = 1; i < words.size(); ++i) {
            if (keywords.contains(words[i])) {
                keyword = words[i];
                module.allUi = module.allUi || keyword == "ALL_UI";
            } else if (keyword == "USES") {
                module.uses.push_back(words[i]);
            } else if (keyword == "EXCLUDE") {
                module.exclude = std::regex(words[i]);
            }
        }
        modules.push_back(std::move(module));
    }
    if (modules.empty())
        throw std::runtime_error("no zentrav_module() call in " + (root / "CMakeLists.txt").string());

    std::map<std::string, Module*> byFolder;
    for (Module& module : modules)
        byFolder[module.folder] = &module;
    // A module may only use those declared before it, so one pass in order closes the relation.
    for (Module& module : modules) {
        module.reachable.insert(module.folder);
        for (const std::string& used : module.uses) {
            const auto found = byFolder.find(used);
            if (found == byFolder.end() || &module <= found->second)
                throw std::runtime_error(module.folder + " uses " + used + ", which is not declared before it");
            module.reachable.insert(found->second->reachable.begin(), found->second->reachable.end());
        }
    }
    return modules;
}

/// The module whose folder holds the path, the deepest if folders nest.
const Module* moduleOf(const std::vector<Module>& modules, const std::string& path)
{
    const Module* result = nullptr;
    for (const Module& module : modules) {
        if (path.starts_with(module.folder + "/") && (!result || module.folder.size() > result->folder.size()))
            result = &module;
    }
    return result;
}

bool isWindowFile(const Module& module, const std::string& path)
{
    return module.allUi || path.find("/ui/") != std::string::npos;
}

/// The included file as a path under the root, or nothing when it is not in the tree.
std::optional<std::string> resolve(const fs::path& root, const fs::path& includer, const std::string& name)
{
    for (const fs::path& base : {includer.parent_path(), root}) {
        const fs::path candidate = (base / name).lexically_normal();
        if (fs::is_regular_file(candidate)) {
            const std::string relative = candidate.lexically_relative(root).generic_string();
            if (!relative.starts_with(".."))
                return relative;
        }
    }
    return std::nullopt;
}

int checkFile(const fs::path& root, const std::string& relative, const std::vector<Module>& modules)
{
    const Module* module = moduleOf(modules, relative);
    if (!module)
        return 0;
    const bool excluded = module->exclude && std::regex_search(relative, *module->exclude);
    const bool isWindow = isWindowFile(*module, relative);

    static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
    std::ifstream in(root / relative);
    std::string line;
    int breaches = 0;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include))
            continue;
        const std::optional<std::string> target = resolve(root, root / relative, match[1]);
        const Module* used = target ? moduleOf(modules, *target) : nullptr;
        if (!used)
            continue;
        std::string breach;
        if (!module->reachable.contains(used->folder))
            breach = module->folder + " may not include " + *target + ": " + module->folder + " does not use "
                     + used->folder;
        else if (!isWindow && !excluded && isWindowFile(*used, *target))
            breach = "logic may not include the window header " + *target;
        if (!breach.empty()) {
            std::cout << (root / relative).generic_string() << ':' << number << ": " << breach << '\n';
            ++breaches;
        }
    }
    return breaches;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: layer_check SOURCE_ROOT\n";
        return 2;
    }
    try {
        const fs::path root = fs::path(argv[1]).lexically_normal();
        const std::vector<Module> modules = readModules(root);
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const fs::path& path = entry.path();
            if (entry.is_regular_file() && (path.extension() == ".cpp" || path.extension() == ".h"))
                files.push_back(path.lexically_relative(root).generic_string());
        }
        std::ranges::sort(files);
        int breaches = 0;
        for (const std::string& file : files)
            breaches += checkFile(root, file, modules);
        return breaches > 0 ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "layer_check: " << error.what() << '\n';
        return 2;
    }
}
