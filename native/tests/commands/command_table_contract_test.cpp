// Every application command and every platform operation the interface may
// call, with its argument keys and their JSON types, checked against the
// tables the shell really builds: each is registered, and each key is read
// with the rules of the dispatcher (an absent key is "missing required key",
// null or a wrong type is "invalid args", optional keys take absence and
// null).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backups/backup_commands.h"
#include "bookpdf/book_pdf_commands.h"
#include "cardvault/cardvault_commands.h"
#include "dispatch/command_table.h"
#include "exchange/exchange_commands.h"
#include "imagecodec/imagecodec_commands.h"
#include "menu/menu_commands.h"
#include "appearance/window_size.h"
#include "platform/desktop_session_op_table.h"
#include "platform/dialog_op_table.h"
#include "platform/fs_ops.h"
#include "platform/menu_key_ops.h"
#include "platform/window_op_table.h"
#include "project/project_commands.h"
#include "release/release_commands.h"
#include "shortcuts/shortcuts_commands.h"
#include "support/call.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::test::call;
using qm::test::TempDir;

namespace {

using qm::test::PrintTo;

// Any: a value of any type, null included, so none is of the wrong type.
enum class Type { Text, Bool, U32, U64, I64, F64, F32, List, Object, Any };

// One argument of a command. With the defaults, a row such as {"path", Type::Text} describes a
// required key that takes any text.
struct Key {
    const char* name;
    Type type;
    bool optional = false;
    // A valid text for a key that takes only some texts.
    const char* sample = nullptr;
};

// The name has to match the registered one letter for letter, as it is used for the lookup and
// inside the expected error texts.
struct CommandSpec {
    const char* name;
    std::vector<Key> keys;
};

// The list sits in a function so that it is built on first use, whichever of the tests or the
// suite registration asks first. The order of rows is free, because the comparison with the table
// sorts them. A new command needs a row here and a new count in the test that compares the names.
const std::vector<CommandSpec>& command_specs() {
    static const std::vector<CommandSpec> specs{
        {"enforce_min_width", {{"width", Type::U32}}},
        {"fit_dashboard_width", {{"width", Type::U32}}},
        {"rename_project_file", {{"path", Type::Text}, {"newName", Type::Text}}},
        {"reveal_project_file", {{"path", Type::Text}}},
        {"set_app_zoom", {{"percent", Type::U32}}},
        {"open_file_with_default_app", {}},
        {"project_lock_acquire", {{"path", Type::Text}}},
        {"project_lock_refresh", {{"path", Type::Text}}},
        {"project_lock_release", {{"path", Type::Text}}},
        {"project_locks_clear", {}},
        {"set_planner_menu_active", {{"active", Type::Bool}}},
        {"set_project_menu_open", {{"open", Type::Bool}}},
        {"set_card_view", {{"active", Type::Text}}},
        {"set_autosave_menu", {{"active", Type::Text}}},
        {"set_backup_menu", {{"active", Type::Text}}},
        {"set_theme_menu", {{"active", Type::Text}}},
        {"set_recent_menu", {{"entries", Type::List}}},
        {"set_lang_menu", {{"active", Type::Text}}},
        {"set_chapter_view_menu", {{"arcBand", Type::Bool}}},
        {"set_line_edit_menu", {{"on", Type::Bool}, {"enabled", Type::Bool}}},
        {"write_scriv_package", {{"path", Type::Text}, {"files", Type::List}}},
        {"rotate_qlmr_backup",
         {{"source", Type::Text},
          {"keep", Type::U32},
          {"tag", Type::Text, true},
          {"label", Type::Text, true},
          {"minGapMs", Type::U64, true},
          {"content", Type::Text, true},
          {"dailyDay", Type::Text, true},
          {"dailyKeep", Type::U32, true},
          {"mirrorDir", Type::Text, true}}},
        {"protect_backup", {{"path", Type::Text}}},
        {"list_backups", {{"stem", Type::Text}, {"group", Type::Text, true}}},
        {"backups_summary", {}},
        {"delete_project_backups", {{"stem", Type::Text}}},
        {"get_shortcuts", {}},
        {"save_shortcuts", {{"config", Type::Object}}},
        {"reset_shortcuts", {}},
        {"encode_webp", {{"pngBase64", Type::Text}, {"quality", Type::F32, true}}},
        {"vault_sync", {{"packB64", Type::Text}, {"sha256", Type::Text}, {"resyncAfterSecs", Type::I64}}},
        {"vault_status", {}},
        {"vault_get_techniques", {{"ids", Type::List}}},
        {"vault_get_psych", {{"ids", Type::List}}},
        {"vault_get_catalogue", {}},
        {"vault_clear", {}},
        {"names_sync", {{"packB64", Type::Text}, {"sha256", Type::Text}, {"version", Type::U32}}},
        {"names_status", {}},
        {"names_get_catalogue", {}},
        {"names_clear", {}},
        {"verify_release_notice", {{"payloadB64", Type::Text}, {"sigB64", Type::Text}}},
        {"book_pdf_take_html", {}},
        {"book_pdf_print", {{"pages", Type::U32}}},
        {"book_pdf_start",
         {{"html", Type::Text}, {"path", Type::Text}, {"widthIn", Type::F64}, {"heightIn", Type::F64}}},
        {"save_file_atomic", {{"path", Type::Text}, {"content", Type::Text}}},
    };
    return specs;
}

// Rows with a sample are those where the general text "not-a-real-path" would not do. "AAAA", for
// instance, is valid base64 for three zero bytes, while the hyphens of the general text are not in
// the standard base64 alphabet.
const std::vector<CommandSpec>& platform_op_specs() {
    static const std::vector<CommandSpec> specs{
        {"plugin:fs|read_text_file", {{"path", Type::Text}}},
        {"plugin:fs|read_file", {{"path", Type::Text}}},
        {"plugin:fs|write_text_file", {{"path", Type::Text}, {"content", Type::Text}}},
        {"plugin:fs|write_file", {{"path", Type::Text}, {"dataB64", Type::Text, false, "AAAA"}}},
        {"plugin:fs|exists", {{"path", Type::Text}}},
        {"plugin:fs|stat", {{"path", Type::Text}}},
        {"plugin:fs|same_file", {{"path", Type::Text}, {"other", Type::Text}}},
        {"plugin:fs|mkdir", {{"path", Type::Text}}},
        {"plugin:fs|read_dir", {{"path", Type::Text}}},
        {"plugin:appdata|read_text", {{"name", Type::Text}}},
        {"plugin:appdata|write_text", {{"name", Type::Text}, {"content", Type::Text}}},
        {"plugin:appdata|remove", {{"name", Type::Text}}},
        {"plugin:path|dirs", {}},
        {"plugin:app|version", {}},
        {"plugin:app|name", {}},
        {"plugin:window|open_guide", {{"target", Type::Text, true}}},
        {"plugin:window|open_dashboard", {}},
        {"plugin:window|exists", {{"label", Type::Text}}},
        {"plugin:window|show", {{"label", Type::Text, true}}},
        {"plugin:window|set_focus", {{"label", Type::Text, true}}},
        {"plugin:window|unminimize", {{"label", Type::Text, true}}},
        {"plugin:window|close", {{"label", Type::Text, true}}},
        {"plugin:window|destroy", {{"label", Type::Text, true}}},
        {"plugin:window|start_dragging", {{"label", Type::Text, true}}},
        {"plugin:window|set_always_on_top", {{"on", Type::Bool}, {"label", Type::Text, true}}},
        {"plugin:window|set_theme", {{"theme", Type::Text, true, "dark"}}},
        {"plugin:event|emit_to",
         {{"target", Type::Text, false, "guide"},
          {"event", Type::Text, false, "guide-goto"},
          {"payload", Type::Any, true}}},
        {"plugin:opener|open_url", {{"url", Type::Text, false, "https://example.org/"}}},
        {"plugin:opener|reveal_item_in_dir", {{"path", Type::Text}}},
        {"plugin:deep-link|get_current", {}},
        {"plugin:menu|hold_keys", {{"held", Type::Bool}}},
        {"plugin:window|listen_close", {{"listen", Type::Bool}}},
        {"plugin:deep-link|take_handed_over", {}},
        {"plugin:dialog|open",
         {{"directory", Type::Bool, true},
          {"title", Type::Text, true},
          {"defaultPath", Type::Text, true},
          {"filters", Type::List, true}}},
        {"plugin:dialog|save",
         {{"title", Type::Text, true}, {"defaultPath", Type::Text, true}, {"filters", Type::List, true}}},
        {"plugin:dialog|message",
         {{"kind", Type::Text, true},
          {"buttons", Type::Text, true},
          {"title", Type::Text, true},
          {"message", Type::Text, true},
          {"okLabel", Type::Text, true},
          {"cancelLabel", Type::Text, true}}},
    };
    return specs;
}

// Gives a value of the right type, which need not let the command succeed: a path that does not
// exist may still fail later, and the checks accept that. The I64 value is negative, so a reader
// that takes only unsigned numbers would be caught.
Json valid_value(const Key& k) {
    // The sample goes first, since the general text for the type would be refused for such a key.
    if (k.sample) return k.sample;
    switch (k.type) {
    case Type::Text: return "not-a-real-path";
    case Type::Bool: return true;
    case Type::U32:
    case Type::U64: return 3;
    case Type::I64: return -3;
    case Type::F64:
    case Type::F32: return 5.5;
    case Type::List: return Json::array();
    case Type::Object: return Json::object();
    case Type::Any: return Json::array({"any"});
    }
    // Not reached for any listed type, as each case above returns.
    return nullptr;
}

// Where it can, the wrong value is a near miss: -1 is an integer but out of range for U32, 1.5 is
// a number but not whole, and "1" is a text that must not be converted to a number.
Json wrong_value(Type t) {
    switch (t) {
    case Type::Text: return 5;
    case Type::Bool: return "yes";
    case Type::U32: return -1;
    case Type::U64: return 1.5;
    case Type::I64: return "1";
    case Type::F64:
    case Type::F32: return "1";
    case Type::List: return "x";
    case Type::Object: return 5;
    // No value is wrong for Any. The caller skips such keys before it gets here, so the null below
    // is not used as a wrong value.
    case Type::Any: break;
    }
    return nullptr;
}

// Hosts that record nothing and change nothing: only argument reading is
// under test here.
struct QuietMenu : qm::menu::MenuHost {
    // Keeps what set_planner_flags stored, so a handler that reads the flags, changes one and
    // writes them back sees its earlier change.
    qm::menu::PlannerFlags flags;
    qm::menu::PlannerFlags planner_flags() override { return flags; }
    void set_planner_flags(qm::menu::PlannerFlags f) override { flags = f; }
    void update_group(qm::menu::MenuGroup, const std::function<qm::menu::ItemState(std::string_view)>&) override {}
    void replace_recent(const std::vector<qm::menu::RecentRow>&, std::vector<std::string>) override {}
};

struct QuietMenuKeys : qm::platform::MenuKeysHost {
    void hold_menu_keys(bool) override {}
};

struct QuietShortcuts : qm::shortcuts::ShortcutsHost {
    // Set by ShellTable to a file in its temporary folder before the commands are registered,
    // which keeps saving and resetting away from the user's own shortcuts.
    std::filesystem::path file;
    qm::shortcuts::ShortcutsConfig config;
    qm::shortcuts::ShortcutsConfig current() override { return config; }
    void store(const qm::shortcuts::ShortcutsConfig& c) override { config = c; }
    std::filesystem::path file_path() override { return file; }
    void set_accelerators(const std::vector<qm::shortcuts::AcceleratorSetting>&) override {}
};

// Zoom and minimum width are remembered between calls, while requests to resize or move a window
// are dropped.
struct QuietWindows : qm::appearance::WindowHost {
    double zoom = 1.0;
    uint32_t min = 0;
    double zoom_factor() override { return zoom; }
    void store_zoom_factor(double f) override { zoom = f; }
    uint32_t min_width() override { return min; }
    void store_min_width(uint32_t w) override { min = w; }
    void set_zoom_everywhere(double) override {}
    bool window_exists(std::string_view) override { return true; }
    // Whatever the label, the window is 1300 by 800 on a 1920 by 1080 monitor, so handlers get
    // real numbers to work with instead of an empty optional.
    std::optional<qm::appearance::Rect> frame(std::string_view) override {
        return qm::appearance::Rect{0, 0, 1300, 800};
    }
    std::optional<qm::appearance::Rect> monitor(std::string_view) override {
        return qm::appearance::Rect{0, 0, 1920, 1080};
    }
    void set_min_size(std::string_view, qm::appearance::Size) override {}
    void resize(std::string_view, qm::appearance::Size) override {}
    void move(std::string_view, int, int) override {}
};

// Opening and printing report success but drop their callbacks, so no window ever finishes loading
// and no print outcome arrives.
struct QuietBookPdf : qm::bookpdf::BookPdfHost {
    void destroy_window() override {}
    qm::Status open_window(const qm::config::WindowConfig&, std::function<void()>) override { return {}; }
    void close_window() override {}
    qm::Status print(const qm::bookpdf::PrintRequest&, std::function<void(qm::bookpdf::PrintOutcome)>) override {
        return {};
    }
    void emit_to_main(std::string_view, const nlohmann::ordered_json&) override {}
};

struct QuietWindowOps : qm::platform::WindowOpsHost {
    // The general text "not-a-real-path" is also sent as a window label, and with this answer it
    // counts as an existing window.
    bool window_exists(std::string_view) override { return true; }
    void create_window(const qm::config::WindowConfig&) override {}
    void act(std::string_view, qm::platform::WindowAction) override {}
    void set_keep_above(std::string_view, bool) override {}
    void set_dark_theme(std::optional<bool>) override {}
    void emit(std::string_view, std::string_view, const Json&) override {}
    // Reports success without starting a browser, so the sample address is never visited.
    qm::Status open_url(std::string_view) override { return {}; }
    qm::Status reveal(const std::filesystem::path&) override { return {}; }
    std::vector<std::string> launch_document_urls() override { return {}; }
};

struct QuietDesktopSession : qm::platform::DesktopSessionHost {
    void listen_for_close(std::string_view, bool) override {}
    std::vector<std::string> take_handed_over() override { return {}; }
};

// Every dialog is cancelled at once.
struct QuietDialogs : qm::platform::DialogHost {
    void choose_path(const std::string&, const qm::platform::ChooserRequest&,
                     std::function<void(std::optional<std::string>)> done) override {
        // Runs inside choose_path, so no event loop and no user is needed for the answer. The
        // empty optional means that no path was chosen.
        done(std::nullopt);
    }
    void show_message(const std::string&, const qm::platform::MessageRequest&,
                      std::function<void(bool)> done) override {
        done(false);
    }
};

// The application's table, built the way the shell builds it, over fakes.
struct ShellTable {
    TempDir data;
    CommandTable table{10, 26};
    qm::cardvault::VaultState vault;
    qm::cardvault::NamesState names;
    qm::bookpdf::BookPdfState book_pdf;

