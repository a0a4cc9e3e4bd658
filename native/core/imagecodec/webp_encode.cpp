/*
 * Turns a Base64 PNG into a Base64 lossy WebP cropped to its visible pixels. encode_webp runs the
 * chain: strip the data URL prefix and white space, decode the Base64, decode the PNG, find the
 * visible box, encode that box. Each step returns early on failure, so a later step can rely on
 * what the earlier ones established.
 */
#include "imagecodec/webp_encode.h"

#include <cmath>

#include <webp/encode.h>
#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "imagecodec/strict_base64.h"

namespace qm::imagecodec {

namespace {

// Decodes one UTF-8 sequence starting at s[i]; {code point, length}, or
// {-1, 1} for a stray byte.
std::pair<long, size_t> utf8_at(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return {-1, 1};
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. E3 80 80 gives 3, then 0xC0, then 0x3000, the ideographic space.
    long cp = len == 1 ? c : c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return {-1, 1};
        cp = (cp << 6) | (cc & 0x3F);
    }
    return {cp, len};
}

// Unicode White_Space.
bool is_unicode_space(long cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Returns a view into s, without copying. A malformed byte decodes to -1, which is no space, so
// trimming stops there and leaves it for the Base64 check to report.
std::string_view trim_unicode_space(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        auto [cp, len] = utf8_at(s, begin);
        if (!is_unicode_space(cp)) break;
        begin += len;
    }
    size_t end = s.size();
    while (end > begin) {
        // Step back to the start of the last sequence.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        auto [cp, len] = utf8_at(s, start);
        // The sequence must end exactly at `end`; otherwise the tail is a stray or cut-off byte
        // and stays.
        if (start + len != end || !is_unicode_space(cp)) break;
        end = start;
    }
    return s.substr(begin, end - begin);
}

float clamp_quality(std::optional<float> quality) {
    // NaN needs its own test: it compares false with both bounds and would pass through to the
    // encoder.
    if (!quality || std::isnan(*quality)) return kDefaultWebpQuality;
    if (*quality < 0.0f) return 0.0f;
    if (*quality > 100.0f) return 100.0f;
    return *quality;
}

std::string encoder_error_text(WebPEncodingError code) {
    switch (code) {
    case VP8_ENC_ERROR_OUT_OF_MEMORY:
    case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY: return "the WebP encoder ran out of memory";
    case VP8_ENC_ERROR_BAD_DIMENSION: return "the WebP encoder refused the picture's size";
    case VP8_ENC_ERROR_PARTITION0_OVERFLOW:
    case VP8_ENC_ERROR_PARTITION_OVERFLOW: return "the WebP encoder overflowed a partition";
    case VP8_ENC_ERROR_FILE_TOO_BIG: return "the WebP file would be larger than 4 GiB";
    default: return "the WebP encoder failed (error " + std::to_string(static_cast<int>(code)) + ")";
    }
}

// Returns the raw WebP file. The box must be non-empty, lie inside the image and fit WebP's side
// limit, because the pointer and the int casts below are not checked here.
Result<std::string> encode_lossy(const RgbaImage& image, const CropBox& box, float quality) {
    WebPConfig config;
    WebPPicture picture;
    // The same set-up as libwebp's one-call RGBA encoder, kept in the
    // advanced API only to learn why an encode failed.
    if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality) || !WebPPictureInit(&picture))
        return make_error("the WebP encoder could not start (library version mismatch)");
    picture.use_argb = 0;
    picture.width = static_cast<int>(box.width);
    picture.height = static_cast<int>(box.height);

    // The writer's buffer is separate from the picture, so WebPPictureFree does not release it;
    // both exits below clear it themselves.
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;

    // The crop is read in place: the importer copies the rectangle straight
    // out of the decoded picture through its row stride.
    const size_t stride = size_t{image.width} * 4;
    // For an image 100 pixels wide and a box at x 10, y 2 the offset is 2 * 400 + 40 = 840 bytes.
    const uint8_t* origin = image.pixels.data() + size_t{box.y} * stride + size_t{box.x} * 4;
    bool ok = WebPPictureImportRGBA(&picture, origin, static_cast<int>(stride)) && WebPEncode(&config, &picture);
    WebPEncodingError code = picture.error_code;
    WebPPictureFree(&picture);
    if (!ok) {
        WebPMemoryWriterClear(&writer);
        // A failure that left no code is reported as lack of memory, rather than as "error 0".
        return make_error(encoder_error_text(code == VP8_ENC_OK ? VP8_ENC_ERROR_OUT_OF_MEMORY : code));
    }
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    return bytes;
}

}  // namespace

