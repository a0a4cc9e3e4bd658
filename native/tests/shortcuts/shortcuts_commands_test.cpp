#include <gtest/gtest.h>

#include <map>

#include "shortcuts/shortcuts_commands.h"
#include "support/call.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace qm::shortcuts {
namespace {

using qm::test::PrintTo;
namespace fs = std::filesystem;
using dispatch::Json;

// The shell's shortcuts state with a menu of accelerator names by item.
class FakeShortcutsHost : public ShortcutsHost {
public:
    explicit FakeShortcutsHost(fs::path path) : m_path(std::move(path)) {
        for (const auto& s : accelerator_plan(m_config)) menu[s.item_id] = s.accelerator;
    }
    ShortcutsConfig current() override { return m_config; }
    void store(const ShortcutsConfig& c) override { m_config = c; }
    fs::path file_path() override { return m_path; }
    void set_accelerators(const std::vector<AcceleratorSetting>& settings) override {
        for (const auto& s : settings)
            if (menu.count(s.item_id)) menu[s.item_id] = s.accelerator;
    }

    std::map<std::string, std::optional<std::string>> menu;

private:
    ShortcutsConfig m_config = ShortcutsConfig::defaults();
    fs::path m_path;
};

struct Fixture {
    test::TempDir dir;
    std::shared_ptr<FakeShortcutsHost> host;
    dispatch::CommandTable table;

