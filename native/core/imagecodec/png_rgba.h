#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace qm::imagecodec {

// A decoded picture: 8-bit RGBA, rows top to bottom, no padding between rows.
struct RgbaImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes
};

// The most a PNG may take to decode, the picture itself included (512 MiB).
inline constexpr size_t kPngMemoryLimit = size_t{512} * 1024 * 1024;

// Decodes PNG bytes (no other format) into RGBA, whatever the colour type,
// bit depth, interlacing or transparency key. Decoding never allocates more
// than `memory_limit` bytes; there is no limit on the sides as such. The error
// is the decoder's description of the fault ("Not a PNG file", "Image width is
// zero in IHDR", ...).
Result<RgbaImage> decode_png_rgba(std::string_view bytes, size_t memory_limit = kPngMemoryLimit);

}  // namespace qm::imagecodec