    ShellTable() {
        // Shared by the project locks, the cardvault and the backups, so what they store goes into
        // the one temporary folder.
        auto app_dir = [this]() -> qm::Result<std::filesystem::path> {
            return data.path();
        };
        qm::project::ProjectCommandEnv project;
        project.locks.app_dir = app_dir;
        project.locks.now_secs = [] {
            return uint64_t{1'700'000'000};
        };
        // No process counts as alive, so the outcome of the lock commands does not depend on what
        // runs on the machine at that moment.
        project.locks.process_alive = [](uint32_t) {
            return false;
        };
        project.locks.own_pid = 10;
        project.reveal = [](const std::filesystem::path&) -> qm::Status {
            return {};
        };
        project.open_default = [](const std::filesystem::path&) -> qm::Status {
            return {};
        };
        qm::project::register_project_commands(table, project);
        qm::imagecodec::register_imagecodec_commands(table);
        // Home and application data are the same temporary folder here, and the scope is built
        // anew each time the provider is called.
        qm::exchange::register_exchange_commands(table, [this]() -> qm::Result<qm::platform::FsScope> {
            qm::platform::FsScope scope;
            scope.home = data.path();
            scope.app_data = data.path();
            return scope;
        });
        qm::cardvault::register_cardvault_commands(
            table, {app_dir, [] { return uint64_t{1'700'000'000}; }, std::string(64, '0')}, vault, names);
        qm::release::register_release_commands(table, {{std::string(64, '0')}});
        // This clock gives 1000 times the number used for the locks and the cardvault: the same
        // moment in milliseconds, the unit of the minGapMs argument.
        qm::backups::register_backup_commands(table, {app_dir, [] {
                                                          return uint64_t{1'700'000'000'000};
                                                      }});
        qm::bookpdf::register_bookpdf_commands(table, book_pdf, std::make_shared<QuietBookPdf>());
        qm::menu::register_menu_commands(table, std::make_shared<QuietMenu>());
        // Kept in a variable because the file has to be set before the host is handed over.
        auto shortcuts = std::make_shared<QuietShortcuts>();
        shortcuts->file = data / "shortcuts.json";
        qm::shortcuts::register_shortcuts_commands(table, shortcuts);
        qm::appearance::register_window_commands(table, std::make_shared<QuietWindows>());
    }
};

// The platform operations' table, built the way the shell builds it, over
// fakes and a file scope inside a temporary folder.
struct PlatformTable {
    TempDir root;
    qm::platform::FsScope scope;
    CommandTable table;

    PlatformTable() {
        scope.home = root / "home";
        scope.app_data = root / "data";
        auto provider = [this]() -> qm::Result<qm::platform::FsScope> {
            return scope;
        };
        qm::platform::register_fs_ops(table, provider);
        qm::platform::register_window_ops(table, std::make_shared<QuietWindowOps>(), provider);
        qm::platform::register_dialog_ops(table, std::make_shared<QuietDialogs>());
        qm::platform::register_menu_key_ops(table, std::make_shared<QuietMenuKeys>());
        qm::platform::register_desktop_session_ops(table, std::make_shared<QuietDesktopSession>());
    }
};

// Fills in the optional keys too, so each check can start from a complete set and spoil a single
// key. A command without keys gets an empty object.
Json valid_args(const CommandSpec& spec) {
    Json args = Json::object();
    for (const auto& k : spec.keys) args[k.name] = valid_value(k);
    return args;
}

// Tells argument errors from other failures by their text. A command that fails because a file
// does not exist has still read its arguments properly, so it does not count here.
bool is_argument_error(const qm::dispatch::Answer& a) {
    return !a.ok && (a.error.find("missing required key") != std::string::npos ||
                     a.error.find("invalid args") != std::string::npos);
}

// Sends a command one full set of arguments, then, for each key, sets with that key absent, null
// and of the wrong type, and last a set with an unknown key. All the calls go to the same table,
// so effects of earlier calls remain; that does no harm, as only argument errors are judged. The
// ASSERTs leave this function alone, not the calling test, which therefore does nothing after it.
void expect_reads_by_the_rules(const CommandTable& table, const CommandSpec& spec) {
    ASSERT_TRUE(table.contains(spec.name)) << spec.name << " is not registered";

    auto ok = call(table, spec.name, valid_args(spec));
    ASSERT_TRUE(ok.has_value()) << spec.name << " did not answer";
    EXPECT_FALSE(is_argument_error(*ok)) << spec.name << ": " << ok->error;

    for (const auto& key : spec.keys) {
        // For the key path of protect_backup this gives `path` for command `protect_backup`, the
        // part of the error text that names both.
        const std::string quoted = std::string("`") + key.name + "` for command `" + spec.name + "`";

        // The other keys stay valid, so an error can only be about this one.
        Json absent = valid_args(spec);
        absent.erase(key.name);
        auto a = call(table, spec.name, absent);
        ASSERT_TRUE(a.has_value());
        if (key.optional) {
            EXPECT_FALSE(is_argument_error(*a)) << spec.name << " without " << key.name << ": " << a->error;
        } else {
            // Compared as a whole, for example "command encode_webp missing required key
            // pngBase64".
            EXPECT_EQ(a->error, std::string("command ") + spec.name + " missing required key " + key.name);
        }

        Json null_value = valid_args(spec);
        null_value[key.name] = nullptr;
        auto n = call(table, spec.name, null_value);
        ASSERT_TRUE(n.has_value());
        if (key.optional) {
            EXPECT_FALSE(is_argument_error(*n)) << spec.name << " with null " << key.name << ": " << n->error;
        } else {
            // Only a part of the text is searched for, so any reason given after the key and the
            // command is left open.
            EXPECT_NE(n->error.find("invalid args " + quoted), std::string::npos) << n->error;
        }

        // Has to stay after the absent and null checks, which apply to Any as well; only the wrong
        // type has no meaning there.
        if (key.type == Type::Any) continue;
        Json wrong = valid_args(spec);
        wrong[key.name] = wrong_value(key.type);
        auto w = call(table, spec.name, wrong);
        ASSERT_TRUE(w.has_value());
        // No exception for optional keys: they may be absent or null, but a value of the wrong
        // type is refused as for a required key. Leaving out quality is fine for encode_webp,
        // while "1" is not.
        EXPECT_NE(w->error.find("invalid args " + quoted), std::string::npos) << spec.name << ": " << w->error;
    }

    // Keys the command does not use never matter.
    Json extra = valid_args(spec);
    extra["_bookkeeping"] = Json::array({1, 2});
    auto e = call(table, spec.name, extra);
    ASSERT_TRUE(e.has_value());
    EXPECT_FALSE(is_argument_error(*e)) << e->error;
}

class CommandSpecTable : public testing::TestWithParam<CommandSpec> {
protected:
    // GoogleTest builds a new fixture for each command, so every command starts with fresh states
    // and a folder of its own.
    ShellTable shell;
};

TEST_P(CommandSpecTable, IsRegisteredAndReadsItsArgumentsByTheRules) {
    expect_reads_by_the_rules(shell.table, GetParam());
}

// Command names hold only letters and underscores, which are allowed in test names. The platform
// names contain colons, bars and hyphens and have to be converted first.
INSTANTIATE_TEST_SUITE_P(AllCommands, CommandSpecTable, testing::ValuesIn(command_specs()), qm::test::CaseName());

class PlatformOpSpecTable : public testing::TestWithParam<CommandSpec> {
protected:
    PlatformTable platform;
};

TEST_P(PlatformOpSpecTable, IsRegisteredAndReadsItsArgumentsByTheRules) {
    expect_reads_by_the_rules(platform.table, GetParam());
}

// "plugin:dialog|open" is named plugin_dialog_open.
INSTANTIATE_TEST_SUITE_P(AllPlatformOps, PlatformOpSpecTable, testing::ValuesIn(platform_op_specs()),
                         [](const auto& info) { return qm::test::as_test_name(info.param.name); });

// Sorts by character code, and names() has to return the same order for the comparisons below. In
// that order "plugin:appdata|remove" comes before "plugin:app|name", because the letter d is
// smaller than the bar.
std::vector<std::string> sorted_names(const std::vector<CommandSpec>& specs) {
    std::vector<std::string> names;
    for (const auto& spec : specs) names.emplace_back(spec.name);
    std::sort(names.begin(), names.end());
    return names;
}

// A plain TEST does not use the fixture of the same name, so it builds its own ShellTable.
TEST(CommandSpecTable, TheTableHoldsExactlyTheseFortyFiveCommands) {
    ShellTable shell;
    std::vector<std::string> expected = sorted_names(command_specs());
    // Guards the list itself: adding or dropping a row changes the count even when the table was
    // changed along with it.
    EXPECT_EQ(expected.size(), 45u);
    // Works in both directions: a registered command without a row fails, and so does a row
    // without a registered command.
    EXPECT_EQ(shell.table.names(), expected);
}

TEST(PlatformOpSpecTable, TheTableHoldsExactlyTheseOperations) {
    PlatformTable platform;
    // Has no separate count, so a new operation needs only its registration and its row in
    // platform_op_specs().
    EXPECT_EQ(platform.table.names(), sorted_names(platform_op_specs()));
}

}  // namespace