    explicit Fixture(fs::path relative = "config/quillmere/shortcuts.json")
        : host(std::make_shared<FakeShortcutsHost>(dir.path() / relative)) {
        register_shortcuts_commands(table, host);
    }
    dispatch::Answer call(const std::string& name, const Json& args = Json::object()) {
        auto a = test::call(table, name, args);
        EXPECT_TRUE(a.has_value()) << name;
        return a.value_or(dispatch::Answer::failure("not registered"));
    }
};

TEST(ShortcutCommands, AccelerationPlanCoversTheThirtyEightMenuItems) {
    ShortcutsConfig c = ShortcutsConfig::defaults();
    c.help_probe = "CmdOrCtrl+Alt+Shift+P";
    c.view_kn = "CmdOrCtrl+Nope";
    auto plan = accelerator_plan(c);
    ASSERT_EQ(plan.size(), 38u);
    EXPECT_EQ(plan.front().item_id, "view-locations");
    EXPECT_EQ(plan.back().item_id, "help-probe");
    std::map<std::string, std::optional<std::string>> by_id;
    for (const auto& s : plan) by_id[s.item_id] = s.accelerator;
    EXPECT_EQ(by_id["help-probe"], "<Control><Alt><Shift>p");
    EXPECT_EQ(by_id["view-sq"], std::nullopt);
    EXPECT_EQ(by_id["view-kn"], std::nullopt) << "an unusable chord clears the item";
    EXPECT_EQ(by_id["view-starter-beats"], "<Control><Shift>b");
    EXPECT_EQ(by_id["add-character"], "<Control><Alt>c");
}

TEST(ShortcutCommands, SaveAppliesWritesAndStores) {
    Fixture f;
    Json config = {{"view_sq", "CmdOrCtrl+Shift+K"}, {"help_probe", "CmdOrCtrl+Alt+J"}, {"bw_focus", "Alt+Shift+F"}};
    auto a = f.call("save_shortcuts", {{"config", config}});
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_TRUE(a.value.is_null());

    // The same chord on two items is accepted; both show it.
    EXPECT_EQ(f.host->menu["view-sq"], "<Control><Shift>k");
    EXPECT_EQ(f.host->menu["view-kn"], "<Control><Shift>k");
    EXPECT_EQ(f.host->menu["help-probe"], "<Control><Alt>j");

    auto file = f.dir / "config/quillmere/shortcuts.json";
    auto written = nlohmann::ordered_json::parse(test::read_text(file));
    ASSERT_EQ(written.size(), 48u);
    EXPECT_EQ(written.begin().key(), "version");
    EXPECT_EQ(written["bw_focus"], "Alt+Shift+F");
    EXPECT_EQ(test::read_text(file), to_json(f.host->current()).dump(2)) << "two-space indent, table order";
    EXPECT_FALSE(fs::exists(file.string() + ".saving.tmp"));

    auto got = f.call("get_shortcuts");
    ASSERT_TRUE(got.ok);
    EXPECT_EQ(got.value["view_sq"], "CmdOrCtrl+Shift+K");
    EXPECT_EQ(got.value["version"], 9);
    EXPECT_EQ(got.value.size(), 48u);
}

TEST(ShortcutCommands, SavingNullRemovesAnAccelerator) {
    Fixture f;
    ASSERT_TRUE(f.call("save_shortcuts", {{"config", {{"help_probe", "CmdOrCtrl+Alt+J"}}}}).ok);
    ASSERT_TRUE(f.call("save_shortcuts", {{"config", {{"help_probe", nullptr}}}}).ok);
    EXPECT_EQ(f.host->menu["help-probe"], std::nullopt);
    EXPECT_TRUE(f.call("get_shortcuts").value["help_probe"].is_null());
}

TEST(ShortcutCommands, AFailedWriteKeepsTheRecordButTheMenuShowsTheNewChords) {
    // The configuration folder's place is taken by a file.
    Fixture f("blocked/shortcuts.json");
    test::write_text(f.dir / "blocked", "not a folder");
    auto a = f.call("save_shortcuts", {{"config", {{"view_wc", "CmdOrCtrl+Alt+W"}}}});
    ASSERT_FALSE(a.ok);
    EXPECT_NE(a.error.find("os error"), std::string::npos) << a.error;
    EXPECT_EQ(f.host->menu["view-wc"], "<Control><Alt>w");
    EXPECT_EQ(f.call("get_shortcuts").value["view_wc"], "CmdOrCtrl+Shift+W");
}

TEST(ShortcutCommands, ResetDeletesTheFileAndReturnsTheDefaults) {
    Fixture f;
    ASSERT_TRUE(f.call("save_shortcuts", {{"config", {{"nav_index", "CmdOrCtrl+Alt+J"}}}}).ok);
    auto file = f.dir / "config/quillmere/shortcuts.json";
    ASSERT_TRUE(fs::exists(file));

    auto reset = f.call("reset_shortcuts");
    ASSERT_TRUE(reset.ok);
    EXPECT_EQ(reset.value, Json::parse(to_json(ShortcutsConfig::defaults()).dump()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(f.host->menu["nav-index"], "<Control>4");
    EXPECT_EQ(f.host->current(), ShortcutsConfig::defaults());

    // Again without a file: still no error.
    EXPECT_TRUE(f.call("reset_shortcuts").ok);
}

struct BadConfigCase {
    const char* name;
    Json args;
    const char* message;
};

class SaveShortcutsArgsTest : public ::testing::TestWithParam<BadConfigCase> {};

TEST_P(SaveShortcutsArgsTest, RefusesBeforeAnythingChanges) {
    Fixture f;
    auto a = f.call("save_shortcuts", GetParam().args);
    ASSERT_FALSE(a.ok);
    EXPECT_NE(a.error.find(GetParam().message), std::string::npos) << a.error;
    EXPECT_EQ(f.host->menu["view-kn"], "<Control><Shift>k");
    EXPECT_FALSE(fs::exists(f.dir / "config/quillmere/shortcuts.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveShortcutsArgsTest,
    ::testing::Values(
        BadConfigCase{"missing", Json::object(), "missing required key config"},
        BadConfigCase{"null", {{"config", nullptr}}, "invalid args `config` for command `save_shortcuts`"},
        BadConfigCase{"number_chord", {{"config", {{"view_kn", 3}}}}, "invalid type: integer `3`"},
        BadConfigCase{"string_version", {{"config", {{"version", "9"}, {"view_kn", "CmdOrCtrl+J"}}}}, "expected u32"},
        BadConfigCase{"not_a_record", {{"config", "CmdOrCtrl+S"}}, "expected struct ShortcutsConfig"}),
    qm::test::CaseName());

}  // namespace
}  // namespace qm::shortcuts
