/*
 * Starts a program with posix_spawn and waits for it. Its standard output and error each go to a
 * temporary capture file, to /dev/full, or nowhere. It returns the exit code and the captured
 * texts. CaptureFile owns one temporary path and removes it on destruction. Direct turns a Stream
 * choice into a spawn file action. RunUnprivileged, when the caller is root, runs the program
 * through setpriv with uid and gid 65534 and no supplementary groups.
 */
#include "tests/support/run_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "tests/support/file_bytes.h"

extern char** environ;

namespace velmar_test {
namespace {

// A file under the temporary folder that collects one output stream of the child.
class CaptureFile {
public:
    CaptureFile() : path_("/tmp/velmar-capture-XXXXXX") {
        // mkstemp fills in the X's of path_ in place and creates the file. The descriptor is
        // closed at once because the child reopens the path by name.
        int fd = mkstemp(path_.data());
        if (fd < 0) throw std::runtime_error("cannot create a capture file");
        close(fd);
    }
    ~CaptureFile() { unlink(path_.c_str()); }
    CaptureFile(const CaptureFile&) = delete;
    CaptureFile& operator=(const CaptureFile&) = delete;

    const char* Path() const { return path_.c_str(); }
    std::string Contents() const { return ReadBytes(path_); }

private:
    std::string path_;
};

void Direct(posix_spawn_file_actions_t& actions, int descriptor, Stream to, const CaptureFile& capture) {
    // A closed stream leaves the child without that descriptor, and every write to /dev/full fails
    // with a no-space error. No O_CREAT is needed since mkstemp already created the capture file.
    if (to == Stream::kClosed) posix_spawn_file_actions_addclose(&actions, descriptor);
    else posix_spawn_file_actions_addopen(&actions, descriptor,
                                          to == Stream::kFull ? "/dev/full" : capture.Path(),
                                          O_WRONLY | O_TRUNC, 0);
}

}  // namespace

void PrintTo(const ProcessResult& result, std::ostream* out) {
    *out << "exit code " << result.exitCode << ", standard output \"" << result.out
         << "\", standard error \"" << result.err << "\"";
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         Stream outTo, Stream errTo) {
    CaptureFile out, err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    Direct(actions, 1, outTo, out);
    Direct(actions, 2, errTo, err);

    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, which must stay alive until posix_spawn returns.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid;
    int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The actions are destroyed whether or not the spawn succeeded.
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno, and nonzero means the start
    // failed.
    if (failed) throw std::runtime_error("cannot start " + program);
    int status = 0;
    waitpid(pid, &status, 0);

    ProcessResult result;
    // A child ended by a signal reports exit code -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A stream sent elsewhere reads back as its empty capture file.
    result.out = out.Contents();
    result.err = err.Contents();
    return result;
}

ProcessResult RunUnprivileged(const std::string& program, const std::vector<std::string>& arguments) {
    // A caller that is not root runs the program directly.
    if (geteuid() != 0) return RunProcess(program, arguments);
    std::vector<std::string> asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups", program};
    asNobody.insert(asNobody.end(), arguments.begin(), arguments.end());
    return RunProcess("/usr/bin/setpriv", asNobody);
}

}  // namespace velmar_test
