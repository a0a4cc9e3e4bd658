/*
 * Checks how the store turns files on disk into loaded state: cards indexed by id, the version
 * read from a payload, the two meta files written and read back, and signed packs opened against
 * the accepted keys. Most tests build a Shell, put files into its vault folder, then call a store
 * function with a fresh VaultState or NamesState and look at the status and at the state. Files
 * have to be in place before the load they are meant for, because a load that succeeds is not
 * repeated from disk. The parameterised suites keep one row per case, usually with the exact error
 * text expected.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "cardvault/pack_fixture.h"
#include "cardvault/store.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace qm::cardvault;
using qm::test::make_pack;
using qm::test::publisher_key;
using qm::test::read_text;
using qm::test::stranger_key;
using qm::test::TempDir;
using qm::test::write_text;

namespace {

using qm::test::PrintTo;

// A data folder of its own, a fixed clock and the publisher's key.
struct Shell {
    TempDir dir;
    VaultEnv env;

    Shell() {
        // The lambda captures this, so a Shell has to stay where it was built: a copy would carry
        // a callback that still points at the first one's folder.
        env.app_dir = [this]() -> qm::Result<fs::path> {
            return dir / "data";
        };
        env.now_secs = [] {
            return uint64_t{1'700'000'000};
        };
        // Only the publisher's key is set here. Tests about packs signed by the build set
        // bundled_key_hex themselves.
        env.pack_key_hex = publisher_key().public_hex();
    }
    // Built from dir and not from env.app_dir, so a test that replaces app_dir does not move the
    // path returned here.
    fs::path file(const std::string& name) const { return dir / "data" / kVaultFolder / name; }
    // Const, because the arrange functions of the load cases receive a const Shell and still have
    // to place files.
    void put(const std::string& name, const std::string& content) const { write_text(file(name), content); }
};

// Measured against the Shell clock of 1700000000, this sync happened 10000 seconds ago and the
// next is due in 3600. The digest "abc" is far too short for a real SHA-256, so a load that
// succeeds with it shows that the pack is not compared with it.
const std::string kGoodMeta = R"({"version":4,"sha256":"abc","resyncAfterSecs":1700003600,"syncedAt":"1699990000"})";
// The names meta has no resyncAfterSecs; its three keys are enough for a good load.
const std::string kGoodNamesMeta = R"({"version":2,"sha256":"def","syncedAt":"1699990000"})";

struct IndexCase {
    const char* name;
    Json cards;
    std::map<int64_t, std::string> expected;  // id → the "name" of the card kept
};

class IndexById : public testing::TestWithParam<IndexCase> {};

// Reduces the index to id and name in a std::map, so one comparison covers the ids kept, the ids
// left out and which of several equal ids won.
TEST_P(IndexById, KeepsIntegerIdsOnlyAndTheLastOfEqualOnes) {
    const auto& c = GetParam();
    std::map<int64_t, std::string> got;
    // A kept card without a name would show up as an empty text instead of throwing.
    for (const auto& [id, card] : index_by_id(c.cards)) got[id] = card.value("name", "");
    EXPECT_EQ(got, c.expected);
}

// What counts is the JSON number type, not the numeric value: 3.0 is parsed as a float and dropped
// although it is whole. 9223372036854775807 is the largest int64_t and is kept; one more parses as
// an unsigned number that does not fit, and is dropped rather than wrapped to a negative id. Input
// that is no array gives an empty index, not an error.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, IndexById,
    testing::Values(
        IndexCase{"LaterDuplicateWins",
                  Json::parse(R"([{"id":7,"name":"a"},{"id":8,"name":"b"},{"id":7,"name":"c"}])"),
                  {{7, "c"}, {8, "b"}}},
        IndexCase{"NegativeIdsAreIndexed", Json::parse(R"([{"id":-3,"name":"n"}])"), {{-3, "n"}}},
        IndexCase{"FractionsTextsAndMissingIdsAreLeftOut",
                  Json::parse(R"([{"id":2.5,"name":"f"},{"id":"7","name":"t"},{"name":"none"},{"id":null},
                                 {"id":3.0,"name":"whole float"},{"id":1,"name":"kept"}])"),
                  {{1, "kept"}}},
        IndexCase{"IdsBeyondSigned64BitAreLeftOut",
                  Json::parse(R"([{"id":9223372036854775807,"name":"max"},{"id":9223372036854775808,"name":"over"}])"),
                  {{9223372036854775807, "max"}}},
        IndexCase{
            "ElementsThatAreNotObjectsAreLeftOut", Json::parse(R"([5,"x",[1],{"id":2,"name":"ok"}])"), {{2, "ok"}}},
        IndexCase{"NotAnArrayGivesNothing", Json::parse(R"({"id":1})"), {}}),
    qm::test::CaseName());

struct VersionCase {
    const char* name;
    Json payload;
    uint32_t version;
};

class PayloadVersion : public testing::TestWithParam<VersionCase> {};

// The digest "s" and the resync time 0 are fillers; only the version taken from the payload is
// compared.
TEST_P(PayloadVersion, IsANonNegativeIntegersLow32Bits) {
    EXPECT_EQ(build_loaded(GetParam().payload, "s", 0).version, GetParam().version);
}

// Unusable versions fall back to 0 without failing the build. A version that is too large is cut,
// not refused: 4294967303 is 2^32 + 7, so its low 32 bits give 7.
INSTANTIATE_TEST_SUITE_P(Cardvault, PayloadVersion,
                         testing::Values(VersionCase{"Integer", Json::parse(R"({"version":12})"), 12},
                                         VersionCase{"Negative", Json::parse(R"({"version":-1})"), 0},
                                         VersionCase{"Fraction", Json::parse(R"({"version":1.5})"), 0},
                                         VersionCase{"Text", Json::parse(R"({"version":"3"})"), 0},
                                         VersionCase{"Missing", Json::parse(R"({})"), 0},
                                         VersionCase{"Above32Bits", Json::parse(R"({"version":4294967303})"), 7},
                                         VersionCase{"PayloadNotAnObject", Json::parse("[]"), 0}),
                         qm::test::CaseName());

// Three technique cards share two ids, so the index holds 2 entries and id 7 leads to the later
// card, the one with n = 2. The digest and the resync time come from the arguments, not from the
// payload.
TEST(CardvaultBuildLoaded, IndexesBothListsAndKeepsThePayloadWhole) {
    Json payload = Json::parse(R"({"version":2,"techniques":[{"id":7,"n":1},{"id":7,"n":2},{"id":-3}],
                                   "psych":[{"id":5}],"lensColors":{"A":"#fff"}})");
    LoadedVault v = build_loaded(payload, "digest", 99);
    EXPECT_EQ(v.techniques.size(), 2u);
    EXPECT_EQ(v.techniques.at(7)["n"], 2);
    EXPECT_EQ(v.psych.size(), 1u);
    EXPECT_EQ(v.catalogue, payload);  // both cards with id 7 stay in the catalogue
    EXPECT_EQ(v.sha256, "digest");
    EXPECT_EQ(v.resync_after_secs, 99);
}

TEST(CardvaultMeta, RoundTripsWithItsFileFormats) {
    Shell shell;
    // The negative resync time shows that this field is signed in the struct and in the file.
    VaultMeta meta{4, "abc", -5, "1699990000"};
    ASSERT_TRUE(write_meta(shell.env, meta).ok());
    // Compares the exact bytes, so key order and spacing are part of the format: the vault meta is
    // one compact line, while the names meta further down is indented by two spaces.
    EXPECT_EQ(read_text(shell.file(kVaultMetaFile)),
              R"({"version":4,"sha256":"abc","resyncAfterSecs":-5,"syncedAt":"1699990000"})");
    auto back = read_meta(shell.env);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back->version, 4u);
    EXPECT_EQ(back->sha256, "abc");
    EXPECT_EQ(back->resync_after_secs, -5);
    EXPECT_EQ(back->synced_at, "1699990000");

    ASSERT_TRUE(write_names_meta(shell.env, NamesMeta{2, "def", "1699990000"}).ok());
    EXPECT_EQ(read_text(shell.file(kNamesMetaFile)),
              "{\n  \"version\": 2,\n  \"sha256\": \"def\",\n  \"syncedAt\": \"1699990000\"\n}");
    auto names = read_names_meta(shell.env);
    ASSERT_TRUE(names.ok()) << names.error();
    EXPECT_EQ(names->sha256, "def");
}

struct CorruptMetaCase {
    const char* name;
    const char* content;  // nullptr: no meta file
};

class CorruptMeta : public testing::TestWithParam<CorruptMetaCase> {};

// A missing file and a damaged one give the same error, so a caller of read_meta cannot tell them
// apart by the text.
TEST_P(CorruptMeta, AsksForAResync) {
    Shell shell;
    if (GetParam().content) shell.put(kVaultMetaFile, GetParam().content);
    auto meta = read_meta(shell.env);
    ASSERT_FALSE(meta.ok());
    EXPECT_EQ(meta.error(), kVaultMetaCorrupt);
}

// Each row from NoSyncedAt on breaks one field and leaves the others valid, so one bad field is
// enough to refuse the whole file. The version is stricter here than in a payload: 4294967296, one
// past the 32-bit maximum, is refused instead of being cut to 0.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, CorruptMeta,
    testing::Values(
        CorruptMetaCase{"Missing", nullptr}, CorruptMetaCase{"NotJson", "{version: 4"},
        CorruptMetaCase{"NotAnObject", "[4]"},
        CorruptMetaCase{"NoSyncedAt", R"({"version":4,"sha256":"abc","resyncAfterSecs":0})"},
        CorruptMetaCase{"VersionAsText", R"({"version":"4","sha256":"abc","resyncAfterSecs":0,"syncedAt":"1"})"},
        CorruptMetaCase{"NegativeVersion", R"({"version":-4,"sha256":"abc","resyncAfterSecs":0,"syncedAt":"1"})"},
        CorruptMetaCase{"VersionAbove32Bits",
                        R"({"version":4294967296,"sha256":"abc","resyncAfterSecs":0,"syncedAt":"1"})"},
        CorruptMetaCase{"ResyncNull", R"({"version":4,"sha256":"abc","resyncAfterSecs":null,"syncedAt":"1"})"},
        CorruptMetaCase{"ResyncFraction", R"({"version":4,"sha256":"abc","resyncAfterSecs":1.5,"syncedAt":"1"})"},
        CorruptMetaCase{"SyncedAtAsNumber", R"({"version":4,"sha256":"abc","resyncAfterSecs":0,"syncedAt":1})"},
        CorruptMetaCase{"DigestAsNumber", R"({"version":4,"sha256":5,"resyncAfterSecs":0,"syncedAt":"1"})"}),
    qm::test::CaseName());

enum class Kind { Cards, Names };

// One state of the disk and the outcome of loading from it. The arrange function runs before the
// load and may leave the folder empty.
struct LoadCase {
    const char* name;
    Kind kind;
    std::function<void(const Shell&)> arrange;
    std::string error;  // empty: loads
};

class EnsureLoaded : public testing::TestWithParam<LoadCase> {};

// Touches only the state that belongs to the kind, so the test has to ask that same state whether
// it is loaded.
qm::Status load(Kind kind, const Shell& shell, VaultState& vault, NamesState& names) {
    return kind == Kind::Cards ? ensure_loaded(shell.env, vault) : ensure_names_loaded(shell.env, names);
}

TEST_P(EnsureLoaded, VerifiesTheStoredPackAndReportsTheFirstFault) {
    const auto& c = GetParam();
    Shell shell;
    c.arrange(shell);
    VaultState vault;
    NamesState names;
    auto s = load(c.kind, shell, vault, names);
    const bool loaded = c.kind == Kind::Cards ? vault.loaded() : names.loaded();
    if (c.error.empty()) {
        EXPECT_TRUE(s.ok()) << s.error();
        EXPECT_TRUE(loaded);
    } else {
        // Has to stop the test here, since the next line reads the error of a status that must
        // have failed.
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.error(), c.error);
        EXPECT_FALSE(loaded);  // a failed load leaves the state empty
    }
}

// Written out in full, so a change of wording in the store makes the forged cases fail.
const std::string kForged = "SIGNATURE VERIFICATION FAILED — pack forged or corrupt";

std::string good_cards() { return make_pack(publisher_key(), Json::parse(R"({"version":4,"techniques":[{"id":1}]})")); }
std::string good_names() { return make_pack(publisher_key(), Json::parse(R"({"names":[],"themes":[]})")); }
// Takes the text by value and returns the changed copy. The position has to lie inside the text,
// since it is not checked.
std::string flipped(std::string s, size_t at) {
    // Flipping the top bit always gives a different byte, whatever value was there before.
    s[at] = static_cast<char>(s[at] ^ 0x80);
    return s;
}

// The rows also fix which fault is reported first. With a meta file but no pack the answer is "no
// pack synced yet", and the meta is called corrupt only once a pack is there. A pack cut to 60
// bytes is reported as too short, not as forged.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, EnsureLoaded,
    testing::Values(LoadCase{"CardsNothingSynced", Kind::Cards, [](const Shell&) {}, "no pack synced yet"},
                    LoadCase{"CardsMetaWithoutPack", Kind::Cards,
                             [](const Shell& s) { s.put(kVaultMetaFile, kGoodMeta); }, "no pack synced yet"},
                    LoadCase{"CardsPackWithoutMeta", Kind::Cards,
                             [](const Shell& s) { s.put(kCardsPackFile, good_cards()); }, kVaultMetaCorrupt},
                    LoadCase{"CardsByteFlippedOnDisk", Kind::Cards,
                             [](const Shell& s) {
                                 s.put(kCardsPackFile, flipped(good_cards(), 40));
                                 s.put(kVaultMetaFile, kGoodMeta);
                             },
                             kForged},
                    LoadCase{"CardsReplacedByAnotherPublishersPack", Kind::Cards,
                             [](const Shell& s) {
                                 // This pack is properly signed and undamaged; only the signer
                                 // differs, so the refusal comes from the key and not from broken
                                 // bytes.
                                 s.put(kCardsPackFile, make_pack(stranger_key(), Json::object()));
                                 s.put(kVaultMetaFile, kGoodMeta);
                             },
                             kForged},
                    LoadCase{"CardsTruncatedOnDisk", Kind::Cards,
                             [](const Shell& s) {
                                 s.put(kCardsPackFile, good_cards().substr(0, 60));
                                 s.put(kVaultMetaFile, kGoodMeta);
                             },
                             "pack too short / truncated"},
                    LoadCase{"CardsGood", Kind::Cards,
                             [](const Shell& s) {
                                 s.put(kCardsPackFile, good_cards());
                                 s.put(kVaultMetaFile, kGoodMeta);
                             },
                             ""},
                    LoadCase{"NamesNothingSynced", Kind::Names, [](const Shell&) {}, "no names pack synced yet"},
                    LoadCase{"NamesMetaWithoutSyncedAt", Kind::Names,
                             [](const Shell& s) {
                                 // The pack itself is good, so the missing syncedAt alone makes
                                 // this load fail.
                                 s.put(kNamesPackFile, good_names());
                                 s.put(kNamesMetaFile, R"({"version":2,"sha256":"def"})");
                             },
                             kNamesMetaCorrupt},
                    LoadCase{"NamesByteFlippedOnDisk", Kind::Names,
                             [](const Shell& s) {
                                 s.put(kNamesPackFile, flipped(good_names(), 20));
                                 s.put(kNamesMetaFile, kGoodNamesMeta);
                             },
                             kForged},
                    LoadCase{"NamesGood", Kind::Names,
                             [](const Shell& s) {
                                 s.put(kNamesPackFile, good_names());
                                 s.put(kNamesMetaFile, kGoodNamesMeta);
                             },
                             ""}),
    qm::test::CaseName());

TEST(CardvaultEnsureLoaded, TakesItsIdentityFromTheMetaAndReadsTheDiskOncePerRun) {
    Shell shell;
    shell.put(kCardsPackFile, good_cards());
    shell.put(kVaultMetaFile, kGoodMeta);
    VaultState vault;
    ASSERT_TRUE(ensure_loaded(shell.env, vault).ok());
    // The callback gets an optional that is empty until a load succeeds. The ASSERT inside leaves
    // only the lambda, which is enough to keep the lines after it from reading an empty value.
    vault.with([](const std::optional<LoadedVault>& v) {
        ASSERT_TRUE(v);
        EXPECT_EQ(v->sha256, "abc");
        EXPECT_EQ(v->resync_after_secs, 1700003600);
        EXPECT_EQ(v->version, 4u);
    });
    // Once loaded, the pack in memory serves the rest of the run.
    fs::remove_all(shell.dir / "data");
    // The whole data folder is gone by now, so this call can succeed only from memory.
    EXPECT_TRUE(ensure_loaded(shell.env, vault).ok());
    EXPECT_TRUE(vault.loaded());
}

TEST(CardvaultEnsureLoaded, RetriesFromDiskAfterAFailure) {
    Shell shell;
    VaultState vault;
    // This failure must not be remembered: the same VaultState is used again below, once the files
    // exist.
    ASSERT_FALSE(ensure_loaded(shell.env, vault).ok());
    shell.put(kCardsPackFile, good_cards());
    shell.put(kVaultMetaFile, kGoodMeta);
    EXPECT_TRUE(ensure_loaded(shell.env, vault).ok());
}

// The expectation is a predicate and not a text, because the system's error number and wording can
// differ between platforms.
struct FolderCase {
    const char* name;
    std::function<void(Shell&)> arrange;
    std::function<bool(const std::string&)> expected;
};

class StoreFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(StoreFolder, FailuresCarryTheirOwnText) {
    Shell shell;
    GetParam().arrange(shell);
    VaultState vault;
    auto s = ensure_loaded(shell.env, vault);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(GetParam().expected(s.error())) << s.error();
}

// An error from app_dir comes through unchanged. In the second row a plain file takes the name of
// the vault folder, so the folder cannot be made and the system's own error is passed on, ending
// in "(os error N)".
INSTANTIATE_TEST_SUITE_P(Cardvault, StoreFolder,
                         testing::Values(FolderCase{"NoDataFolder",
                                                    [](Shell& s) {
                                                        s.env.app_dir = []() -> qm::Result<fs::path> {
                                                            return qm::make_error(
                                                                "the application data folder cannot be found");
                                                        };
                                                    },
                                                    [](const std::string& e) {
                                                        return e == "the application data folder cannot be found";
                                                    }},
                                         FolderCase{"AFileWhereTheFolderGoes",
                                                    [](Shell& s) { write_text(s.dir / "data" / kVaultFolder, "x"); },
                                                    [](const std::string& e) {
                                                        return e.ends_with(")") &&
                                                               e.find("(os error ") != std::string::npos;
                                                    }}),
                         qm::test::CaseName());

TEST(CardvaultStoreFolder, IsMadeWithItsMissingParents) {
    Shell shell;
    // Neither "a" nor "b" exists yet, so vault_dir has to create three levels.
    shell.env.app_dir = [&]() -> qm::Result<fs::path> {
        return shell.dir / "a" / "b";
    };
    auto dir = vault_dir(shell.env);
    ASSERT_TRUE(dir.ok()) << dir.error();
    // The folder name is spelled out instead of using kVaultFolder, so renaming the constant,
    // which would leave stored packs behind, fails here.
    EXPECT_EQ(*dir, shell.dir / "a" / "b" / "cardvault");
    EXPECT_TRUE(fs::is_directory(*dir));
}

// A build's own packs are signed with a key of that build, downloaded ones
// with the publisher's; the shell takes either and nothing else.
struct TrustCase {
    const char* name;
    bool bundled_key_set;
    // Null stands for the build's own key, which is made inside the test and has no address yet
    // when the rows are written.
    const qm::test::SigningKey* signer;
    bool opens;
};

class TrustedKeys : public testing::TestWithParam<TrustCase> {};

TEST_P(TrustedKeys, OpenEitherKeysPacksOnly) {
    const auto& c = GetParam();
    // Static, so the key is made once and shared by the rows of this suite that run in the same
    // process.
    static const auto build_key = qm::test::SigningKey::make();
    Shell s;
    if (c.bundled_key_set) s.env.bundled_key_hex = build_key.public_hex();
    const auto& signer = c.signer ? *c.signer : build_key;
    auto opened = open_trusted_pack(s.env, make_pack(signer, Json::parse(R"({"version":1})")));
    if (c.opens) {
        ASSERT_TRUE(opened) << opened.error();
        EXPECT_EQ(*opened, Json::parse(R"({"version":1})"));
    } else {
        EXPECT_EQ(opened.error(), kForgedPack);
    }
}

// The last two rows that matter together are BuildsOwnPack and OwnPackWithoutABundledKey: the same
// signer is accepted with bundled_key_hex set and refused without it.
INSTANTIATE_TEST_SUITE_P(Cardvault, TrustedKeys,
                         testing::Values(TrustCase{"DownloadedPack", true, &publisher_key(), true},
                                         TrustCase{"BuildsOwnPack", true, nullptr, true},
                                         TrustCase{"StrangersPack", true, &stranger_key(), false},
                                         TrustCase{"OwnPackWithoutABundledKey", false, nullptr, false}),
                         qm::test::CaseName());

TEST(CardvaultStore, RefusesAStoredBundledPackChangedOnDisk) {
    const auto build_key = qm::test::SigningKey::make();
    Shell s;
    s.env.bundled_key_hex = build_key.public_hex();
    std::string pack = make_pack(build_key, Json::parse(R"({"version":3,"techniques":[{"id":1}]})"));
    s.put(kVaultMetaFile, kGoodMeta);
    s.put(kCardsPackFile, pack);
    VaultState loaded;
    // Shows that the untouched pack loads with the bundled key, so the refusal below can only come
    // from the changed byte.
    ASSERT_TRUE(ensure_loaded(s.env, loaded).ok());

    pack[20] ^= 0x01;
    s.put(kCardsPackFile, pack);
    // A new state plays the part of a restart. The first one would answer from memory and never
    // see the changed file.
    VaultState restarted;
    EXPECT_EQ(ensure_loaded(s.env, restarted).error(), kForgedPack);
    EXPECT_FALSE(restarted.loaded());
}

}  // namespace
