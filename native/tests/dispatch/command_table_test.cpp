/*
 * Checks how a command table finds a command by name, reads its arguments and hands back an
 * answer, and how an event with a JSON detail becomes a line of script. The table tests call
 * through a recorder whose first command logs each call that got past reading its arguments, so
 * the log shows whether a command really ran. Where a test loops over rows, they share one
 * recorder, and the log check after the loop covers them together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/command_table.h"
#include "dispatch/event_script.h"
#include "support/call.h"

using qm::dispatch::Answer;
using qm::dispatch::Args;
using qm::dispatch::CallContext;
using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::test::call;

namespace {

// A table with one command that records what it was called with.
struct Recorder {
    CommandTable table{10, 26};
    std::vector<std::string> calls;

    // The first handler captures `this`, so a Recorder has to stay where it was built: a copied
    // table would still log into the calls of the first object.
    Recorder() {
        table.add_sync("save_file_atomic", [this](const Args& a, const CallContext& ctx) {
            // With both keys missing, the one read first is the one reported, so swapping these
            // two reads changes the error.
            std::string path = a.text("path");
            std::string content = a.text("content");
            calls.push_back(ctx.window_label + ":" + path + ":" + content);
            return Answer::success();
        });
        table.add_sync("list_backups", [](const Args& a, const CallContext&) {
            std::string stem = a.text("stem");
            auto group = a.optional_text("group");
            return Answer::success(Json{{"stem", stem}, {"group", group ? Json(*group) : Json(nullptr)}});
        });
    }
};

TEST(CommandTable, ChoosesTheWrapperByExactName) {
    struct NameCase {
        const char* name;
        bool known;
    };
    Recorder r;
    for (auto c : std::vector<NameCase>{{"save_file_atomic", true},
                                        {"SAVE_FILE_ATOMIC", false},
                                        {"save_file_atomic ", false},
                                        {" save_file_atomic", false},
                                        {"save_file", false},
                                        {"", false},
                                        {"a_name_that_is_much_too_long_to_be_any_command", false}}) {
        // An unknown name gives no answer at all, which is different from an answer whose ok is
        // false.
        auto answer = call(r.table, c.name, {{"path", "/p.qlmr"}, {"content", "x"}});
        EXPECT_EQ(answer.has_value(), c.known) << c.name;
    }
    EXPECT_EQ(r.calls.size(), 1u);
}

TEST(CommandTable, RejectsBadArgumentsBeforeTheCommandRuns) {
    struct BadCase {
        Json args;
        const char* expected;
    };
    Recorder r;
    for (const auto& c : std::vector<BadCase>{
             {{{"path", "/p.qlmr"}}, "command save_file_atomic missing required key content"},
             {{{"content", "x"}}, "command save_file_atomic missing required key path"},
             {{{"path", "/p.qlmr"}, {"content", nullptr}}, "invalid args `content` for command `save_file_atomic`"},
             {{{"path", 3}, {"content", "x"}}, "invalid args `path` for command `save_file_atomic`"},
         }) {
        auto answer = call(r.table, "save_file_atomic", c.args);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->ok);
        // The rows for wrong types give only the start of the message, so the text is searched for
        // instead of compared whole.
        EXPECT_NE(answer->error.find(c.expected), std::string::npos) << answer->error;
    }
    EXPECT_TRUE(r.calls.empty());
}

TEST(CommandTable, ReadsParametersInOrderSoTheFirstFailureIsReported) {
    Recorder r;
    auto answer = call(r.table, "save_file_atomic", Json::object());
    EXPECT_NE(answer->error.find("key path"), std::string::npos) << answer->error;
}

TEST(CommandTable, IgnoresExtraKeysAndInjectsTheCallingWindow) {
    Recorder r;
    // No handler reads `_seq`; the label "dashboard" reaches the handler through the context, not
    // through the arguments.
    auto answer = call(r.table, "save_file_atomic", {{"path", "/p.qlmr"}, {"content", "x"}, {"_seq", 12}}, "dashboard");
    ASSERT_TRUE(answer && answer->ok);
    EXPECT_EQ(answer->value, nullptr);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0], "dashboard:/p.qlmr:x");
}

TEST(CommandTable, OptionalKeysMayBeAbsentOrNull) {
    Recorder r;
    for (const Json& args : {Json{{"stem", "s"}}, Json{{"stem", "s"}, {"group", nullptr}}}) {
        auto answer = call(r.table, "list_backups", args);
        ASSERT_TRUE(answer && answer->ok);
        EXPECT_EQ(answer->value["group"], nullptr);
    }
    EXPECT_EQ(call(r.table, "list_backups", {{"stem", "s"}, {"group", "ab12"}})->value["group"], "ab12");
}

TEST(CommandTable, RefusesNamesOutsideItsLengthRuleAtRegistration) {
    // Names here must have 10 to 26 characters. "short" has 5 and already fails in add_sync, while
    // "list_backups" with 12 passes in the recorder.
    CommandTable table{10, 26};
    EXPECT_THROW(table.add_sync("short", [](const Args&, const CallContext&) { return Answer::success(); }),
                 std::logic_error);
}

TEST(EventScript, WritesNameAndDetailAsInertJson) {
    struct ScriptCase {
        const char* name;
        Json detail;
        const char* expected;
    };
    for (const auto& c : std::vector<ScriptCase>{
             {"host-file-save", nullptr, R"(window.dispatchEvent(new CustomEvent("host-file-save",{detail:null}));)"},
             {"host-open-recent", "/home/a/\"x\");alert(1);//.qlmr",
              R"(window.dispatchEvent(new CustomEvent("host-open-recent",{detail:"/home/a/\"x\");alert(1);//.qlmr"}));)"},
             {"host-open-recent", "caf\xC3\xA9 \xE2\x80\xA8",
              R"(window.dispatchEvent(new CustomEvent("host-open-recent",{detail:"caf\u00e9 \u2028"}));)"},
             {"book-pdf-done", Json{{"ok", true}, {"pages", 3}},
              R"(window.dispatchEvent(new CustomEvent("book-pdf-done",{detail:{"ok":true,"pages":3}}));)"},
         }) {
        EXPECT_EQ(qm::dispatch::event_script(c.name, c.detail), c.expected);
    }
}

}  // namespace
