#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "base/result.h"
#include "imagecodec/png_rgba.h"

namespace qm::imagecodec {

// A lossy WebP of the visible part of a picture and where that part lay in
// the source, in source pixels.
struct EncodedWebp {
    std::string data;  // the WebP file in padded standard Base64
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t x = 0;
    uint32_t y = 0;
};

// {data, width, height, x, y}, in that order.
nlohmann::ordered_json to_json(const EncodedWebp& e);

// The bounding box of the pixels whose alpha is not 0.
struct CropBox {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The box of visible pixels, found in one pass; nullopt when every pixel is
// fully transparent.
std::optional<CropBox> visible_box(const RgbaImage& image);

inline constexpr float kDefaultWebpQuality = 80.0f;

inline constexpr const char* kEmptyPictureText = "the picture is empty";

// The error for a visible part that WebP cannot hold (over 16383 pixels on
// a side).
std::string too_large_for_webp_text(uint32_t width, uint32_t height);

// Turns a PNG in Base64 (a whole data URL is accepted: everything up to the
// first comma is dropped, white space around the text ignored) into a lossy
// WebP of its visible part, at `quality` (80 when absent, clamped to 0..100).
// Errors: "not base64: …", "not a PNG: …", "the picture is empty", or the
// encoder's refusal.
Result<EncodedWebp> encode_webp(std::string_view png_base64, std::optional<float> quality);

}  // namespace qm::imagecodec
