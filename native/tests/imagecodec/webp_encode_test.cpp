/*
 * Follows a picture from base64 text to a cropped WebP: strict base64 decoding, PNG decoding to
 * 8-bit RGBA, cutting down to the visible pixels, and encoding. Test pictures are built in memory
 * and stored by libpng in a chosen format, and results are read back with libwebp, so both ends
 * are compared with the source pixels. Headers that libpng would not write are put together from
 * raw chunks. The last test sends the same work through the command table.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <zlib.h>

#include "base/base64.h"
#include "imagecodec/imagecodec_commands.h"
#include "imagecodec/png_rgba.h"
#include "imagecodec/strict_base64.h"
#include "imagecodec/webp_encode.h"
#include "support/call.h"

using qm::imagecodec::decode_base64_strict;
using qm::imagecodec::decode_png_rgba;
using qm::imagecodec::encode_webp;
using qm::imagecodec::EncodedWebp;
using qm::imagecodec::RgbaImage;

namespace {

// ---- Fixtures: pictures built in code and written as PNG with libpng ----

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
    // The order has no meaning of its own; std::map needs one to use colours as keys when a
    // palette is collected.
    bool operator<(const Rgba& o) const { return std::tie(r, g, b, a) < std::tie(o.r, o.g, o.b, o.a); }
};

// Pixels are stored row by row from the top. The default fill has alpha 0, so a picture nobody
// paints on is fully transparent.
struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<Rgba> pixels;

    // size_t{w} widens the product before it is computed, so it cannot wrap at 32 bits.
    Picture(uint32_t w, uint32_t h, Rgba fill = {0, 0, 0, 0}) : width(w), height(h), pixels(size_t{w} * h, fill) {}
    Rgba& at(uint32_t x, uint32_t y) { return pixels[size_t{y} * width + x]; }
};

// How the picture is stored in the PNG. Each format can only hold some
// pictures (grey formats need r == g == b, palettes few colours, ...); the
// builders below respect that.
enum class Format { Rgba8, Rgb8, Grey8, GreyAlpha8, Grey2, Palette8, Palette4, Rgba16, Rgb16Key, Grey16 };

// Collects what the libpng callbacks produce. The same object serves as libpng's io pointer and as
// its error pointer.
struct PngWrite {
    std::string out;
    std::string error;
};

void append_bytes(png_structp png, png_bytep data, size_t n) {
    static_cast<PngWrite*>(png_get_io_ptr(png))->out.append(reinterpret_cast<const char*>(data), n);
}
// Nothing needs flushing in memory, but a function has to be given: with null, libpng falls back
// to its stdio flush, which takes the io pointer for a FILE.
void flush_nothing(png_structp) {}
// An error callback must not return to libpng. The message is copied first, then the jump lands at
// the setjmp in write_png_rows, which returns false.
void write_failed(png_structp png, png_const_charp msg) {
    static_cast<PngWrite*>(png_get_error_ptr(png))->error = msg;
    png_longjmp(png, 1);
}

// palette_alpha runs parallel to palette, one alpha for each colour. key is used by RGB pictures
// without an alpha channel: pixels of exactly that colour count as transparent.
struct PngLayout {
    int color_type;
    int bit_depth;
    int interlace;
    std::vector<png_color> palette;
    std::vector<png_byte> palette_alpha;
    bool has_key = false;
    png_color_16 key{};
};

bool write_png_rows(png_structp png, png_infop info, const Picture& p, const PngLayout& l, png_bytepp rows) {
    // Errors in the calls below come back here. The setjmp sits in a function without local
    // objects that need destroying, because a longjmp would skip their destructors; the rows and
    // strings live in the caller.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, png_get_io_ptr(png), append_bytes, flush_nothing);
    png_set_IHDR(png, info, p.width, p.height, l.bit_depth, l.color_type, l.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!l.palette.empty()) png_set_PLTE(png, info, l.palette.data(), static_cast<int>(l.palette.size()));
    if (!l.palette_alpha.empty())
        png_set_tRNS(png, info, l.palette_alpha.data(), static_cast<int>(l.palette_alpha.size()), nullptr);
    if (l.has_key) png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16p>(&l.key));
    // Writes the header chunks from what has been set so far, so the palette and the transparency
    // must be set before it.
    png_write_info(png, info);
    if (l.interlace == PNG_INTERLACE_ADAM7) png_set_interlace_handling(png);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Works in three steps: the first switch picks the colour type and depth and collects a palette or
// key colour, the loop packs the pixels into rows of raw samples, and libpng then writes those
// rows. The picture must fit the format, since nothing here converts colours to the nearest one
// available.
std::string to_png(const Picture& p, Format f, bool interlaced = false) {
    PngLayout l{};
    l.interlace = interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE;
    std::map<Rgba, uint8_t> index;
    switch (f) {
    case Format::Rgba8: l = {PNG_COLOR_TYPE_RGBA, 8, l.interlace, {}, {}}; break;
    case Format::Rgb8: l = {PNG_COLOR_TYPE_RGB, 8, l.interlace, {}, {}}; break;
    case Format::Grey8: l = {PNG_COLOR_TYPE_GRAY, 8, l.interlace, {}, {}}; break;
    case Format::GreyAlpha8: l = {PNG_COLOR_TYPE_GRAY_ALPHA, 8, l.interlace, {}, {}}; break;
    case Format::Grey2: l = {PNG_COLOR_TYPE_GRAY, 2, l.interlace, {}, {}}; break;
    case Format::Palette8:
    case Format::Palette4:
        l = {PNG_COLOR_TYPE_PALETTE, f == Format::Palette8 ? 8 : 4, l.interlace, {}, {}};
        // A new colour gets the current size of the index as its number and is appended to the
        // palette, so number and palette position agree. A repeated colour changes neither. The
        // numbers are 8 bits wide, so a picture may have at most 256 colours, or 16 for Palette4.
        for (const Rgba& c : p.pixels)
            if (index.emplace(c, static_cast<uint8_t>(index.size())).second) {
                l.palette.push_back({c.r, c.g, c.b});
                l.palette_alpha.push_back(c.a);
            }
        break;
    case Format::Rgba16: l = {PNG_COLOR_TYPE_RGBA, 16, l.interlace, {}, {}}; break;
    case Format::Rgb16Key:
        l = {PNG_COLOR_TYPE_RGB, 16, l.interlace, {}, {}};
        // One key colour serves the whole picture, so its transparent pixels must share one colour
        // and no opaque pixel may have it. Multiplying by 257 repeats the byte as put16 does: 2
        // becomes 514, which is 0x0202.
        for (const Rgba& c : p.pixels)
            if (c.a == 0) {
                l.has_key = true;
                l.key.red = static_cast<png_uint_16>(c.r * 257);
                l.key.green = static_cast<png_uint_16>(c.g * 257);
                l.key.blue = static_cast<png_uint_16>(c.b * 257);
            }
        break;
    case Format::Grey16: l = {PNG_COLOR_TYPE_GRAY, 16, l.interlace, {}, {}}; break;
    }

    // Raw samples, row by row, in the layout's format.
    std::vector<std::vector<png_byte>> raw(p.height);
    for (uint32_t y = 0; y < p.height; ++y) {
        auto& row = raw[y];
        auto put16 = [&row](uint8_t v) {
            row.push_back(v);  // v * 257: both bytes equal, so scaling back gives v exactly
            row.push_back(v);
        };
        for (uint32_t x = 0; x < p.width; ++x) {
            const Rgba& c = p.pixels[size_t{y} * p.width + x];
            switch (f) {
            case Format::Rgba8: row.insert(row.end(), {c.r, c.g, c.b, c.a}); break;
            case Format::Rgb8: row.insert(row.end(), {c.r, c.g, c.b}); break;
            case Format::Grey8: row.push_back(c.r); break;
            case Format::GreyAlpha8: row.insert(row.end(), {c.r, c.a}); break;
            case Format::Grey2:
                // Four pixels share a byte, the first in the highest bits, so a new byte starts at
                // each fourth x. Dividing by 85 turns 0, 85, 170, 255 into 0 to 3: grey 170 at x =
                // 1 gives 2 << 4, or 0x20.
                if (x % 4 == 0) row.push_back(0);
                row.back() = static_cast<png_byte>(row.back() | ((c.r / 85) << (6 - 2 * (x % 4))));
                break;
            case Format::Palette8: row.push_back(index.at(c)); break;
            case Format::Palette4:
                // Two pixels share a byte: an even x starts a new one and fills its upper half, an
                // odd x the lower half.
                if (x % 2 == 0) row.push_back(0);
                row.back() = static_cast<png_byte>(row.back() | (index.at(c) << (x % 2 == 0 ? 4 : 0)));
                break;
            case Format::Rgba16: put16(c.r), put16(c.g), put16(c.b), put16(c.a); break;
            case Format::Rgb16Key: put16(c.r), put16(c.g), put16(c.b); break;
            case Format::Grey16: put16(c.r); break;
            }
        }
    }
    // The pointers are collected only now, because a row's buffer can move as long as samples are
    // being added to it.
    std::vector<png_bytep> rows;
    for (auto& r : raw) rows.push_back(r.data());

    PngWrite w;
    // Here `w` becomes the error pointer; png_set_write_fn below makes it the io pointer as well.
    // Both callbacks depend on finding it there.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, write_failed, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &w, append_bytes, flush_nothing);
    bool ok = write_png_rows(png, info, p, l, rows.data());
    // Freed before the check below, so that a failed write does not leak the structures when it
    // throws.
    png_destroy_write_struct(&png, &info);
    if (!ok) throw std::runtime_error("test PNG not written: " + w.error);
    return w.out;
}

// A PNG put together chunk by chunk, for headers libpng would refuse to write.
std::string chunk(const char* type, const std::string& data) {
    std::string out;
    auto be32 = [&out](uint32_t v) {
        for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xFF));
    };
    // The length counts the data alone, while the checksum covers type and data but not the
    // length. An empty IEND is thus 12 bytes: length 0, four letters and the checksum.
    be32(static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    return out;
}

std::string hand_made_png(uint32_t width, uint32_t height) {
    std::string ihdr;
    // The sizes go into the header unchecked, in big-endian order, which is how the failure tests
    // get a width of 0 or a picture of 20000 x 20000.
    for (uint32_t v : {width, height})
        for (int s = 24; s >= 0; s -= 8) ihdr.push_back(static_cast<char>((v >> s) & 0xFF));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    // One stored deflate block of a single zero byte: far too little data,
    // which matters only if the decoder gets that far.
    std::string idat("\x78\x01\x01\x01\x00\xfe\xff\x00\x00\x01\x00\x01", 12);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", "");
}

std::string b64(const std::string& bytes) { return qm::base64_encode(bytes); }

// Colours wrap modulo 256: x = 14 gives 266, stored as 10. Alpha falls by 7 per step and must not
// reach 0 where it is kept: at 19 x 17, the largest such use, the last pixel has 255 - 34 * 7 =
// 17.
Picture gradient(uint32_t w, uint32_t h) {
    Picture p(w, h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            p.at(x, y) = {static_cast<uint8_t>(x * 19), static_cast<uint8_t>(y * 31), static_cast<uint8_t>(x * y),
                          static_cast<uint8_t>(255 - (x + y) * 7)};
    return p;
}

Picture opaque(Picture p) {
    for (auto& c : p.pixels) c.a = 255;
    return p;
}

// Averages red and green and rounds down to one of `levels` evenly spaced greys. With 4 levels the
// step is 85, so an average of 100 becomes 85 and each value fits in two bits; with 256 the step
// is 1 and nothing is rounded. `levels` must be at least 2, or the step divides by zero.
Picture grey(Picture p, bool keep_alpha, int levels = 256) {
    const int step = 255 / (levels - 1);
    for (auto& c : p.pixels) {
        uint8_t v = static_cast<uint8_t>(((c.r + c.g) / 2) / step * step);
        c = {v, v, v, keep_alpha ? c.a : uint8_t{255}};
    }
    return p;
}

// Few colours, one fully transparent and one half transparent, in bands.
Picture banded(uint32_t w, uint32_t h, int colours) {
    // Only the first `colours` entries are used, so the argument may be 1 to 8. With 5 colours,
    // the pixel at x = 4, y = 1 takes entry (2 + 1) % 5 = 3.
    const Rgba ink[] = {{0, 0, 0, 0},       {200, 30, 40, 255}, {20, 180, 60, 128}, {10, 20, 220, 255},
                        {250, 250, 0, 255}, {0, 250, 250, 255}, {90, 90, 90, 255},  {255, 255, 255, 255}};
    Picture p(w, h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) p.at(x, y) = ink[(x / 2 + y) % colours];
    return p;
}

// Opaque picture with a fully transparent frame of `margin` pixels whose
// colour is the key colour (what a colour-key PNG gives back).
Picture framed(uint32_t w, uint32_t h, uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
    // The margins must not exceed the picture, because w - right is unsigned and would wrap. No
    // opaque pixel may have the key colour, or a colour-key PNG would lose it: green is 2 only
    // where y * 31 leaves 2 modulo 256, first at y = 190, far below the bottom of the pictures
    // used here.
    Picture p = opaque(gradient(w, h));
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            if (x < left || y < top || x >= w - right || y >= h - bottom) p.at(x, y) = {1, 2, 3, 0};
    return p;
}

std::vector<Rgba> as_pixels(const RgbaImage& img) {
    std::vector<Rgba> out;
    // Takes four bytes at a time; bytes that do not fill a whole pixel are left out.
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        out.push_back({img.pixels[i], img.pixels[i + 1], img.pixels[i + 2], img.pixels[i + 3]});
    return out;
}

// ---- PNG decoding ----

struct DecodeCase {
    const char* name;
    Picture picture;
    Format format;
    bool interlaced;
};

TEST(PngDecode, EveryColourTypeAndDepthBecomesTheSameRgba) {
    // Each picture is one its format can hold exactly, so the decoded pixels must match without
    // tolerance. The odd widths leave the last byte of a packed row partly filled: 13 pixels of 2
    // bits need 4 bytes, and 11 pixels of 4 bits need 6.
    std::vector<DecodeCase> cases = {
        {"rgba 8-bit", gradient(13, 7), Format::Rgba8, false},
        {"rgb 8-bit", opaque(gradient(13, 7)), Format::Rgb8, false},
        {"grey 8-bit", grey(gradient(13, 7), false), Format::Grey8, false},
        {"grey with alpha", grey(gradient(13, 7), true), Format::GreyAlpha8, false},
        {"grey 2-bit", grey(gradient(13, 7), false, 4), Format::Grey2, false},
        {"palette 8-bit with transparency", banded(11, 6, 8), Format::Palette8, false},
        {"palette 4-bit", banded(11, 6, 5), Format::Palette4, false},
        {"rgba 16-bit", gradient(9, 5), Format::Rgba16, false},
        {"rgb 16-bit with a colour key", framed(9, 8, 2, 1, 3, 2), Format::Rgb16Key, false},
        {"grey 16-bit", grey(gradient(9, 5), false), Format::Grey16, false},
        {"interlaced rgba", gradient(19, 17), Format::Rgba8, true},
        {"interlaced palette", banded(19, 17, 8), Format::Palette8, true},
        {"one pixel", gradient(1, 1), Format::Rgba8, false},
    };
    for (const auto& c : cases) {
        auto img = decode_png_rgba(to_png(c.picture, c.format, c.interlaced));
        ASSERT_TRUE(img.ok()) << c.name << ": " << img.error();
        EXPECT_EQ(img->width, c.picture.width) << c.name;
        EXPECT_EQ(img->height, c.picture.height) << c.name;
        // Compares all four channels, including the colour stored under transparent pixels.
        EXPECT_TRUE(as_pixels(*img) == c.picture.pixels) << c.name;
    }
}

TEST(PngDecode, StaysWithinItsMemoryLimit) {
    // libpng's own buffers count as well as the picture: a limit just below
    // what the picture alone needs must refuse it without touching the rest.
    std::string png = to_png(opaque(gradient(300, 200)), Format::Rgb8, true);
    struct LimitCase {
        size_t limit;
        bool fits;
    };
    // The picture alone takes 300 * 200 * 4 = 240000 bytes, and the first limit is one byte less.
    // The last, 8 MiB, leaves room for the decoder's own buffers as well.
    for (auto c : std::vector<LimitCase>{{300 * 200 * 4 - 1, false}, {4096, false}, {64, false}, {8u << 20, true}}) {
        auto img = decode_png_rgba(png, c.limit);
        EXPECT_EQ(img.ok(), c.fits) << c.limit;
        if (!c.fits) {
            // The same message is expected at each failing limit, no matter which allocation ran
            // into it, so the error may not depend on how far decoding got.
            EXPECT_EQ(img.error(), "the picture needs more than " + std::to_string(c.limit) + " bytes to decode");
        }
    }
}

// ---- encode_webp ----

struct WebpCheck {
    int width = 0;
    int height = 0;
    bool lossy = false;
    std::vector<uint8_t> rgba;
};

// Decodes with libwebp itself and returns an empty result on any failure. Its width of 0 then
// fails the size checks in the tests.
WebpCheck read_webp(const std::string& b64_data) {
    auto bytes = qm::base64_decode(b64_data);
    if (!bytes) return {};
    const auto* p = reinterpret_cast<const uint8_t*>(bytes->data());
    WebpCheck out;
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(p, bytes->size(), &features) != VP8_STATUS_OK) return {};
    // In libwebp's features, format 1 means lossy and 2 lossless.
    out.lossy = features.format == 1;
    uint8_t* rgba = WebPDecodeRGBA(p, bytes->size(), &out.width, &out.height);
    if (!rgba) return {};
    // The pixels are copied because the buffer belongs to libwebp and is released on the next
    // line.
    out.rgba.assign(rgba, rgba + size_t(out.width) * out.height * 4);
    WebPFree(rgba);
    return out;
}

struct CropCase {
    const char* name;
    Picture picture;
    Format format;
    uint32_t x, y, width, height;
};

Picture one_visible(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint8_t alpha) {
    Picture p(w, h);
    p.at(x, y) = {200, 100, 50, alpha};
    return p;
}

// The box runs from (3, 2) to (w - 2, h - 5) with both ends included. For 64 x 48 that is 62 - 3 +
// 1 = 60 by 43 - 2 + 1 = 42.
Picture two_corners(uint32_t w, uint32_t h) {
    Picture p(w, h);
    p.at(3, 2) = {255, 0, 0, 255};
    p.at(w - 2, h - 5) = {0, 0, 255, 255};
    return p;
}

TEST(EncodeWebp, KeepsExactlyTheBoxOfVisiblePixels) {
    // The last four numbers of a row are the expected box. For a framed picture it is the size
    // less the margins: 30 - 4 - 5 = 21 wide and 20 - 3 - 6 = 11 high.
    std::vector<CropCase> cases = {
        {"opaque picture comes back whole", opaque(gradient(40, 30)), Format::Rgb8, 0, 0, 40, 30},
        {"one visible pixel", one_visible(100, 100, 5, 7, 255), Format::Rgba8, 5, 7, 1, 1},
        {"alpha 1 counts as visible", one_visible(20, 20, 19, 0, 1), Format::Rgba8, 19, 0, 1, 1},
        {"box spans two far corners", two_corners(64, 48), Format::Rgba8, 3, 2, 60, 42},
        {"palette with a transparent margin", framed(30, 20, 4, 3, 5, 6), Format::Palette8, 4, 3, 21, 11},
        {"16-bit with a colour-key margin", framed(30, 20, 1, 0, 0, 2), Format::Rgb16Key, 1, 0, 29, 18},
        {"16-bit with alpha", one_visible(16, 9, 15, 8, 90), Format::Rgba16, 15, 8, 1, 1},
        {"interlaced", two_corners(33, 31), Format::Rgba8, 3, 2, 29, 25},
    };
    for (const auto& c : cases) {
        // The row's name decides whether its PNG is interlaced, so renaming the "interlaced" row
        // would turn that off without failing the test.
        auto r = encode_webp(b64(to_png(c.picture, c.format, std::string(c.name) == "interlaced")), std::nullopt);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.error();
        EXPECT_EQ(std::tie(r->x, r->y, r->width, r->height), std::tie(c.x, c.y, c.width, c.height)) << c.name;

        WebpCheck webp = read_webp(r->data);
        EXPECT_TRUE(webp.lossy) << c.name;
        // The sizes are asserted, not just expected, because the loop below indexes the decoded
        // bytes by the expected width and height.
        ASSERT_EQ(webp.width, int(c.width)) << c.name;
        ASSERT_EQ(webp.height, int(c.height)) << c.name;
        // Alpha is kept losslessly: transparent pixels inside the box stay
        // transparent and visible ones keep their alpha.
        for (uint32_t y = 0; y < c.height; ++y)
            for (uint32_t x = 0; x < c.width; ++x) {
                // Picture::at is not const, hence the cast. The vector itself is not const, so the
                // row may be accessed this way, and it is only read.
                Picture& src = const_cast<Picture&>(c.picture);
                ASSERT_EQ(webp.rgba[(size_t{y} * c.width + x) * 4 + 3], src.at(c.x + x, c.y + y).a)
                    << c.name << " at " << x << "," << y;
            }
    }
}

TEST(EncodeWebp, AcceptsADataUrlAndWhiteSpaceAroundTheText) {
    std::string bare = b64(to_png(framed(12, 10, 2, 2, 2, 2), Format::Rgba8));
    // The quality is fixed for all calls, so only the form of the text differs and the encoded
    // data must be identical.
    auto reference = encode_webp(bare, 75.0f);
    ASSERT_TRUE(reference.ok()) << reference.error();
    for (const std::string& text : {
             "data:image/png;base64," + bare,
             " \n\t" + bare + "\r\n ",
             "\xC2\xA0" + bare + "\xE3\x80\x80",  // no-break space, ideographic space
             "data:image/png;base64,\n" + bare + "\n",
         }) {
        auto r = encode_webp(text, 75.0f);
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r->data, reference->data);
        EXPECT_EQ(std::tie(r->x, r->y, r->width, r->height),
                  std::tie(reference->x, reference->y, reference->width, reference->height));
    }
}

TEST(EncodeWebp, QualityDefaultsToEightyAndIsClamped) {
    std::string png = b64(to_png(opaque(gradient(48, 32)), Format::Rgb8));
    // A failed call returns its error text as the data, so it shows up in the comparison. If all
    // calls failed alike the equalities would hold, but the final check that 0 and 100 differ
    // would not.
    auto data_at = [&png](std::optional<float> q) {
        auto r = encode_webp(png, q);
        return r ? r->data : "error: " + r.error();
    };
    struct QualityCase {
        std::optional<float> given;
        float same_as;
    };
    for (auto c : std::vector<QualityCase>{{std::nullopt, 80.0f}, {-5.0f, 0.0f}, {250.0f, 100.0f}}) {
        EXPECT_EQ(data_at(c.given), data_at(c.same_as)) << (c.given ? *c.given : -1.0f);
    }
    EXPECT_NE(data_at(0.0f), data_at(100.0f));
}

struct FailureCase {
    const char* name;
    std::string text;
    std::string error;
};

TEST(EncodeWebp, RefusesWhatItCannotEncode) {
    const std::string png = b64(to_png(opaque(gradient(4, 4)), Format::Rgb8));
    std::string webp_file;
    {
        uint8_t* out = nullptr;
        // 4 x 4 white pixels of four bytes each; the stride passed below is 16 bytes, one row.
        std::vector<uint8_t> px(16 * 4, 255);
        size_t n = WebPEncodeRGBA(px.data(), 4, 4, 16, 80, &out);
        webp_file.assign(reinterpret_cast<char*>(out), n);
        WebPFree(out);
    }
    static const char kJpeg[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xD9";
    // The length is given because the data contains NUL bytes; the 1 taken off is the literal's
    // closing NUL.
    const std::string jpeg(kJpeg, sizeof kJpeg - 1);
    std::string damaged = qm::base64_decode(png).value();
    // XOR with a value other than zero is certain to change the byte.
    damaged[damaged.size() / 2] ^= 0x5A;

    // "QR==" carries a single byte, so only the top two bits of its second symbol count. R is 17,
    // binary 010001, and its low four bits are not zero as they must be. The truncated file ends
    // at byte 40, just after the 8 bytes of signature and 25 of header, inside the next chunk. The
    // 20000 x 20000 header would need 1600000000 bytes against a limit of 536870912, and 16384 is
    // one more than WebP's largest side.
    std::vector<FailureCase> cases = {
        {"padding missing", png.substr(0, png.find('=')), ""},
        {"space inside", png.substr(0, 8) + " " + png.substr(8),
         "not base64: invalid symbol ' ' (byte 0x20) at offset 8"},
        {"line break inside", png.substr(0, 4) + "\n" + png.substr(4),
         "not base64: invalid symbol byte 0x0A at offset 4"},
        {"padding in the middle", "QQ==QUJD", "not base64: invalid padding at offset 2"},
        {"three padding marks", "Q===", "not base64: invalid padding at offset 1"},
        {"unused bits set",
         "QR==", "not base64: invalid last symbol 'R' (byte 0x52) at offset 1: its unused bits are not zero"},
        {"url-safe alphabet", "ab-_", "not base64: invalid symbol '-' (byte 0x2D) at offset 2"},
        {"jpeg", b64(jpeg), "not a PNG: Not a PNG file"},
        {"webp", b64(webp_file), "not a PNG: Not a PNG file"},
        {"no bytes at all", "", "not a PNG: unexpected end of the PNG data"},
        {"truncated", b64(qm::base64_decode(png).value().substr(0, 40)), "not a PNG: unexpected end of the PNG data"},
        {"zero width", b64(hand_made_png(0, 10)), "not a PNG: Invalid IHDR data"},
        {"more than the memory limit", b64(hand_made_png(20000, 20000)),
         "not a PNG: the picture needs more than 536870912 bytes to decode"},
        {"fully transparent", b64(to_png(Picture(9, 9), Format::Rgba8)), "the picture is empty"},
        {"wider than WebP allows", b64(to_png(opaque(gradient(16384, 1)), Format::Rgb8)),
         "the picture is too large for WebP: its visible part is 16384 x 1 pixels, and WebP allows at most 16383 "
         "on a side"},
    };
    for (const auto& c : cases) {
        auto r = encode_webp(c.text, std::nullopt);
        ASSERT_FALSE(r.ok()) << c.name;
        // An empty error marks the row with the missing padding. Its message contains the length
        // of the text, which depends on how the PNG was compressed, so only the start is compared.
        if (c.error.empty())
            EXPECT_EQ(r.error().rfind("not base64: invalid length", 0), 0u) << c.name << ": " << r.error();
        else
            EXPECT_EQ(r.error(), c.error) << c.name;
    }
    // A damaged byte anywhere in the stream is the decoder's to describe.
    auto r = encode_webp(b64(damaged), std::nullopt);
    ASSERT_FALSE(r.ok());
    // How the damage is described depends on where it hit, so only the prefix is fixed, and the
    // next check demands that some description follows it.
    EXPECT_EQ(r.error().rfind("not a PNG: ", 0), 0u) << r.error();
    EXPECT_GT(r.error().size(), std::string("not a PNG: ").size());
}

TEST(StrictBase64, DecodesEveryPaddingLength) {
    struct Case {
        const char* text;
        std::string bytes;
    };
    // The last two rows use "/" and "+", the symbols in which the standard alphabet differs from
    // the url-safe one. The bytes of the last row start with a NUL, so their length is given
    // explicitly.
    for (const auto& c : std::vector<Case>{
             {"", ""},
             {"QQ==", "A"},
             {"QUI=", "AB"},
             {"QUJD", "ABC"},
             {"//79", std::string("\xff\xfe\xfd", 3)},
             {"AAEC+w==", std::string("\x00\x01\x02\xfb", 4)},
         }) {
        auto r = decode_base64_strict(c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.error();
        EXPECT_EQ(*r, c.bytes) << c.text;
    }
}

TEST(EncodeWebp, ReplyKeepsItsKeyOrder) {
    // The four numbers differ, so two swapped fields would show. Keys sorted by name would put
    // "height" before "width", which this exact text does not allow.
    EncodedWebp e{"UklG", 3, 2, 1, 0};
    EXPECT_EQ(qm::imagecodec::to_json(e).dump(), R"({"data":"UklG","width":3,"height":2,"x":1,"y":0})");
}

TEST(EncodeWebpCommand, ReadsItsArgumentsAndAnswers) {
    qm::dispatch::CommandTable table{10, 26};
    qm::imagecodec::register_imagecodec_commands(table);
    const std::string png = b64(to_png(one_visible(10, 10, 2, 3, 255), Format::Rgba8));
    struct ArgCase {
        qm::dispatch::Json args;
        std::string error;  // empty: the call succeeds with the box (2, 3, 1, 1)
    };
    // A null quality is accepted like an absent one. The row with "QQ" is a proper string argument
    // and fails only in the base64 decoder, so its error has no "invalid args" prefix.
    for (const auto& c : std::vector<ArgCase>{
             {{{"pngBase64", png}}, ""},
             {{{"pngBase64", png}, {"quality", nullptr}}, ""},
             {{{"pngBase64", png}, {"quality", 82.5}, {"extra", true}}, ""},
             {qm::dispatch::Json::object(), "command encode_webp missing required key pngBase64"},
             {{{"pngBase64", png}, {"quality", "high"}},
              "invalid args `quality` for command `encode_webp`: expected a number, found a string"},
             {{{"pngBase64", 12}},
              "invalid args `pngBase64` for command `encode_webp`: expected a string, found an integer"},
             {{{"pngBase64", "QQ"}}, "not base64: invalid length 2: padded base64 comes in groups of four characters"},
         }) {
        auto answer = qm::test::call(table, "encode_webp", c.args);
        ASSERT_TRUE(answer.has_value());
        if (c.error.empty()) {
            ASSERT_TRUE(answer->ok) << c.args.dump() << ": " << answer->error;
            EXPECT_EQ(answer->value["x"], 2);
            EXPECT_EQ(answer->value["y"], 3);
            EXPECT_EQ(answer->value["width"], 1);
            EXPECT_EQ(answer->value["height"], 1);
            // Decodes the returned data as well, so the picture itself must agree with the width
            // reported beside it.
            EXPECT_EQ(read_webp(answer->value["data"].get<std::string>()).width, 1);
        } else {
            EXPECT_FALSE(answer->ok) << c.args.dump();
            EXPECT_EQ(answer->error, c.error) << c.args.dump();
        }
    }
}

}  // namespace