nlohmann::ordered_json to_json(const EncodedWebp& e) {
    // ordered_json keeps insertion order, so these assignments fix the order of the keys.
    nlohmann::ordered_json j;
    j["data"] = e.data;
    j["width"] = e.width;
    j["height"] = e.height;
    j["x"] = e.x;
    j["y"] = e.y;
    return j;
}

// Scans each row inward from both ends and widens the box as needed. A picture without pixels also
// yields nullopt.
std::optional<CropBox> visible_box(const RgbaImage& image) {
    uint32_t min_x = image.width, max_x = 0, min_y = image.height, max_y = 0;
    bool any = false;
    const size_t stride = size_t{image.width} * 4;
    for (uint32_t y = 0; y < image.height; ++y) {
        const uint8_t* alpha = image.pixels.data() + size_t{y} * stride + 3;
        uint32_t first = 0;
        while (first < image.width && alpha[size_t{first} * 4] == 0) ++first;
        if (first == image.width) continue;
        // The scan from the right needs no bound, as it stops at `first` at the latest.
        uint32_t last = image.width - 1;
        while (alpha[size_t{last} * 4] == 0) --last;
        if (!any) min_y = y;
        any = true;
        max_y = y;
        if (first < min_x) min_x = first;
        if (last > max_x) max_x = last;
    }
    if (!any) return std::nullopt;
    // The maxima are inclusive, hence the + 1: columns 3 to 7 make a width of 5.
    return CropBox{min_x, min_y, max_x - min_x + 1, max_y - min_y + 1};
}

std::string too_large_for_webp_text(uint32_t width, uint32_t height) {
    return "the picture is too large for WebP: its visible part is " + std::to_string(width) + " x " +
           std::to_string(height) + " pixels, and WebP allows at most " + std::to_string(WEBP_MAX_DIMENSION) +
           " on a side";
}

Result<EncodedWebp> encode_webp(std::string_view png_base64, std::optional<float> quality) {
    std::string_view text = png_base64;
    // A comma is no Base64 symbol, so plain Base64 is never cut here; a second comma remains and
    // is rejected by the decoder.
    if (auto comma = text.find(','); comma != std::string_view::npos) text.remove_prefix(comma + 1);
    text = trim_unicode_space(text);

    auto bytes = decode_base64_strict(text);
    if (!bytes) return make_error("not base64: " + bytes.error());

    auto image = decode_png_rgba(*bytes);
    if (!image) return make_error("not a PNG: " + image.error());

    auto box = visible_box(*image);
    if (!box) return make_error(kEmptyPictureText);
    // Checked on the crop, not the source, so a larger picture passes when its visible part fits.
    if (box->width > WEBP_MAX_DIMENSION || box->height > WEBP_MAX_DIMENSION)
        return make_error(too_large_for_webp_text(box->width, box->height));

    auto webp = encode_lossy(*image, *box, clamp_quality(quality));
    if (!webp) return webp.take_error();

    EncodedWebp out;
    out.data = base64_encode(*webp);
    out.width = box->width;
    out.height = box->height;
    out.x = box->x;
    out.y = box->y;
    return out;
}

}  // namespace qm::imagecodec
