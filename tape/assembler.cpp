#include "tape/assembler.h"

#include "tape/file_io.h"
#include "tape/temp_folder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

extern char** environ;

namespace tape {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// The directive of one line "[label] blanks directive ...", renamed when it is dup or edup.
std::string RewriteLine(std::string line) {
    if (!line.empty() && line[0] == ';') return line;
    size_t start = 0;
    while (start < line.size() && !IsBlank(line[start])) ++start;
    while (start < line.size() && IsBlank(line[start])) ++start;
    size_t end = start;
    while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end]))) ++end;
    if (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != ';')
        return line;
    std::string word = Lower(line.substr(start, end - start));
    if (word == "dup") return line.replace(start, end - start, "rept");
    if (word == "edup") return line.replace(start, end - start, "endm");
    return line;
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// Runs pasmo with an argument vector, so that no file name reaches a shell. The source lies
// alone in the folder's "source" folder, so that its name never clashes with pasmo's files.
void RunPasmo(const std::filesystem::path& folder, const std::string& asmName) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, (folder / "source").c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "../pasmo.log", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args = {"pasmo", "--bin", asmName, "../program.bin", "../program.sym"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid;
    int error = posix_spawnp(&pid, "pasmo", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == ENOENT)
        throw AssemblyError("pasmo not found: install it (on Debian: sudo apt-get install pasmo)");
    if (error != 0) throw AssemblyError("cannot run pasmo: " + std::string(strerror(error)));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw AssemblyError(TrimEnd(ReadFileBytes(folder / "pasmo.log")));
}

}  // namespace

std::string RewriteRepeatBlocks(const std::string& source) {
    std::string result;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        end = end == std::string::npos ? source.size() : end + 1;
        result += RewriteLine(source.substr(start, end - start));
        start = end;
    }
    return result;
}

Assembly Assemble(const std::filesystem::path& asmFile) {
    std::string source;
    try {
        source = ReadFileBytes(asmFile);
    } catch (const std::runtime_error& error) {
        throw AssemblyError(error.what());
    }
    TempFolder folder;
    // pasmo names its input in its messages: keep the user's name, never as an option.
    std::string asmName = asmFile.filename().string();
    if (asmName[0] == '-') asmName = "./" + asmName;
    std::filesystem::create_directory(folder.Path() / "source");
    WriteFileBytes(folder.Path() / "source" / asmName, RewriteRepeatBlocks(source));
    RunPasmo(folder.Path(), asmName);
    return {ReadFileBytes(folder.Path() / "program.bin"),
            ParseSymbols(ReadFileBytes(folder.Path() / "program.sym"))};
}

}  // namespace tape
