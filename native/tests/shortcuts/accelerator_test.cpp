#include <gtest/gtest.h>

#include "shortcuts/accelerator.h"
#include "shortcuts/shortcuts_config.h"
#include "support/case_name.h"

namespace qm::shortcuts {
namespace {

using qm::test::PrintTo;

struct AccelCase {
    const char* name;
    const char* chord;
    std::optional<std::string> accelerator;
};

class AcceleratorNameTest : public ::testing::TestWithParam<AccelCase> {};

TEST_P(AcceleratorNameTest, TranslatesChords) {
    EXPECT_EQ(accelerator_name(GetParam().chord), GetParam().accelerator) << GetParam().chord;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceleratorNameTest,
    ::testing::Values(
        AccelCase{"control_and_letter", "CmdOrCtrl+S", "<Control>s"},
        AccelCase{"control_and_shift", "CmdOrCtrl+Shift+S", "<Control><Shift>s"},
        AccelCase{"three_modifiers_and_an_arrow", "CmdOrCtrl+Alt+Shift+Up", "<Control><Alt><Shift>Up"},
        AccelCase{"modifiers_come_out_in_one_order", "Shift+Alt+CmdOrCtrl+left", "<Control><Alt><Shift>Left"},
        AccelCase{"long_control_spelling", "CommandOrControl+Comma", "<Control>comma"},
        AccelCase{"equal_key", "CmdOrCtrl+Equal", "<Control>equal"},
        AccelCase{"minus_key", "CmdOrCtrl+Minus", "<Control>minus"},
        AccelCase{"digit_key", "CmdOrCtrl+0", "<Control>0"},
        AccelCase{"option_is_alt", "Control+Option+BracketLeft", "<Control><Alt>bracketleft"},
        AccelCase{"backquote_is_grave", "Ctrl+Backquote", "<Control>grave"},
        AccelCase{"slash_as_a_character", "CmdOrCtrl+/", "<Control>slash"},
        AccelCase{"without_control", "Alt+Shift+E", "<Alt><Shift>e"},
        AccelCase{"super_and_a_function_key", "Super+F12", "<Super>F12"}, AccelCase{"function_key_alone", "F5", "F5"},
        AccelCase{"page_down", "CmdOrCtrl+PageDown", "<Control>Page_Down"},
        AccelCase{"spaces_around_the_plus", "CmdOrCtrl + K", "<Control>k"},
        // The two Control spellings are one key here.
        AccelCase{"both_control_spellings", "CmdOrCtrl+Control+E", "<Control>e"},
        AccelCase{"unknown_key", "CmdOrCtrl+Bogus", std::nullopt},
        AccelCase{"unknown_modifier", "Hyper+K", std::nullopt},
        AccelCase{"modifiers_without_a_key", "CmdOrCtrl+Shift", std::nullopt},
        AccelCase{"letter_as_a_modifier", "A+B", std::nullopt},
        AccelCase{"empty_key_after_a_plus", "CmdOrCtrl++", std::nullopt},
        AccelCase{"function_key_zero", "F0", std::nullopt}, AccelCase{"function_key_past_24", "F25", std::nullopt},
        AccelCase{"empty_chord", "", std::nullopt}),
    qm::test::CaseName());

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
    const char* fixed[] = {"CmdOrCtrl+Comma",   "CmdOrCtrl+Q", "CmdOrCtrl+Alt+N", "CmdOrCtrl+O",     "CmdOrCtrl+S",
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
