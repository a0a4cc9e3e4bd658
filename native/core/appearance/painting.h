#pragma once

#include <filesystem>

namespace qm::appearance {

// The engine's switch for painting web content on the CPU.
inline constexpr const char* kCpuPaintingVariable = "WEBKIT_SKIA_ENABLE_CPU_RENDERING";

// True when `dri` (normally /dev/dri) holds a GPU render node (renderD*).
bool has_render_node(const std::filesystem::path& dri);

// Whether the shell should ask the engine to paint on the CPU. Without a GPU,
// GL is answered by a software rasteriser, and painting through it costs
// several times what the engine's own CPU painter does (a full board frame:
// about 250 ms against 60). `user_choice` is the variable's value at start,
// or null: whatever the person set is left alone.
bool should_paint_on_cpu(bool render_node, const char* user_choice);

}  // namespace qm::appearance
