/*
 * Checks whether a folder holds a render node, and when that answer and the person's own setting
 * lead to painting on the CPU.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "appearance/painting.h"
#include "support/temp_dir.h"

namespace qm::appearance {
namespace {

TEST(PaintingTest, FindsOnlyRenderNodes) {
    test::TempDir dri;
    EXPECT_FALSE(has_render_node(dri.path() / "absent"));
    EXPECT_FALSE(has_render_node(dri.path()));
    // The temporary stream creates an empty file and closes it at once, so the name alone has to
    // decide.
    std::ofstream(dri.path() / "card0");
    EXPECT_FALSE(has_render_node(dri.path())) << "a display node alone draws through no GPU of ours";
    std::ofstream(dri.path() / "renderD128");
    EXPECT_TRUE(has_render_node(dri.path()));
}

TEST(PaintingTest, PaintsOnTheCpuOnlyWithoutAGpuAndWithoutThePersonsChoice) {
    // Only no GPU together with a null setting gives true.
    EXPECT_TRUE(should_paint_on_cpu(false, nullptr));
    EXPECT_FALSE(should_paint_on_cpu(true, nullptr));
    EXPECT_FALSE(should_paint_on_cpu(false, "0")) << "a person's own choice stands";
    EXPECT_FALSE(should_paint_on_cpu(true, "1"));
}

}  // namespace
}  // namespace qm::appearance
