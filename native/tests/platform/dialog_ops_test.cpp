// The dialog operations: what the page's arguments ask of the dialog, what
// a malformed call is told, and how the user's choice comes back.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/command_table.h"
#include "platform/dialog_op_table.h"
#include "platform/path_grants.h"
#include "support/call.h"

using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::platform::ChooserKind;
using qm::platform::ChooserRequest;
using qm::platform::MessageKind;
using qm::platform::MessageRequest;
using qm::test::call;

namespace {

// Keeps what was asked and answers at once with the prepared choice.
struct RecordingDialogs : qm::platform::DialogHost {
    std::vector<ChooserRequest> choosers;
    std::vector<MessageRequest> messages;
    std::string parent;
    // An empty optional stands for a cancelled chooser.
    std::optional<std::string> chosen;
    bool ok = true;

    void choose_path(const std::string& parent_label, const ChooserRequest& r,
                     std::function<void(std::optional<std::string>)> done) override {
        // The request is stored before `done` runs. Since `done` is called inside this method, the
        // answer is ready when call() returns and the tests need no event loop.
        parent = parent_label;
        choosers.push_back(r);
        done(chosen);
    }
    void show_message(const std::string& parent_label, const MessageRequest& r,
                      std::function<void(bool)> done) override {
        parent = parent_label;
        messages.push_back(r);
        done(ok);
    }
};

// Registers the operations without a PathGrants; the grant tests build their own table because
// they need to pass one in.
struct Dialogs {
    std::shared_ptr<RecordingDialogs> host = std::make_shared<RecordingDialogs>();
    CommandTable table;
    Dialogs() { qm::platform::register_dialog_ops(table, host); }
};

// Flattens the filters to one line so a case can state them as text. A comma follows each
// extension and a semicolon each filter, so a filter without extensions still shows: `Any` with
// none and `Word` with docx and DOC give "Any:;Word:docx,DOC,;".
std::string filters_text(const std::vector<qm::platform::FileFilter>& filters) {
    std::string out;
    for (const auto& f : filters) {
        out += f.name + ":";
        for (const auto& e : f.extensions) out += e + ",";
        out += ";";
    }
    return out;
}

TEST(DialogOps, ChoosersTakeWhatThePageAsksWithDefaultsForTheRest) {
    struct ChooserCase {
        const char* op;
        Json args;
        ChooserKind kind;
        const char* title;
        const char* filters;
        const char* default_path;
    };
    const Json pdf = Json::array({{{"name", "PDF"}, {"extensions", Json::array({"pdf"})}}});
    // A missing key and an explicit null both give the default, as the rows with no arguments and
    // with a null title show. Extensions keep their order and letter case, and a filter without
    // `extensions` is accepted with none. The default title is Open or Save, depending on the
    // operation.
    for (const auto& c : std::vector<ChooserCase>{
             {"plugin:dialog|open", Json::object(), ChooserKind::OpenFile, "Open", "", ""},
             {"plugin:dialog|open",
              {{"directory", false}, {"filters", pdf}},
              ChooserKind::OpenFile,
              "Open",
              "PDF:pdf,;",
              ""},
             {"plugin:dialog|open", {{"directory", nullptr}, {"title", nullptr}}, ChooserKind::OpenFile, "Open", "", ""},
             // A folder chooser drops its filters: they would hide folders.
             {"plugin:dialog|open",
              {{"directory", true}, {"filters", pdf}, {"title", "Pick"}},
              ChooserKind::OpenFolder,
              "Pick",
              "",
              ""},
             {"plugin:dialog|open",
              {{"filters",
                Json::array({{{"name", "Any"}}, {{"name", "Word"}, {"extensions", Json::array({"docx", "DOC"})}}})}},
              ChooserKind::OpenFile,
              "Open",
              "Any:;Word:docx,DOC,;",
              ""},
             {"plugin:dialog|save",
              {{"defaultPath", "/home/a/Book.pdf"}, {"filters", pdf}},
              ChooserKind::Save,
              "Save",
              "PDF:pdf,;",
              "/home/a/Book.pdf"},
             // Save has no folder mode.
             {"plugin:dialog|save", {{"directory", true}}, ChooserKind::Save, "Save", "", ""},
         }) {
        SCOPED_TRACE(std::string(c.op) + " " + c.args.dump());
        Dialogs d;
        // The same path is chosen in every row and differs from the `defaultPath` used below, so
        // the answer must come from the host.
        d.host->chosen = "/home/a/Book.qlmr";
        auto answer = call(d.table, c.op, c.args, "dashboard");
        ASSERT_TRUE(answer && answer->ok) << (answer ? answer->error : "no answer");
        EXPECT_EQ(answer->value, "/home/a/Book.qlmr");
        // The calling window's label reaches the host as the dialog's parent.
        EXPECT_EQ(d.host->parent, "dashboard");
        ASSERT_EQ(d.host->choosers.size(), 1u);
        const ChooserRequest& r = d.host->choosers[0];
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(filters_text(r.filters), c.filters);
        EXPECT_EQ(r.default_path, c.default_path);
    }
}

TEST(DialogOps, ACancelledChooserAnswersNull) {
    Dialogs d;
    // Cancelling is a normal outcome: the call succeeds with null rather than failing, so the page
    // has to look at the value.
    d.host->chosen = std::nullopt;
    auto answer = call(d.table, "plugin:dialog|save", Json::object());
    ASSERT_TRUE(answer && answer->ok);
    EXPECT_EQ(answer->value, nullptr);
}

// Only the person's choice becomes a grant: not the page's suggestion, not a
// cancelled chooser, not a message.
TEST(DialogOps, TheChosenPathIsGrantedAndNothingThePageNamed) {
    struct GrantCase {
        const char* op;
        Json args;
        std::optional<std::string> chosen;
    };
    const std::string suggested = "/media/usb/Suggested.qlmr";
    // The suggested path differs from each chosen path, so a grant for it could come only from the
    // arguments. The folder row checks that a directory choice is granted like a file. The message
    // row also prepares a choice, but show_message does not hand it out, and the path in its text
    // must not be granted.
    for (const auto& c : std::vector<GrantCase>{
             {"plugin:dialog|open", {{"defaultPath", suggested}}, "/media/usb/Novel.qlmr"},
             {"plugin:dialog|save", {{"defaultPath", suggested}}, "/media/usb/Novel.docx"},
             {"plugin:dialog|open", {{"directory", true}, {"defaultPath", suggested}}, "/media/usb/Pkg.scriv"},
             {"plugin:dialog|save", {{"defaultPath", suggested}}, std::nullopt},
             {"plugin:dialog|message", {{"message", suggested}}, "/media/usb/Novel.qlmr"},
         }) {
        SCOPED_TRACE(std::string(c.op) + " " + c.args.dump());
        // The grants object is shared with the registered operations, so the test sees what they
        // add during the call.
        auto grants = std::make_shared<qm::platform::PathGrants>();
        auto host = std::make_shared<RecordingDialogs>();
        host->chosen = c.chosen;
        CommandTable table;
        qm::platform::register_dialog_ops(table, host, grants);
        auto answer = call(table, c.op, c.args);
        ASSERT_TRUE(answer && answer->ok);
        bool chooser = std::string(c.op) != "plugin:dialog|message";
        // True exactly when a chooser ran and returned a path. For a cancelled chooser or a
        // message the right side is false, so none of the three paths may be covered.
        EXPECT_EQ(grants->covers("/media/usb/Novel.qlmr") || grants->covers("/media/usb/Novel.docx") ||
                      grants->covers("/media/usb/Pkg.scriv"),
                  chooser && c.chosen.has_value());
        EXPECT_FALSE(grants->covers(suggested));
    }
}

// A package saved under a bare name is written with ".scriv" added, so that
// name is granted too; other saves are granted only as chosen.
TEST(DialogOps, APackageSavedWithoutItsExtensionIsGrantedWithIt) {
    const Json scriv = Json::array({{{"name", "Scrivener Project"}, {"extensions", Json::array({"scriv"})}}});
    const Json text = Json::array({{{"name", "File"}, {"extensions", Json::array({"txt"})}}});
    struct Case {
        Json filters;
        std::string chosen;
        std::string also;
        bool covered;
    };
    // With the scriv filter, Novel gains a second grant for Novel.scriv. Novel.SCRIV already has
    // the extension in another letter case, so Novel.SCRIV.scriv is not granted. With the txt
    // filter nothing is added, even for the same bare name.
    for (const auto& c : std::vector<Case>{
             {scriv, "/media/usb/Novel", "/media/usb/Novel.scriv", true},
             {scriv, "/media/usb/Novel.SCRIV", "/media/usb/Novel.SCRIV.scriv", false},
             {text, "/media/usb/Novel", "/media/usb/Novel.scriv", false},
         }) {
        SCOPED_TRACE(c.chosen + " " + c.filters.dump());
        auto grants = std::make_shared<qm::platform::PathGrants>();
        auto host = std::make_shared<RecordingDialogs>();
        host->chosen = c.chosen;
        CommandTable table;
        qm::platform::register_dialog_ops(table, host, grants);
        auto answer = call(table, "plugin:dialog|save", {{"filters", c.filters}});
        ASSERT_TRUE(answer && answer->ok);
        // The exact chosen name is granted in each row, whether or not the second name is.
        EXPECT_TRUE(grants->covers(c.chosen));
        EXPECT_EQ(grants->covers(c.also), c.covered);
    }
}

TEST(DialogOps, MalformedArgumentsAreRejectedBeforeADialogOpens) {
    struct BadCase {
        Json args;
        const char* expected;
    };
    // The filter rows share this beginning and give just the rest; the `directory` and `title`
    // rows spell out the full text.
    const std::string prefix = "invalid args `filters` for command `plugin:dialog|open`: ";
    // The messages name the place of the fault: an index for the filter and, inside it, one for
    // the extension. In the last row the second extension is null, giving
    // filters[0].extensions[1]. One bad item is enough to refuse the call, even after a valid one,
    // as in the filters[1] row.
    for (const auto& c : std::vector<BadCase>{
             {{{"directory", "yes"}},
              "invalid args `directory` for command `plugin:dialog|open`: expected a boolean, "
              "found a string"},
             {{{"title", 3}},
              "invalid args `title` for command `plugin:dialog|open`: expected a string, found an integer"},
             {{{"filters", "pdf"}}, "expected a list of filters, found a string"},
             {{{"filters", Json::array({"PDF"})}}, "filters[0]: expected a filter {name, extensions}, found a string"},
             {{{"filters", Json::array({{{"extensions", Json::array({"pdf"})}}})}}, "filters[0]: missing field `name`"},
             {{{"filters", Json::array({{{"name", "a"}}, {{"name", 3}}})}},
              "filters[1]: invalid type for `name`: expected a string, found an integer"},
             {{{"filters", Json::array({{{"name", "a"}, {"extensions", "pdf"}}})}},
              "filters[0]: invalid type for `extensions`: expected a list of strings, found a string"},
             {{{"filters", Json::array({{{"name", "a"}, {"extensions", Json::array({"pdf", nullptr})}}})}},
              "filters[0].extensions[1]: expected a string, found null"},
         }) {
        SCOPED_TRACE(c.args.dump());
        Dialogs d;
        auto answer = call(d.table, "plugin:dialog|open", c.args);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->ok);
        std::string expected = c.expected;
        if (!expected.starts_with("invalid args")) expected = prefix + expected;
        // Compared whole, so a change of wording in the operations needs the same change here.
        EXPECT_EQ(answer->error, expected);
        EXPECT_TRUE(d.host->choosers.empty());
    }
}

