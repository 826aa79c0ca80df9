// LINE and PLOT against a model of the bitmap: lines in all eight octants, along the axes,
// of one pixel and clipped at every edge, drawn on the emulated Spectrum under every build;
// the bitmap must hold exactly the model's pixels, and the attributes stay as CLRSCR left them.
#include "tests/support/program_build.h"
#include "tools/zxrun/program_run.h"
#include "tools/zxrun/rom_boot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace execution {
namespace {

using Bitmap = std::array<uint8_t, 6144>;

struct Line {
    uint16_t x1, y1, x2, y2;
};

void ModelPlot(Bitmap& bitmap, uint32_t x, uint32_t y) {
    if (x > 255 || y > 191) return;
    uint32_t offset = ((y & 0xC0) << 5) | ((y & 7) << 8) | ((y & 0x38) << 2) | (x >> 3);
    bitmap[offset] |= static_cast<uint8_t>(0x80 >> (x & 7));
}

// Along the longer axis (X when both are as long) from its smaller end; the error starts at
// half the longer distance, loses the shorter one each step, and below 0 gains the longer
// one while the line steps along the other axis.
void ModelLine(Bitmap& bitmap, Line line) {
    auto distance = [](int32_t a, int32_t b) { return a > b ? a - b : b - a; };
    int32_t dx = distance(line.x1, line.x2), dy = distance(line.y1, line.y2);
    bool alongX = dx >= dy;
    if (alongX ? line.x1 > line.x2 : line.y1 > line.y2) line = {line.x2, line.y2, line.x1, line.y1};
    int32_t a = alongX ? line.x1 : line.y1, b = alongX ? line.y1 : line.x1;
    int32_t end = alongX ? line.y2 : line.x2;
    int32_t length = alongX ? dx : dy, shorter = alongX ? dy : dx;
    int32_t step = end >= b ? 1 : -1;
    int32_t error = length / 2;
    for (int32_t i = 0; i <= length; ++i, ++a) {
        if (alongX) ModelPlot(bitmap, a, b);
        else ModelPlot(bitmap, b, a);
        error -= shorter;
        if (error < 0) {
            error += length;
            b += step;
        }
    }
}

const Line kLines[] = {
    // the eight octants from the middle
    {128, 96, 228, 136}, {128, 96, 168, 186}, {128, 96, 88, 190}, {128, 96, 28, 136},
    {128, 96, 28, 56}, {128, 96, 88, 2}, {128, 96, 168, 6}, {128, 96, 228, 56},
    // the edges, a diagonal, one pixel, the longest line
    {0, 0, 255, 0}, {255, 191, 255, 0}, {0, 191, 191, 0}, {10, 10, 10, 10}, {0, 191, 255, 0},
    // clipped: past each edge, from outside in, and wholly outside
    {200, 100, 400, 300}, {50, 180, 60, 250}, {300, 10, 100, 20}, {5, 65000, 5, 100},
    {65535, 65535, 20, 30}, {260, 0, 400, 100}, {0, 200, 255, 300},
};

std::string Program() {
    std::string source = "BEGIN\r\n  CLRSCR;\r\n";
    for (const Line& l : kLines)
        source += "  LINE(" + std::to_string(l.x1) + ", " + std::to_string(l.y1) + ", " +
                  std::to_string(l.x2) + ", " + std::to_string(l.y2) + ");\r\n";
    source += "  PLOT(256, 0); PLOT(0, 192); PLOT(65535, 65535); PLOT(3, 190)\r\nEND.\r\n";
    return source;
}

TEST(Pixels, LinesAndPointsMatchTheModel) {
    static const zxrun::MachineState booted = zxrun::BootRom(zxrun::kDefaultRomPath);
    Bitmap model{};
    for (const Line& line : kLines) ModelLine(model, line);
    ModelPlot(model, 3, 190);
    for (const velmar_test::BuildVariant& variant : velmar_test::BuildVariants()) {
        velmar_test::BuiltProgram built = velmar_test::BuildProgram(Program(), variant, LIBRARY_PATH);
        zxrun::RunResult run = zxrun::RunProgram(booted, built.assembly.code, {});
        ASSERT_TRUE(run.returned) << variant.name;
        int wrong = 0;
        for (size_t i = 0; i < model.size(); ++i)
            if (run.memory[16384 + i] != model[i] && ++wrong <= 5)
                ADD_FAILURE() << variant.name << ": bitmap byte " << 16384 + i << " is "
                              << int(run.memory[16384 + i]) << ", the model's " << int(model[i]);
        for (int cell = 0; cell < 768; ++cell)
            if (run.memory[22528 + cell] != 56) {
                ADD_FAILURE() << variant.name << ": attribute " << cell << " changed";
                break;
            }
    }
}

}  // namespace
}  // namespace execution
