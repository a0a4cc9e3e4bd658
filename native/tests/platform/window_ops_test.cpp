// The window operations' rules: which window a page may change, when the
// guide and dashboard are opened or raised, which events may be sent, and
// what may be revealed.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dispatch/command_table.h"
#include "platform/window_op_table.h"
#include "support/call.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::platform::WindowAction;
using qm::test::call;
using qm::test::TempDir;

namespace {

// Windows by label; every request is written down as one line.
struct RecordingWindows : qm::platform::WindowOpsHost {
    // Tests add labels here directly to make a window count as open without leaving a line in
    // done.
    std::set<std::string> open{"main"};
    // Lines stand in the order of the requests, and tests compare the whole list, so an extra,
    // missing or swapped request fails.
    std::vector<std::string> done;
    std::vector<std::string> launch_urls;

    // The set is keyed by std::string and has no lookup by string_view, hence the conversion.
    bool window_exists(std::string_view label) override { return open.count(std::string(label)) > 0; }
    // Adding the label makes a later window_exists answer true, as it would after a real window
    // opened.
    void create_window(const qm::config::WindowConfig& cfg) override {
        open.insert(cfg.label);
        done.push_back("create " + cfg.label + " " + cfg.content);
    }
    // The action's number is the index into names, so the texts must follow the order of
    // WindowAction, starting at 0. A new or moved enumerator needs the same change here. Closing
    // or destroying is only written down: the label stays in open.
    void act(std::string_view label, WindowAction action) override {
        static const char* names[] = {"show", "focus", "unminimize", "close", "destroy", "start-dragging"};
        done.push_back(std::string(names[static_cast<int>(action)]) + " " + std::string(label));
    }
    void set_keep_above(std::string_view label, bool on) override {
        done.push_back("keep-above " + std::string(label) + (on ? " on" : " off"));
    }
    void set_dark_theme(std::optional<bool> dark) override {
        // The empty optional is tested first, because reading *dark without a value is undefined.
        // Empty means following the desktop, which the theme null asks for.
        done.push_back(std::string("theme ") + (!dark ? "desktop" : *dark ? "dark" : "light"));
    }
    void emit(std::string_view label, std::string_view event, const Json& payload) override {
        // The payload is written as JSON, so a text keeps its quotes, as in guide-goto "cards",
        // and a call without a payload shows null.
        done.push_back("emit " + std::string(label) + " " + std::string(event) + " " + payload.dump());
    }
    qm::Status open_url(std::string_view url) override {
        done.push_back("open " + std::string(url));
        return {};
    }
    qm::Status reveal(const fs::path& path) override {
        // Only the file name is kept, so the expected line does not depend on where the temporary
        // folder lies.
        done.push_back("reveal " + path.filename().string());
        return {};
    }
    std::vector<std::string> launch_document_urls() override { return launch_urls; }
};

struct WindowOps {
    TempDir root;
    qm::platform::FsScope scope;
    // Shared with the registered commands, so a test can still set open or launch_urls after
    // registration and read done after a call.
    std::shared_ptr<RecordingWindows> host = std::make_shared<RecordingWindows>();
    CommandTable table;