TEST(DialogOps, MessagesTakeTheirTextsAndButtons) {
    struct MessageCase {
        Json args;
        MessageKind kind;
        bool with_cancel;
        const char* title;
        const char* message;
        const char* ok_label;
        const char* cancel_label;
    };
    // With no arguments the box gets a fixed title, an empty message, no cancel button and the
    // kind Info. The kind `question` falls back to Info instead of failing, and null `buttons`
    // counts as missing. The cancel label is filled in even when with_cancel is false.
    for (const auto& c : std::vector<MessageCase>{
             {Json::object(), MessageKind::Info, false, "Quillmere", "", "OK", "Cancel"},
             {{{"kind", "warning"},
               {"buttons", "okCancel"},
               {"title", "Replace?"},
               {"message", "It exists."},
               {"okLabel", "Replace"},
               {"cancelLabel", "Keep"}},
              MessageKind::Warning,
              true,
              "Replace?",
              "It exists.",
              "Replace",
              "Keep"},
             {{{"kind", "error"}, {"buttons", "ok"}}, MessageKind::Error, false, "Quillmere", "", "OK", "Cancel"},
             {{{"kind", "question"}, {"buttons", nullptr}}, MessageKind::Info, false, "Quillmere", "", "OK", "Cancel"},
         }) {
        SCOPED_TRACE(c.args.dump());
        Dialogs d;
        // False differs from the host's default, so the value checked below must have come through
        // `done`. A declined box still answers ok; the choice is in the value.
        d.host->ok = false;
        auto answer = call(d.table, "plugin:dialog|message", c.args);
        ASSERT_TRUE(answer && answer->ok);
        EXPECT_EQ(answer->value, false);
        ASSERT_EQ(d.host->messages.size(), 1u);
        const MessageRequest& r = d.host->messages[0];
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.with_cancel, c.with_cancel);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.ok_label, c.ok_label);
        EXPECT_EQ(r.cancel_label, c.cancel_label);
    }
}

}  // namespace
