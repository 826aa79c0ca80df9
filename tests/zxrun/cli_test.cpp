// The zxrun command: its report, its exit status and its complaints.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and standard error
};

Outcome Zxrun(const std::string& arguments) {
    std::string command =
        std::string("cd '") + FIXTURES_DIR + "' && '" + ZXRUN_PATH + "' " + arguments + " 2>&1";
    Outcome outcome{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, n);
    outcome.status = WEXITSTATUS(pclose(pipe));
    return outcome;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(Cli, ShowsTheScreenTheStatusAndVariables) {
    Outcome run = Zxrun("screen.asm --word _V --byte _B");
    EXPECT_EQ(run.status, 0);
    std::string screenTop = "\u250C";
    for (int column = 0; column < 64; ++column) screenTop += "\u2500";
    screenTop += "\u2510\n\u2502AB" + std::string(62, ' ') + "\u2502\n";
    EXPECT_EQ(run.output.substr(0, screenTop.size()), screenTop);
    EXPECT_TRUE(EndsWith(run.output,
                         "\nreturned after 0 frames (1991 T-states), border 7\n_V = 1234\n_B = 200\n"))
        << run.output;
}

TEST(Cli, ExitStatusTellsHowTheRunEnded) {
    const std::pair<std::string, int> cases[] = {
        {"border.asm", 0}, {"--seconds 0.5 enter.asm", 1}, {"--keys '<ENTER>' enter.asm", 0},
        {"error.asm", 2}, {"missing.asm", 2}, {"--rom border.asm border.asm", 3},
        {"", 64}, {"--frobnicate border.asm", 64}, {"--seconds none border.asm", 64},
        {"--keys '[' border.asm", 64}, {"--word _NOWHERE border.asm", 64}, {"border.asm frames.asm", 64},
        {"--seconds", 64}, {"-h", 0},
    };
    for (const auto& [arguments, status] : cases)
        EXPECT_EQ(Zxrun(arguments).status, status) << arguments;
}

TEST(Cli, ReportsWhatWentWrong) {
    EXPECT_TRUE(EndsWith(Zxrun("--seconds 0.5 enter.asm").output,
                         "\nstill running after 0.5 s (25 frames), border 7\n"));
    EXPECT_EQ(Zxrun("error.asm").output,
              "zxrun: error.asm could not be assembled:\nERROR on line 4 of file error.asm\n"
              "ERROR: Symbol 'nowhere' is undefined\n");
    EXPECT_EQ(Zxrun("--word _NOWHERE border.asm").output, "zxrun: border.asm has no label _NOWHERE\n");
    EXPECT_EQ(Zxrun("--frobnicate border.asm").output,
              "zxrun: unknown option --frobnicate\nTry 'zxrun --help' for more information.\n");
    EXPECT_TRUE(EndsWith(Zxrun("--keys '<ENTER>AB' enter.asm").output,
                         "\n2 of 3 keys not typed: the program did not ask for them\n"));
}

}  // namespace
