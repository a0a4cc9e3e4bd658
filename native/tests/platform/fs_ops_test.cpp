/*
 * Sends file commands by name through a command table and compares their answers with what is on
 * the disk. Each test builds its own Ops: a temporary root with a home folder, a data folder path,
 * and a callback that hands both to the registered commands as their scope. Tests place or read
 * files directly with the helpers where a command's result needs an independent check. A refused
 * call still gives an answer, with ok false and a text, so tests that expect one first check that
 * an answer came back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/base64.h"
#include "dispatch/command_table.h"
#include "platform/fs_ops.h"
#include "support/call.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::test::call;
using qm::test::read_text;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

struct Ops {
    TempDir root;
    CommandTable table;
    qm::platform::FsScope scope;

    Ops() {
        scope.home = root / "home";
        scope.app_data = root / "data" / "quillmere";
        scope.downloads = scope.home / "Downloads";
        // Only home is made here. The data folder stays absent, because
        // DataFolderFilesAreCreatedWithTheFolder asserts that the first write creates it.
        fs::create_directories(scope.home);
        // The callback holds this and reads scope when it is called, so an Ops must stay at its
        // address for as long as its table is used.
        qm::platform::register_fs_ops(table, [this]() -> qm::Result<qm::platform::FsScope> { return scope; });
    }
    // rel has to be relative: joining an absolute path with / drops home and yields the absolute
    // path alone.
    std::string home(const std::string& rel) { return (scope.home / rel).string(); }
};

TEST(FsOps, TextAndBytesRoundTrip) {
    Ops ops;
    ASSERT_TRUE(
        call(ops.table, "plugin:fs|write_text_file", {{"path", ops.home("a.md")}, {"content", "# Caf\xC3\xA9"}})->ok);
    EXPECT_EQ(call(ops.table, "plugin:fs|read_text_file", {{"path", ops.home("a.md")}})->value, "# Caf\xC3\xA9");

    // The length 6 is given because a plain literal would end at the zero byte and keep 4 bytes.
    // The last byte, FF, cannot occur in UTF-8, so this content could not pass through the text
    // commands.
    std::string bytes("PK\x03\x04\x00\xFF", 6);
    ASSERT_TRUE(
        call(ops.table, "plugin:fs|write_file", {{"path", ops.home("b.zip")}, {"dataB64", qm::base64_encode(bytes)}})
            ->ok);
    EXPECT_EQ(read_text(ops.scope.home / "b.zip"), bytes);
    EXPECT_EQ(call(ops.table, "plugin:fs|read_file", {{"path", ops.home("b.zip")}})->value, qm::base64_encode(bytes));

    auto stat = call(ops.table, "plugin:fs|stat", {{"path", ops.home("b.zip")}})->value;
    // The size is that of the decoded bytes, 6, and not of the base64 text, which has 8
    // characters.
    EXPECT_EQ(stat["size"], 6);
    EXPECT_EQ(stat["isFile"], true);
    EXPECT_GT(stat["mtimeMs"].get<uint64_t>(), 0u);
}

TEST(FsOps, RefusalsAndFailuresAreErrorTexts) {
    Ops ops;
    // Written with the helper, since the text command could not carry these two invalid bytes.
    write_text(ops.scope.home / "bad.txt", std::string("\xFF\xFE", 2));
    struct FailCase {
        const char* op;
        Json args;
        const char* error_part;
    };
    for (const auto& c : std::vector<FailCase>{
             {"plugin:fs|read_text_file", {{"path", ops.home("bad.txt")}}, "valid UTF-8"},
             {"plugin:fs|read_text_file", {{"path", ops.home("none.txt")}}, "No such file"},
             {"plugin:fs|write_text_file", {{"path", "/etc/evil.qlmr"}, {"content", "x"}}, "outside"},
             {"plugin:fs|write_text_file", {{"path", ops.home(".profile.txt")}, {"content", "x"}}, "hidden"},
             {"plugin:fs|write_file", {{"path", ops.home("x.png")}, {"dataB64", "not base64!"}}, "invalid args"},
             {"plugin:appdata|write_text", {{"name", "../escape.json"}, {"content", "{}"}}, "bare file name"},
             {"plugin:appdata|read_text", {{"name", "missing.json"}}, "No such file"},
         }) {
        auto a = call(ops.table, c.op, c.args);
        ASSERT_TRUE(a.has_value()) << c.op;
        EXPECT_FALSE(a->ok) << c.op;
        // Only a part of each text is compared, enough to tell which rule refused the call.
        EXPECT_NE(a->error.find(c.error_part), std::string::npos) << c.op << ": " << a->error;
    }
    EXPECT_FALSE(fs::exists("/etc/evil.qlmr"));
}

TEST(FsOps, DataFolderFilesAreCreatedWithTheFolder) {
    Ops ops;
    ASSERT_FALSE(fs::exists(ops.scope.app_data));
    ASSERT_TRUE(
        call(ops.table, "plugin:appdata|write_text", {{"name", "qm-recent-files-v1.json"}, {"content", "[]"}})->ok);
    EXPECT_EQ(read_text(ops.scope.app_data / "qm-recent-files-v1.json"), "[]");
    EXPECT_EQ(call(ops.table, "plugin:appdata|read_text", {{"name", "qm-recent-files-v1.json"}})->value, "[]");
    ASSERT_TRUE(call(ops.table, "plugin:appdata|remove", {{"name", "qm-recent-files-v1.json"}})->ok);
    EXPECT_FALSE(fs::exists(ops.scope.app_data / "qm-recent-files-v1.json"));
}

TEST(FsOps, ListsAFolder) {
    Ops ops;
    write_text(ops.scope.home / "Pkg.scriv" / "Pkg.scrivx", "<x/>");
    fs::create_directories(ops.scope.home / "Pkg.scriv" / "Files");
    auto entries = call(ops.table, "plugin:fs|read_dir", {{"path", ops.home("Pkg.scriv")}})->value;
    ASSERT_EQ(entries.size(), 2u);
    // The order of a listing is not fixed, so folders are counted: 1 of 2 entries leaves exactly
    // one that is not a folder.
    int dirs = 0;
    for (const auto& e : entries) dirs += e["isDir"].get<bool>() ? 1 : 0;
    EXPECT_EQ(dirs, 1);
}

TEST(FsOps, SameFileComparesFilesNotPathTexts) {
    Ops ops;
    // Both files hold the same text, so a comparison by content would wrongly take Twin for
    // Harbour.
    write_text(ops.scope.home / "Books" / "Harbour.qlmr", "{}");
    write_text(ops.scope.home / "Books" / "Twin.qlmr", "{}");
    fs::create_directory_symlink(ops.scope.home / "Books", ops.scope.home / "Shelf");
    fs::create_hard_link(ops.scope.home / "Books" / "Harbour.qlmr", ops.scope.home / "Hard.qlmr");
    struct Case {
        const char* other;
        bool same;
    };
    for (const auto& c : std::vector<Case>{
             {"Books/Harbour.qlmr", true},
             {"Shelf/Harbour.qlmr", true},  // the folder reached through a link
             {"Hard.qlmr", true},           // a second name of the one file
             {"Books/Twin.qlmr", false},    // same content, another file
             {"Books/New.qlmr", false},     // not written yet
         }) {
        auto a = call(ops.table, "plugin:fs|same_file",
                      {{"path", ops.home("Books/Harbour.qlmr")}, {"other", ops.home(c.other)}});
        // A path with no file yet must still give ok with the value false, not an error.
        ASSERT_TRUE(a.has_value() && a->ok) << c.other;
        EXPECT_EQ(a->value, c.same) << c.other;
    }
    // The first path is one the loop already had accepted, so the refusal can only come from the
    // second: both are held to the scope.
    auto refused = call(ops.table, "plugin:fs|same_file",
                        {{"path", ops.home("Books/Harbour.qlmr")}, {"other", "/etc/passwd"}});
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->ok);
}

}  // namespace
