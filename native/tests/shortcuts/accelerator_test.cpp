#include <gtest/gtest.h>

#include "shortcuts/accelerator.h"
#include "shortcuts/shortcuts_config.h"

namespace qm::shortcuts {
namespace {

struct AccelCase {
    const char* chord;
    std::optional<std::string> name;
};

class AcceleratorNameTest : public ::testing::TestWithParam<AccelCase> {};

TEST_P(AcceleratorNameTest, TranslatesChords) {
    EXPECT_EQ(accelerator_name(GetParam().chord), GetParam().name) << GetParam().chord;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceleratorNameTest,
    ::testing::Values(
        AccelCase{"CmdOrCtrl+S", "<Control>s"},
        AccelCase{"CmdOrCtrl+Shift+S", "<Control><Shift>s"},
        AccelCase{"CmdOrCtrl+Alt+Shift+Up", "<Control><Alt><Shift>Up"},
        AccelCase{"Shift+Alt+CmdOrCtrl+left", "<Control><Alt><Shift>Left"},
        AccelCase{"CommandOrControl+Comma", "<Control>comma"},
        AccelCase{"CmdOrCtrl+Equal", "<Control>equal"},
        AccelCase{"CmdOrCtrl+Minus", "<Control>minus"},
        AccelCase{"CmdOrCtrl+0", "<Control>0"},
        AccelCase{"Control+Option+BracketLeft", "<Control><Alt>bracketleft"},
        AccelCase{"Ctrl+Backquote", "<Control>grave"},
        AccelCase{"CmdOrCtrl+/", "<Control>slash"},
        AccelCase{"Alt+Shift+E", "<Alt><Shift>e"},
        AccelCase{"Super+F12", "<Super>F12"},
        AccelCase{"F5", "F5"},
        AccelCase{"CmdOrCtrl+PageDown", "<Control>Page_Down"},
        AccelCase{"CmdOrCtrl + K", "<Control>k"},
        // The two Control spellings are one key here.
        AccelCase{"CmdOrCtrl+Control+E", "<Control>e"},
        AccelCase{"CmdOrCtrl+Bogus", std::nullopt},
        AccelCase{"Hyper+K", std::nullopt},
        AccelCase{"CmdOrCtrl+Shift", std::nullopt},
        AccelCase{"A+B", std::nullopt},
        AccelCase{"CmdOrCtrl++", std::nullopt},
        AccelCase{"F0", std::nullopt},
        AccelCase{"F25", std::nullopt},
        AccelCase{"", std::nullopt}));

TEST(AcceleratorName, EveryDefaultChordIsUsable) {
    ShortcutsConfig d = ShortcutsConfig::defaults();
    for (const auto& f : shortcut_fields()) {
        const Chord& chord = d.*f.member;
        if (chord) {
            EXPECT_TRUE(accelerator_name(*chord).has_value()) << f.name;
        }
    }
}

TEST(AcceleratorName, TheWritingChordsAreFreeOfEveryOtherDefault) {
    // Compared as the keys pressed here, not as text: CmdOrCtrl and Control
    // are the same key on this desktop.
    ShortcutsConfig d = ShortcutsConfig::defaults();
    const char* fixed[] = {"CmdOrCtrl+Comma", "CmdOrCtrl+Q", "CmdOrCtrl+Alt+N", "CmdOrCtrl+O", "CmdOrCtrl+S",
                           "CmdOrCtrl+Shift+S", "CmdOrCtrl+Z", "CmdOrCtrl+Equal", "CmdOrCtrl+Minus", "CmdOrCtrl+0"};
    std::vector<std::string> others;
    for (const char* c : fixed) others.push_back(*accelerator_name(c));
    for (const auto& f : shortcut_fields())
        if (!f.name.starts_with("bw_") && d.*f.member) {
            others.push_back(*accelerator_name(*(d.*f.member)));
        }
    for (const auto& f : shortcut_fields()) {
        if (!f.name.starts_with("bw_")) continue;
        std::string mine = *accelerator_name(*(d.*f.member));
        for (const auto& other : others) EXPECT_NE(mine, other) << f.name;
    }
}

}  // namespace
}  // namespace qm::shortcuts
