#include "imagecodec/png_rgba.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <png.h>

namespace qm::imagecodec {

namespace {

// Everything the libpng callbacks share. libpng reports errors by longjmp,
// so the functions that call into it (read_header, read_pixels) keep only
// trivial locals; every owning object lives in decode_png_rgba's frame,
// which the jump never crosses.
struct Decoder {
    const unsigned char* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    size_t limit = 0;
    size_t in_use = 0;
    bool over_limit = false;
    char message[256] = {};
};

// Each block carries its size in front so that the count stays exact.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

png_voidp counted_malloc(png_structp png, png_alloc_size_t n) {
    auto* d = static_cast<Decoder*>(png_get_mem_ptr(png));
    if (n > d->limit - d->in_use || n > SIZE_MAX - kBlockHeader) {
        d->over_limit = true;
        return nullptr;
    }
    auto* block = static_cast<unsigned char*>(std::malloc(n + kBlockHeader));
    if (!block) return nullptr;
    std::memcpy(block, &n, sizeof n);
    d->in_use += n;
    return block + kBlockHeader;
}

void counted_free(png_structp png, png_voidp p) {
    if (!p) return;
    auto* d = static_cast<Decoder*>(png_get_mem_ptr(png));
    auto* block = static_cast<unsigned char*>(p) - kBlockHeader;
    size_t n = 0;
    std::memcpy(&n, block, sizeof n);
    d->in_use -= n;
    std::free(block);
}

void on_error(png_structp png, png_const_charp message) {
    auto* d = static_cast<Decoder*>(png_get_error_ptr(png));
    std::snprintf(d->message, sizeof d->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {
    // Warnings (ancillary chunk trouble and the like) do not stop decoding.
}

void read_bytes(png_structp png, png_bytep out, size_t n) {
    auto* d = static_cast<Decoder*>(png_get_io_ptr(png));
    if (n > d->size - d->pos) png_error(png, "unexpected end of the PNG data");
    std::memcpy(out, d->data + d->pos, n);
    d->pos += n;
}

struct Header {
    png_uint_32 width;
    png_uint_32 height;
    size_t rowbytes;
};

bool read_header(png_structp png, png_infop info, Header* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Everything becomes 8-bit RGBA: palettes and low-bit grey expand, a
    // transparency key becomes alpha, 16-bit samples are scaled down, grey
    // is widened to RGB and an opaque alpha channel is added where none is.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out->width = png_get_image_width(png, info);
    out->height = png_get_image_height(png, info);
    out->rowbytes = png_get_rowbytes(png, info);
    return true;
}

bool read_pixels(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

struct ReadStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStruct() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

std::string limit_text(size_t limit) {
    return "the picture needs more than " + std::to_string(limit) + " bytes to decode";
}

}  // namespace

Result<RgbaImage> decode_png_rgba(std::string_view bytes, size_t memory_limit) {
    Decoder d;
    d.data = reinterpret_cast<const unsigned char*>(bytes.data());
    d.size = bytes.size();
    d.limit = memory_limit;

    auto failure = [&d, memory_limit]() -> Error {
        return make_error(d.over_limit ? limit_text(memory_limit) : std::string(d.message));
    };

    ReadStruct rs;
    rs.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &d, on_error, on_warning, &d, counted_malloc,
                                      counted_free);
    if (!rs.png) return make_error(d.over_limit ? limit_text(memory_limit) : "out of memory");
    rs.info = png_create_info_struct(rs.png);
    if (!rs.info) return make_error(d.over_limit ? limit_text(memory_limit) : "out of memory");

    png_set_read_fn(rs.png, &d, read_bytes);
    // The memory limit is the only bound: lift libpng's own caps on the
    // sides and on chunk sizes, which are smaller than what may decode.
    png_set_user_limits(rs.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(rs.png, memory_limit);

    Header h{};
    if (!read_header(rs.png, rs.info, &h)) return failure();
    if (h.width == 0 || h.height == 0 || h.rowbytes != size_t{h.width} * 4)
        return make_error("unexpected pixel layout after conversion to RGBA");

    // The picture and its row table count against the same limit as
    // libpng's own buffers.
    const size_t row_table = size_t{h.height} * sizeof(png_bytep);
    const size_t room = d.limit - d.in_use;
    if (row_table > room || h.height > (room - row_table) / h.rowbytes) return make_error(limit_text(memory_limit));

    RgbaImage image;
    std::vector<png_bytep> rows;
    try {
        image.pixels.resize(size_t{h.height} * h.rowbytes);
        rows.resize(h.height);
    } catch (const std::bad_alloc&) {
        return make_error("out of memory");
    }
    d.in_use += image.pixels.size() + row_table;
    for (png_uint_32 y = 0; y < h.height; ++y) rows[y] = image.pixels.data() + size_t{y} * h.rowbytes;

    if (!read_pixels(rs.png, rows.data())) return failure();
    d.in_use -= image.pixels.size() + row_table;

    image.width = h.width;
    image.height = h.height;
    return image;
}

}  // namespace qm::imagecodec
