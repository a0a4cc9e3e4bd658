/*
 * Registers encode_webp as deferred work: the arguments are read while the call is handled, and
 * the returned closure later encodes and turns the result or error into the answer.
 */
#include "imagecodec/imagecodec_commands.h"

#include "dispatch/command_table.h"
#include "imagecodec/webp_encode.h"

namespace qm::imagecodec {

using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::Json;

void register_imagecodec_commands(dispatch::CommandTable& t) {
    // Decoding and encoding a photograph takes seconds: off the main thread.
    t.add_work("encode_webp", [](const Args& a, const CallContext&) -> dispatch::Work {
        std::string png_base64 = a.text("pngBase64");
        std::optional<float> quality = a.optional_f32("quality");
        // The closure owns its text, so it outlives this handler's locals.
        return [png_base64 = std::move(png_base64), quality] {
            return answer_from(encode_webp(png_base64, quality), [](const EncodedWebp& e) { return Json(to_json(e)); });
        };
    });
}

}  // namespace qm::imagecodec
