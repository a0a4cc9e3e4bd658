/*
 * Calls the backup commands through a command table, by name and with JSON arguments, and checks
 * the answers. Commands builds a temporary shell and registers the handlers on its environment;
 * run sends one call and returns its Answer. The long test is a single sequence on one folder:
 * rotation makes the copy that listing, summary and protection then read, and deletion counts what
 * rotation and protection left behind. Its steps cannot be reordered without changing the expected
 * values.
 */
#include <gtest/gtest.h>

#include "backups/backup_commands.h"
#include "backup_fixture.h"
#include "support/call.h"

namespace fs = std::filesystem;
using qm::dispatch::CommandTable;
using qm::dispatch::Json;
using qm::test::at;
using qm::test::BackupShell;
using qm::test::call;
using qm::test::kT;
using qm::test::write_text;

namespace {

struct Commands {
    // The lambdas in shell.env capture this shell's address, so a Commands has to stay where it
    // was built.
    BackupShell shell;
    CommandTable table{10, 26};
    Commands() { qm::backups::register_backup_commands(table, shell.env); }
    qm::dispatch::Answer run(const std::string& name, const Json& args) {
        auto a = call(table, name, args);
        // An unregistered name throws and fails the test, instead of dereferencing an empty
        // result.
        if (!a) throw std::runtime_error("unknown command " + name);
        return *a;
    }
};

TEST(BackupCommands, RegistersTheFiveCommands) {
    Commands c;
    EXPECT_EQ(c.table.names(), (std::vector<std::string>{"backups_summary", "delete_project_backups", "list_backups",
                                                         "protect_backup", "rotate_qlmr_backup"}));
}

TEST(BackupCommands, ArgumentsAreCheckedBeforeAnythingIsWritten) {
    struct ArgCase {
        const char* command;
        Json args;
        std::string error_part;
    };
    Commands c;
    std::string source = c.shell.project("Novel.qlmr").string();
    write_text(source, "{}");
    // The source file exists, so a refusal comes from the arguments. 5000000000 is a whole number,
    // but lies above 4294967295, the largest 32-bit unsigned value.
    for (const auto& a : std::vector<ArgCase>{
             {"rotate_qlmr_backup", {{"keep", 10}}, "missing required key source"},
             {"rotate_qlmr_backup", {{"source", source}}, "missing required key keep"},
             {"rotate_qlmr_backup", {{"source", source}, {"keep", -1}}, "`keep`"},
             {"rotate_qlmr_backup", {{"source", source}, {"keep", 10}, {"minGapMs", 1.5}}, "`minGapMs`"},
             {"rotate_qlmr_backup", {{"source", source}, {"keep", 10}, {"tag", 3}}, "`tag`"},
             {"rotate_qlmr_backup", {{"source", source}, {"keep", 10}, {"dailyKeep", 5000000000LL}}, "`dailyKeep`"},
             {"protect_backup", Json::object(), "missing required key path"},
             {"list_backups", {{"stem", nullptr}}, "`stem`"},
             {"delete_project_backups", {{"stem", 1}}, "`stem`"}}) {
        auto answer = c.run(a.command, a.args);
        EXPECT_FALSE(answer.ok) << a.command << " " << a.args.dump();
        EXPECT_NE(answer.error.find(a.error_part), std::string::npos) << answer.error;
    }
    // All rows share one shell, so this single check at the end covers every refused call.
    EXPECT_FALSE(fs::exists(c.shell.backups())) << "no command ran";
}

TEST(BackupCommands, AnswerWithTheRecordsThePageReads) {
    Commands c;
    std::string source = c.shell.project("Novel.qlmr").string();
    write_text(source, R"({"containerId":"c1a2b3c4"})");

    auto rotated = c.run("rotate_qlmr_backup", {{"source", source},
                                                {"keep", 3},
                                                {"tag", "clear-track"},
                                                {"label", "Act 1: The Call"},
                                                {"content", nullptr},
                                                {"ignored", true}});
    ASSERT_TRUE(rotated.ok) << rotated.error;
    EXPECT_EQ(rotated.value, Json(true));
    // The clock has not moved since the first rotation, so the gap is 0 ms, below the 60000 asked
    // for: the call succeeds but answers false.
    auto held = c.run("rotate_qlmr_backup", {{"source", source}, {"keep", 10}, {"minGapMs", 60000}});
    EXPECT_EQ(held.value, Json(false));

    std::string name = at("Novel@c1a2b3c4", 0, "clear-track--Act 1- The Call");
    std::string path = (c.shell.backups() / name).string();
    auto listed = c.run("list_backups", {{"stem", "Novel"}});
    ASSERT_TRUE(listed.ok);
    // The 26 bytes are the length of the source text written above, and the colon of the label has
    // become a hyphen.
    EXPECT_EQ(listed.value, Json::parse(R"([{"path":")" + path + R"(","ts_ms":)" + std::to_string(kT) +
                                        R"(,"tag":"clear-track","label":"Act 1- The Call","bytes":26}])"));

    auto summary = c.run("backups_summary", Json::object());
    EXPECT_EQ(summary.value, Json::parse(R"([{"stem":"Novel@c1a2b3c4","count":1,"bytes":26,"newest_ts_ms":)" +
                                         std::to_string(kT) + "}]"));

    auto protectedCopy = c.run("protect_backup", {{"path", path}});
    ASSERT_TRUE(protectedCopy.ok) << protectedCopy.error;
    EXPECT_EQ(protectedCopy.value,
              Json((fs::canonical(c.shell.backups()) / at("Novel@c1a2b3c4", 0, "outside")).string()));
    auto refused = c.run("protect_backup", {{"path", source}});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "not a backup");

    auto deleted = c.run("delete_project_backups", {{"stem", "Novel@c1a2b3c4"}});
    // Two files go: the rotated copy and the "outside" copy made by protect_backup. Both carry the
    // same group stem.
    EXPECT_EQ(deleted.value, Json(2));
    auto refusedRotation = c.run("rotate_qlmr_backup", {{"source", "/p/notes.txt"}, {"keep", 1}});
    EXPECT_FALSE(refusedRotation.ok);
}

}  // namespace
