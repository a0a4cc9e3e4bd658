/*
 * Looks for a GPU render node and decides from that whether to ask for CPU painting.
 */
#include "appearance/painting.h"

#include <string_view>
#include <system_error>

namespace qm::appearance {

bool has_render_node(const std::filesystem::path& dri) {
    std::error_code ec;
    // A folder that is missing or cannot be read sets `ec`, which ends the loop and counts as no
    // node.
    for (std::filesystem::directory_iterator it(dri, ec), end; !ec && it != end; it.increment(ec)) {
        if (std::string_view(it->path().filename().native()).starts_with("renderD")) return true;
    }
    return false;
}

bool should_paint_on_cpu(bool render_node, const char* user_choice) {
    // Even an empty value counts as a choice.
    if (user_choice != nullptr) return false;
    return !render_node;
}

}  // namespace qm::appearance
