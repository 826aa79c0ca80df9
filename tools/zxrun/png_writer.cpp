/*
 * Renders the 256x192 display from memory into an RGB image framed on every side by kBorderPixels
 * of the border colour, then saves it with libpng's simplified write API. A failed write becomes a
 * runtime_error carrying libpng's message.
 */
#include "tools/zxrun/png_writer.h"

#include <png.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zxrun {

namespace {

constexpr int kDisplayWidth = 256;
constexpr int kDisplayHeight = 192;
constexpr int kImageWidth = kDisplayWidth + 2 * kBorderPixels;
constexpr int kImageHeight = kDisplayHeight + 2 * kBorderPixels;

struct Rgb {
    uint8_t red, green, blue;
};
static_assert(sizeof(Rgb) == 3, "PNG_FORMAT_RGB rows are packed");

// Colour numbers are green*4 + red*2 + blue; bright colours have the full intensity.
Rgb SpectrumColour(int colour, bool bright) {
    // Black is the same at both levels; the border is always drawn without bright.
    uint8_t level = bright ? 0xFF : 0xD7;
    return {static_cast<uint8_t>(colour & 2 ? level : 0), static_cast<uint8_t>(colour & 4 ? level : 0),
            static_cast<uint8_t>(colour & 1 ? level : 0)};
}

Rgb DisplayPixel(const Memory& memory, int x, int y) {
    // One attribute per 8x8 cell: ink in bits 0-2, paper in bits 3-5, bright in bit 6, and flash
    // ignored. With 0x38 an unset pixel is paper 7, white at 0xD7.
    uint8_t attribute = memory[kAttributesStart + (y / 8) * 32 + x / 8];
    // The leftmost pixel of a byte is bit 7.
    bool ink = memory[DisplayAddress(y, x / 8)] & (0x80 >> (x % 8));
    return SpectrumColour(ink ? attribute & 7 : attribute >> 3 & 7, attribute & 0x40);
}

}  // namespace

void WriteScreenPng(const std::filesystem::path& path, const Memory& memory, uint8_t border) {
    std::vector<Rgb> image(kImageWidth * kImageHeight, SpectrumColour(border, false));
    for (int y = 0; y < kDisplayHeight; ++y)
        for (int x = 0; x < kDisplayWidth; ++x)
            image[(y + kBorderPixels) * kImageWidth + x + kBorderPixels] = DisplayPixel(memory, x, y);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = kImageWidth;
    png.height = kImageHeight;
    png.format = PNG_FORMAT_RGB;
    // Each row is 3 bytes per pixel, which relies on Rgb having no padding.
    const int rowBytes = kImageWidth * sizeof(Rgb);
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.data(), rowBytes, nullptr)) {
        // The message is copied before png_image_free releases the image's state.
        std::string message = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot write " + path.string() + ": " + message);
    }
}

}  // namespace zxrun
