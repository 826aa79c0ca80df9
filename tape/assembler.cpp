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

// Runs an assembler with an argument vector, so that no file name reaches a shell. The
// source lies alone in the folder's "source" folder, so that its name never clashes with the
// assembler's files; its messages go to "assembler.log".
void RunAssembler(const std::filesystem::path& folder, std::vector<std::string> args,
                  const std::string& notFound) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, (folder / "source").c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "../assembler.log", O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == ENOENT) throw AssemblyError(notFound);
    if (error != 0) throw AssemblyError("cannot run " + args[0] + ": " + std::string(strerror(error)));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw AssemblyError(TrimEnd(ReadFileBytes(folder / "assembler.log")));
}

// The source is put alone into a private folder under its own file name, which the assembler
// shows in its messages (never as an option: "./" goes in front of a leading dash).
std::string PlaceSource(const std::filesystem::path& folder, const std::filesystem::path& asmFile,
                        const std::string& text) {
    std::string asmName = asmFile.filename().string();
    if (asmName[0] == '-') asmName = "./" + asmName;
    std::filesystem::create_directory(folder / "source");
    WriteFileBytes(folder / "source" / asmName, text);
    return asmName;
}

std::string ReadSource(const std::filesystem::path& asmFile) {
    try {
        return ReadFileBytes(asmFile);
    } catch (const std::runtime_error& error) {
        throw AssemblyError(error.what());
    }
}

// An assembler that ends without an error may still have written no code.
Assembly ReadAssembly(const std::filesystem::path& folder) {
    const std::filesystem::path code = folder / "program.bin";
    std::error_code missing;
    if (std::filesystem::file_size(code, missing) == 0 || missing)
        throw AssemblyError("the assembler wrote no code");
    return {ReadFileBytes(code), ParseSymbols(ReadFileBytes(folder / "program.sym"))};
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
    const std::string source = ReadSource(asmFile);
    TempFolder folder;
    const std::string asmName = PlaceSource(folder.Path(), asmFile, RewriteRepeatBlocks(source));
    RunAssembler(folder.Path(), {"pasmo", "--bin", asmName, "../program.bin", "../program.sym"},
                 "pasmo not found: install it (on Debian: sudo apt-get install pasmo)");
    return ReadAssembly(folder.Path());
}

Assembly AssembleWithSjasmplus(const std::filesystem::path& asmFile,
                               const std::filesystem::path& sjasmplus) {
    const std::string source = ReadSource(asmFile);
    TempFolder folder;
    const std::string asmName = PlaceSource(folder.Path(), asmFile, source);
    RunAssembler(folder.Path(),
                 {std::filesystem::absolute(sjasmplus).string(), "--nologo", "--msg=war",
                  "--syntax=F", "--raw=../program.bin", "--sym=../program.sym", asmName},
                 sjasmplus.string() + " not found");
    return ReadAssembly(folder.Path());
}

}  // namespace tape