    WindowOps() {
        scope.home = root / "home";
        scope.app_data = root / "data";
        fs::create_directories(scope.home);
        // The callback reads scope through this, so the object must not move while its table is in
        // use.
        qm::platform::register_window_ops(table, host, [this]() -> qm::Result<qm::platform::FsScope> { return scope; });
    }
};

TEST(WindowOps, EachCallAsksTheWindowsForWhatItNames) {
    struct OpCase {
        const char* op;
        Json args;
        // The label of the window that makes the call. It is also the window acted on when args
        // name no label.
        const char* window;
        std::vector<std::string> open;  // besides "main"
        Json value;                     // the answer's value; a text starting "!" is the rejection
        std::vector<std::string> done;
    };
    // The guide rows show three paths: not open, it is created with the target after "#" and the
    // answer is true; open, it is sent the target, then unminimized and focused, and the answer is
    // false; open without a target, nothing is sent. The main window may act on others, while the
    // guide is refused for any label but its own. An event to the guide is passed on even when
    // that window is not open.
    for (const auto& c : std::vector<OpCase>{
             {"plugin:window|open_guide", {{"target", "cards"}}, "main", {}, true, {"create guide guide#cards"}},
             {"plugin:window|open_guide",
              {{"target", "cards"}},
              "main",
              {"guide"},
              false,
              {"emit guide guide-goto \"cards\"", "unminimize guide", "focus guide"}},
             {"plugin:window|open_guide", Json::object(), "main", {"guide"}, false, {"unminimize guide", "focus guide"}},
             {"plugin:window|open_dashboard", Json::object(), "main", {"dashboard"}, false, {"focus dashboard"}},
             {"plugin:window|exists", {{"label", "guide"}}, "main", {}, false, {}},
             {"plugin:window|show", Json::object(), "main", {}, nullptr, {"show main"}},
             {"plugin:window|set_focus", {{"label", "guide"}}, "main", {"guide"}, nullptr, {"focus guide"}},
             {"plugin:window|close", {{"label", "guide"}}, "main", {}, "!no window labelled guide", {}},
             {"plugin:window|start_dragging", Json::object(), "main", {}, nullptr, {"start-dragging main"}},
             {"plugin:window|start_dragging",
              {{"label", "main"}},
              "guide",
              {"guide"},
              "!refused: a window may only change itself",
              {}},
             {"plugin:window|destroy",
              {{"label", "main"}},
              "guide",
              {"guide"},
              "!refused: a window may only change itself",
              {}},
             {"plugin:window|set_always_on_top", {{"on", true}}, "guide", {"guide"}, nullptr, {"keep-above guide on"}},
             {"plugin:window|set_always_on_top",
              {{"on", false}, {"label", "dashboard"}},
              "guide",
              {"dashboard"},
              "!refused: a window may only change itself",
              {}},
             {"plugin:window|set_theme", {{"theme", "dark"}}, "main", {}, nullptr, {"theme dark"}},
             {"plugin:window|set_theme", {{"theme", nullptr}}, "main", {}, nullptr, {"theme desktop"}},
             {"plugin:window|set_theme",
              {{"theme", "blue"}},
              "main",
              {},
              "!invalid args `theme` for command `plugin:window|set_theme`: expected \"dark\", \"light\" or null",
              {}},
             {"plugin:event|emit_to",
              {{"target", "guide"}, {"event", "guide-goto"}},
              "main",
              {},
              nullptr,
              {"emit guide guide-goto null"}},
             {"plugin:event|emit_to",
              {{"target", "other"}, {"event", "x"}},
              "main",
              {},
              "!invalid args `target` for command `plugin:event|emit_to`: not a window of this application",
              {}},
             {"plugin:event|emit_to",
              {{"target", "main"}, {"event", "Bad_Name"}},
              "main",
              {},
              "!invalid args `event` for command `plugin:event|emit_to`: event names are lower-case words joined by -",
              {}},
             {"plugin:opener|open_url",
              {{"url", "https://example.org/"}},
              "main",
              {},
              nullptr,
              {"open https://example.org/"}},
         }) {
        // Several rows share a command name, so the trace adds the arguments and the calling
        // window to tell which row failed.
        SCOPED_TRACE(std::string(c.op) + " " + c.args.dump() + " from " + c.window);
        // New for each row, so that done holds only what this one call asked for.
        WindowOps w;
        for (const auto& label : c.open) w.host->open.insert(label);
        auto answer = call(w.table, c.op, c.args, c.window);
        ASSERT_TRUE(answer.has_value());
        // The "!" only marks the row as a rejection. It is put before the error as well, so the
        // whole text is compared, not just its start.
        if (c.value.is_string() && c.value.get<std::string>().starts_with("!")) {
            EXPECT_FALSE(answer->ok);
            EXPECT_EQ("!" + answer->error, c.value.get<std::string>());
        } else {
            EXPECT_TRUE(answer->ok) << answer->error;
            EXPECT_EQ(answer->value, c.value);
        }
        // Checked for rejections too: their lists are empty, so a refused call must not have
        // reached any window.
        EXPECT_EQ(w.host->done, c.done);
    }
}

TEST(WindowOps, RevealsOnlyWhatTheFileScopeAllows) {
    WindowOps w;
    qm::test::write_text(w.scope.home / "Book.qlmr", "{}");
    auto shown = call(w.table, "plugin:opener|reveal_item_in_dir", {{"path", (w.scope.home / "Book.qlmr").string()}});
    ASSERT_TRUE(shown && shown->ok) << shown->error;
    // This path lies beside home, not in it, and outside the data folder as well.
    auto hidden = call(w.table, "plugin:opener|reveal_item_in_dir", {{"path", (w.root / "elsewhere.qlmr").string()}});
    ASSERT_TRUE(hidden.has_value());
    EXPECT_FALSE(hidden->ok);
    // One line for two calls: the refused path was never handed to the host.
    EXPECT_EQ(w.host->done, std::vector<std::string>{"reveal Book.qlmr"});
}

TEST(WindowOps, LaunchDocumentsAreTheirUrlsOrNull) {
    WindowOps w;
    // With no documents at launch the value is null and not an empty array, so the page has to
    // handle both null and a list.
    EXPECT_EQ(call(w.table, "plugin:deep-link|get_current", Json::object())->value, nullptr);
    // Set after registration and after a first call, so the command has to ask the host each time.
    // The "%20" comes back as it is, not decoded.
    w.host->launch_urls = {"file:///home/a/B%20c.qlmr"};
    EXPECT_EQ(call(w.table, "plugin:deep-link|get_current", Json::object())->value,
              Json::array({"file:///home/a/B%20c.qlmr"}));
}

}  // namespace
