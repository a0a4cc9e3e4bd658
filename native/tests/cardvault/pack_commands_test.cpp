/*
 * Drives the pack commands through VaultRun and checks both the command answers and the files they
 * leave behind. A sync takes a base64 container, stores it as received with a small meta file
 * beside it, and later commands answer from that pack. VaultRun objects opened on the same
 * directory share state only through those files, which is how the tests imitate a restart. Cards
 * and names have separate files and separate commands, so a test can change one and check that the
 * other stands still. Refused arguments, refused packs and failed writes are each checked for what
 * they must leave untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/base64.h"
#include "cardvault/pack_commands.h"
#include "cardvault/vault_commands_fixture.h"
#include "support/case_name.h"

namespace fs = std::filesystem;
using namespace qm::cardvault;
using qm::base64_encode;
using qm::test::make_pack;
using qm::test::publisher_key;
using qm::test::read_text;
using qm::test::signed_container;
using qm::test::stranger_key;
using qm::test::TempDir;
using qm::test::VaultRun;

namespace {

using qm::test::PrintTo;

// Five techniques with four different id values (1, 2, -3 and "x"), yet the tests expect
// techniqueCount 3: the repeated id 2 counts once and one more entry is left out. The version, 9,
// comes from inside this payload, since vault_sync takes no version argument.
const Json kCards = Json::parse(R"({"version":9,
    "techniques":[{"id":1,"name":"a"},{"id":2,"name":"b"},{"id":2,"name":"b2"},{"id":-3,"name":"c"},{"id":"x"}],
    "psych":[{"id":5,"title":"p"}]})");

// The answer expected both after a clear and when the stored pack no longer verifies, so
// vault_status alone does not tell those two apart.
const Json kNotReady = Json::parse(
    R"({"ready":false,"version":null,"sha256":null,"resyncAfterSecs":0,"techniqueCount":0,"psychCount":0})");

// EXPECT rather than ASSERT keeps the loop going, so one run lists each missing name.
TEST(CardvaultCommands, AreAllRegisteredUnderTheirNames) {
    TempDir dir;
    VaultRun run(dir.path());
    for (const char* name :
         {"vault_sync", "vault_status", "vault_get_techniques", "vault_get_psych", "vault_get_catalogue", "vault_clear",
          "names_sync", "names_status", "names_get_catalogue", "names_clear"})
        EXPECT_TRUE(run.table.contains(name)) << name;
}

// Compares dumped text, not Json values, so the order of the keys counts. "ready" before "version"
// before "sha256" is not alphabetical, so a Json type that sorts its keys would fail here.
TEST(CardvaultVaultStatus, KeepsItsKeyOrder) {
    VaultStatus s{true, 9u, std::string("d"), 5, 3, 1};
    EXPECT_EQ(to_json(s).dump(),
              R"({"ready":true,"version":9,"sha256":"d","resyncAfterSecs":5,"techniqueCount":3,"psychCount":1})");
    // Unset version and sha256 must appear as null; leaving the keys out would change the text.
    EXPECT_EQ(to_json(VaultStatus{}).dump(),
              R"({"ready":false,"version":null,"sha256":null,"resyncAfterSecs":0,"techniqueCount":0,"psychCount":0})");
}

// The digest passed in is deliberately not that of the pack: the sync must still succeed and hand
// the text back unchanged. What decides acceptance is the signature inside the container, while
// sha256 is only a label kept for the caller.
TEST(CardvaultSync, StoresTheVerifiedPackAndReportsDistinctIds) {
    TempDir dir;
    VaultRun run(dir.path());
    const std::string pack = make_pack(publisher_key(), kCards);
    // 1,700,086,400 is 86,400 more than the syncedAt value in the meta file below, and it comes
    // back as given, not converted to a remaining time.
    auto a = run.run("vault_sync", {{"packB64", base64_encode(pack)},
                                    {"sha256", "not-the-digest-of-these-bytes"},
                                    {"resyncAfterSecs", 1'700'086'400}});
    ASSERT_TRUE(a.ok) << a.error;
    const Json expected = Json::parse(R"({"ready":true,"version":9,"sha256":"not-the-digest-of-these-bytes",
        "resyncAfterSecs":1700086400,"techniqueCount":3,"psychCount":1})");
    EXPECT_EQ(a.value, expected);
    // vault_sync answers with the status itself, so a separate vault_status straight afterwards
    // has to give the same value.
    EXPECT_EQ(run.run("vault_status").value, expected);

    EXPECT_EQ(read_text(run.file(kCardsPackFile)), pack);  // exactly as received, still signed
    // The match is on the exact text: compact JSON in this key order, with syncedAt as a string
    // although the other times are numbers. It depends on the run's clock standing at 1700000000.
    EXPECT_EQ(read_text(run.file(kVaultMetaFile)),
              R"({"version":9,"sha256":"not-the-digest-of-these-bytes","resyncAfterSecs":1700086400,)"
              R"("syncedAt":"1700000000"})");
}

// A names payload carries no version of its own here, so the 7 in the meta file can only come from
// the argument. Unlike vault_sync, names_sync answers null, and names_status is a bare true or
// false.
TEST(CardvaultSync, NamesPackIsStoredWithTheCallersVersion) {
    TempDir dir;
    VaultRun run(dir.path());
    EXPECT_EQ(run.run("names_status").value, false);
    auto a = run.sync_names(Json::parse(R"({"names":[],"themes":[]})"), 7);
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_TRUE(a.value.is_null());
    EXPECT_EQ(run.run("names_status").value, true);
    // The names meta is indented by two spaces while the card meta is compact, so the two files
    // cannot share one expected format.
    EXPECT_EQ(read_text(run.file(kNamesMetaFile)),
              "{\n  \"version\": 7,\n  \"sha256\": \"names-digest\",\n  \"syncedAt\": \"1700000000\"\n}");
}

// The inner scope destroys the first run before the second opens the directory, so whatever the
// second one knows was read from disk. The publisher key lives as long as the process, which lets
// the stored signature verify again.
TEST(CardvaultNextRun, FindsWhatAnEarlierRunSynced) {
    TempDir dir;
    {
        VaultRun first(dir.path());
        ASSERT_TRUE(first.sync_cards(kCards).ok);
        ASSERT_TRUE(first.sync_names(Json::parse(R"({"names":[{"id":1}],"themes":[]})")).ok);
    }
    VaultRun next(dir.path());
    EXPECT_EQ(next.run("names_status").value, true);
    auto status = next.run("vault_status").value;
    EXPECT_EQ(status["ready"], true);
    EXPECT_EQ(status["sha256"], "digest-1");
    EXPECT_EQ(status["techniqueCount"], 3);
}

// The file is altered after the second run is built but before its first command. That order
// matters: a pack already held in memory would go on answering and the change on disk would not be
// noticed.
TEST(CardvaultNextRun, ReportsAPackChangedOnDiskAsNotReady) {
    TempDir dir;
    {
        VaultRun first(dir.path());
        ASSERT_TRUE(first.sync_cards(kCards).ok);
    }
    VaultRun next(dir.path());
    std::string pack = read_text(next.file(kCardsPackFile));
    // Index 25 lies past the 18 leading bytes (4 of magic, 14 reserved), so this flips one bit in
    // the eighth byte of the signed body.
    pack[25] = static_cast<char>(pack[25] ^ 1);
    qm::test::write_text(next.file(kCardsPackFile), pack);
    // The status hides the reason and just says not ready; a command that needs the pack reports
    // the signature error, not "no pack synced yet".
    EXPECT_EQ(next.run("vault_status").value, kNotReady);
    EXPECT_EQ(next.run("vault_get_catalogue").error, "SIGNATURE VERIFICATION FAILED — pack forged or corrupt");
}

// Selects the command under test and the pack and meta files that must survive it.
enum class Which { Cards, Names };

// One pack that must be refused. The container is built by a function, so signing happens when the
// test runs and not while the parameters are being listed.
struct RefusedCase {
    const char* name;
    Which which;
    std::function<std::string()> pack_b64;
    std::string error;
    // True when the message goes on with detail after a fixed start, so only that start is
    // compared.
    bool prefix = false;
};

// Takes its cases from the list below, which runs from bad base64 through length and signature to
// decompression.
class RefusedSync : public testing::TestWithParam<RefusedCase> {};

// A refused pack changes neither the files nor the pack in memory.
TEST_P(RefusedSync, LeavesThePreviousPackInPlace) {
    const auto& c = GetParam();
    TempDir dir;
    VaultRun run(dir.path());
    // Both packs are synced first, so there is something to lose on either side whichever command
    // is refused.
    ASSERT_TRUE(run.sync_cards(kCards).ok);
    ASSERT_TRUE(run.sync_names(Json::parse(R"({"names":[],"themes":[]})")).ok);
    const std::string pack_file = c.which == Which::Cards ? kCardsPackFile : kNamesPackFile;
    const std::string meta_file = c.which == Which::Cards ? kVaultMetaFile : kNamesMetaFile;
    // Files and status are read before the refused call, since afterwards there would be nothing
    // to compare with.
    const std::string pack_before = read_text(run.file(pack_file));
    const std::string meta_before = read_text(run.file(meta_file));
    const Json status_before = run.run("vault_status").value;

    // The digest "new" differs from the one stored before, so a meta file written too early would
    // show up in the comparison below.
    auto a = c.which == Which::Cards
                 ? run.run("vault_sync", {{"packB64", c.pack_b64()}, {"sha256", "new"}, {"resyncAfterSecs", 0}})
                 : run.run("names_sync", {{"packB64", c.pack_b64()}, {"sha256", "new"}, {"version", 2}});
    ASSERT_FALSE(a.ok);
    if (c.prefix)
        EXPECT_TRUE(a.error.starts_with(c.error)) << a.error;
    else
        EXPECT_EQ(a.error, c.error);

    EXPECT_EQ(read_text(run.file(pack_file)), pack_before);
    EXPECT_EQ(read_text(run.file(meta_file)), meta_before);
    // Checked for the names cases too: a refused names pack must not disturb the cards, and the
    // other way round.
    EXPECT_EQ(run.run("vault_status").value, status_before);
    EXPECT_EQ(run.run("names_status").value, true);
}

// Base64 ends in "=" only when the byte count is not a multiple of 3. The compressed size cannot
// be read off the payload, so the filler grows by one character at a time, from none, until the
// encoded pack ends that way.
std::string padded_pack_b64() {
    // A payload length that needs padding, so dropping it is a real fault.
    for (int extra = 0;; ++extra) {
        Json p = kCards;
        p["pad"] = std::string(extra, 'x');
        std::string b = base64_encode(make_pack(publisher_key(), p));
        if (b.back() == '=') return b;
    }
}

// Each case gets past the checks before the one it aims at. The forged packs are well formed but
// signed with the stranger's key; "QLVP" alone decodes properly but is only 4 bytes; the 40
// letters are signed by the publisher, so they fail only when decompressed.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, RefusedSync,
    testing::Values(
        RefusedCase{"CardsForged", Which::Cards, [] { return base64_encode(make_pack(stranger_key(), kCards)); },
                    "SIGNATURE VERIFICATION FAILED — pack forged or corrupt"},
        RefusedCase{"NamesForged", Which::Names,
                    [] { return base64_encode(make_pack(stranger_key(), Json::object())); },
                    "SIGNATURE VERIFICATION FAILED — pack forged or corrupt"},
        RefusedCase{"CardsWithoutBase64Padding", Which::Cards,
                    [] {
                        // Removes one or two "=" characters and nothing else, so the missing
                        // padding is the sole reason for refusal.
                        std::string b = padded_pack_b64();
                        while (b.back() == '=') b.pop_back();
                        return b;
                    },
                    "bad pack b64: ", true},
        RefusedCase{"NamesNotBase64", Which::Names, [] { return std::string("not base64!"); }, "bad pack b64: ", true},
        RefusedCase{"CardsTooShort", Which::Cards, [] { return base64_encode("QLVP"); }, "pack too short / truncated"},
        RefusedCase{"CardsSignedButNotGzip", Which::Cards,
                    [] { return base64_encode(signed_container(publisher_key(), std::string(40, 'j'))); },
                    "gunzip failed: ", true}),
    qm::test::CaseName());

// One set of arguments that must be refused, with the start of the expected message. "GOOD" as
// packB64 is a placeholder that the test swaps for a properly signed pack.
struct ArgCase {
    const char* name;
    const char* command;
    Json args;
    std::string error_start;
};

// Covers two kinds of refusal with different wording: a key that is absent, and a key that is
// present with an unusable value.
class SyncArguments : public testing::TestWithParam<ArgCase> {};

// The pack is valid wherever one is given, so the refusal can only come from the argument the case
// is about. The absence of both pack files shows that nothing was stored first.
TEST_P(SyncArguments, AreRefusedBeforeAnythingRuns) {
    const auto& c = GetParam();
    TempDir dir;
    VaultRun run(dir.path());
    // The parameter is const and shared, so the swap below needs its own copy.
    Json args = c.args;
    // contains has to come first: indexing a missing key on a non-const Json inserts it as null,
    // and the NoPack case would then send a null packB64 in place of none.
    if (args.contains("packB64") && args["packB64"] == "GOOD")
        args["packB64"] = base64_encode(make_pack(publisher_key(), kCards));
    auto a = run.run(c.command, args);
    ASSERT_FALSE(a.ok);
    EXPECT_TRUE(a.error.starts_with(c.error_start)) << a.error;
    EXPECT_FALSE(fs::exists(run.file(kCardsPackFile)));
    EXPECT_FALSE(fs::exists(run.file(kNamesPackFile)));
}

// An explicit null counts as a bad value, not as a missing key, and the text "5" is not converted
// to a number. The version must fit 32 unsigned bits: -1 lies below the range, and 4294967296 is
// one more than the largest value, 4294967295.
INSTANTIATE_TEST_SUITE_P(Cardvault, SyncArguments,
                         testing::Values(ArgCase{"ResyncNull",
                                                 "vault_sync",
                                                 {{"packB64", "GOOD"}, {"sha256", "d"}, {"resyncAfterSecs", nullptr}},
                                                 "invalid args `resyncAfterSecs` for command `vault_sync`"},
                                         ArgCase{"ResyncAsText",
                                                 "vault_sync",
                                                 {{"packB64", "GOOD"}, {"sha256", "d"}, {"resyncAfterSecs", "5"}},
                                                 "invalid args `resyncAfterSecs` for command `vault_sync`"},
                                         ArgCase{"NoPack",
                                                 "vault_sync",
                                                 {{"sha256", "d"}, {"resyncAfterSecs", 0}},
                                                 "command vault_sync missing required key packB64"},
                                         ArgCase{"NoDigest",
                                                 "vault_sync",
                                                 {{"packB64", "GOOD"}, {"resyncAfterSecs", 0}},
                                                 "command vault_sync missing required key sha256"},
                                         ArgCase{"NamesVersionNegative",
                                                 "names_sync",
                                                 {{"packB64", "GOOD"}, {"sha256", "d"}, {"version", -1}},
                                                 "invalid args `version` for command `names_sync`"},
                                         ArgCase{"NamesVersionAbove32Bits",
                                                 "names_sync",
                                                 {{"packB64", "GOOD"}, {"sha256", "d"}, {"version", 4294967296}},
                                                 "invalid args `version` for command `names_sync`"},
                                         ArgCase{"NamesVersionMissing",
                                                 "names_sync",
                                                 {{"packB64", "GOOD"}, {"sha256", "d"}},
                                                 "command names_sync missing required key version"}),
                         qm::test::CaseName());

// Clearing must remove both files and the pack in memory; if either stayed behind, a later command
// could still find the cards. A fresh sync of the same pack then has to work as if it were the
// first.
TEST(CardvaultClear, ForgetsThePackUntilTheNextSync) {
    TempDir dir;
    VaultRun run(dir.path());
    ASSERT_TRUE(run.sync_cards(kCards).ok);
    auto a = run.run("vault_clear");
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_TRUE(a.value.is_null());
    EXPECT_FALSE(fs::exists(run.file(kCardsPackFile)));
    EXPECT_FALSE(fs::exists(run.file(kVaultMetaFile)));
    EXPECT_EQ(run.run("vault_status").value, kNotReady);
    // Ids 1 and 5 do exist in kCards, so the error comes from the cleared pack and not from an
    // unknown id.
    for (auto [name, args] : {std::pair<const char*, Json>{"vault_get_catalogue", Json::object()},
                              {"vault_get_techniques", {{"ids", {1}}}},
                              {"vault_get_psych", {{"ids", {5}}}}})
        EXPECT_EQ(run.run(name, args).error, "no pack synced yet") << name;
    ASSERT_TRUE(run.sync_cards(kCards).ok);
    EXPECT_EQ(run.run("vault_status").value["ready"], true);
}

// Both packs are present before the clear, so a names_clear that removed too much would show in
// the card status at the end.
TEST(CardvaultClear, NamesClearLeavesTheCardPackAlone) {
    TempDir dir;
    VaultRun run(dir.path());
    ASSERT_TRUE(run.sync_cards(kCards).ok);
    ASSERT_TRUE(run.sync_names(Json::parse(R"({"names":[],"themes":[]})")).ok);
    ASSERT_TRUE(run.run("names_clear").ok);
    EXPECT_EQ(run.run("names_status").value, false);
    // The names commands have their own wording for an absent pack, different from the one the
    // card commands use.
    EXPECT_EQ(run.run("names_get_catalogue").error, "no names pack synced yet");
    EXPECT_FALSE(fs::exists(run.file(kNamesMetaFile)));
    EXPECT_EQ(run.run("vault_status").value["ready"], true);
}

// Clearing is safe to repeat: files that are not there count as already removed, and the answer is
// the same null as after a real clear.
TEST(CardvaultClear, WithNothingEverSyncedAnswersNull) {
    TempDir dir;
    VaultRun run(dir.path());
    for (const char* name : {"vault_clear", "names_clear"}) {
        auto a = run.run(name);
        EXPECT_TRUE(a.ok) << name << ": " << a.error;
        EXPECT_TRUE(a.value.is_null());
    }
}

// A write that fails part-way leaves the pack in memory as it was; one
// that fails on the meta keeps the new container beside the old meta.
TEST(CardvaultSync, AFailedWriteKeepsThePackInMemory) {
    TempDir dir;
    VaultRun run(dir.path());
    ASSERT_TRUE(run.sync_cards(kCards).ok);
    // Kept so that the meta file can be shown to be unchanged after the failed write.
    const std::string old_meta = read_text(run.file(kVaultMetaFile));
    // A folder where the meta's temporary file goes cannot be replaced.
    fs::create_directories(run.file(std::string(kVaultMetaFile) + ".saving.tmp"));
    // Same cards with version 10 in place of 9, so the status at the end tells which of the two
    // packs is in use.
    Json newer = kCards;
    newer["version"] = 10;
    auto a = run.sync_cards(newer, "digest-2");
    ASSERT_FALSE(a.ok);
    // The number after "os error" depends on the platform, so only the fixed part of the message
    // is looked for.
    EXPECT_NE(a.error.find("(os error "), std::string::npos) << a.error;
    EXPECT_EQ(read_text(run.file(kVaultMetaFile)), old_meta);
    // Signing and compressing are deterministic, so the new container can be
    // recognised byte for byte.
    EXPECT_EQ(read_text(run.file(kCardsPackFile)), make_pack(publisher_key(), newer));
    // The container on disk is already version 10, yet the status still says 9 with the old
    // digest. It therefore comes from memory, which changes only once both files have been
    // written.
    auto status = run.run("vault_status").value;
    EXPECT_EQ(status["version"], 9);
    EXPECT_EQ(status["sha256"], "digest-1");
}

}  // namespace
