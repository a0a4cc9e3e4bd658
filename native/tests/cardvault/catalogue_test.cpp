/*
 * Syncs packs into a vault in a temporary folder and checks what the reading commands answer. The
 * catalogue command gives cards cut down to their slim members, the lookup commands give full
 * cards by id, and the names command gives its payload back whole. A pack has to be synced before
 * any of them can answer, so each test makes a folder, opens a VaultRun on it, syncs and then
 * reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardvault/catalogue.h"
#include "cardvault/vault_commands_fixture.h"
#include "support/case_name.h"

using namespace qm::cardvault;
using qm::test::TempDir;
using qm::test::VaultRun;

namespace {

using qm::test::PrintTo;

// A technique with every member the library knows plus some it does not.
const Json kFullTechnique = Json::parse(R"({
    "id":5,"categoryId":2,"name":"Ticking Clock","techniqueNumber":"T-005","definition":"d",
    "pacingDelta":"Acceleration","cognitiveLoad":"Low","powerSuspense":4,"powerEmpathy":2,"powerLogic":3,
    "difficultyTier":"Core","categoryName":"Tension and Suspense","storyStage":"Structure",
    "craftLens":"Reader Experience","lensColor":"#2563eb","relatedTechniques":[{"id":6,"name":"x"}],
    "aliases":["Deadline"],"examples":"e","whenToUse":"a\nb","whenItBreaks":"c","antidote":"z",
    "hookLine":"h","mechFlow":"1|2","functionalQualities":["q"],"primaryEffect":"p"})");

// Shares id 5 with the technique above, so a lookup that searched the wrong card list would return
// a visibly different card.
const Json kFullPsych = Json::parse(R"({
    "id":5,"cardNum":"P-05","lensName":"Power","lensColor":"#0ea5e9","level":"Anchor","title":"t",
    "subtitle":"s","thinker":"k","intensity":"Active","definition":"d","powerSuspense":7,
    "powerEmpathy":1,"powerLogic":0,"aliases":["a"],"psychChain":"x|y","example":"ex",
    "whenToUse":["w"],"layers":"l","generates":["g"]})");

// Made by erasing from the full card, so whatever is not named here is expected in the catalogue.
// A detail member added to the full card must be added to this list as well. Erasing a key the
// card lacks does nothing, so a misspelt one shows up only as a failed comparison.
Json slim_technique() {
    Json s = kFullTechnique;
    for (const char* k : {"examples", "whenToUse", "whenItBreaks", "antidote", "hookLine", "mechFlow",
                          "functionalQualities", "primaryEffect"})
        s.erase(k);
    return s;
}
Json slim_psych() {
    Json s = kFullPsych;
    for (const char* k : {"psychChain", "example", "whenToUse", "layers", "generates"}) s.erase(k);
    return s;
}

struct CatalogueCase {
    const char* name;
    Json payload;
    Json expected;
};

class VaultGetCatalogue : public testing::TestWithParam<CatalogueCase> {};

// The payload goes in through a sync and comes out through the command, so the cases cover the
// stored pack and not just the cutting function.
TEST_P(VaultGetCatalogue, CutsBothCardListsToSlimCards) {
    TempDir dir;
    VaultRun run(dir.path());
    ASSERT_TRUE(run.sync_cards(GetParam().payload).ok);
    auto a = run.run("vault_get_catalogue");
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.value, GetParam().expected);
}

// Expected back unchanged, including its empty psychLenses list.
const Json kTaxonomy = Json::parse(R"({"categories":[{"id":2,"name":"Tension and Suspense"}],"psychLenses":[]})");

// Both card lists are in every answer, as empty arrays if the payload lacks them or holds
// something else there, while version, taxonomy and lensColors appear only when given. An entry
// that is not an object keeps its place: 7, "text" and a card become {}, {} and the card. A member
// that is null is copied as null and is not treated as missing.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, VaultGetCatalogue,
    testing::Values(CatalogueCase{"FullPack",
                                  {{"version", 3},
                                   {"techniques", {kFullTechnique}},
                                   {"psych", {kFullPsych}},
                                   {"taxonomy", kTaxonomy},
                                   {"lensColors", {{"Reader Experience", "#2563eb"}}}},
                                  {{"version", 3},
                                   {"techniques", {slim_technique()}},
                                   {"psych", {slim_psych()}},
                                   {"taxonomy", kTaxonomy},
                                   {"lensColors", {{"Reader Experience", "#2563eb"}}}}},
                    CatalogueCase{"WithoutPsych",
                                  {{"techniques", Json::array()}, {"taxonomy", kTaxonomy}},
                                  {{"techniques", Json::array()}, {"psych", Json::array()}, {"taxonomy", kTaxonomy}}},
                    CatalogueCase{
                        "CardsThatAreNotObjectsStandAsEmptyObjects",
                        {{"techniques", {7, "text", {{"id", 1}}}}, {"psych", Json::array()}},
                        {{"techniques", {Json::object(), Json::object(), {{"id", 1}}}}, {"psych", Json::array()}}},
                    CatalogueCase{"MissingMembersStayMissing",
                                  {{"techniques", {{{"id", 1}, {"name", "n"}, {"aliases", nullptr}}, {{"id", 2}}}}},
                                  {{"techniques", {{{"id", 1}, {"name", "n"}, {"aliases", nullptr}}, {{"id", 2}}}},
                                   {"psych", Json::array()}}},
                    CatalogueCase{"CardListsThatAreNotArraysBecomeEmpty",
                                  {{"techniques", {{"id", 1}}}, {"psych", "none"}},
                                  {{"techniques", Json::array()}, {"psych", Json::array()}}},
                    CatalogueCase{"PayloadThatIsNotAnObjectHasNoCards",
                                  Json::array(),
                                  {{"techniques", Json::array()}, {"psych", Json::array()}}}),
    qm::test::CaseName());

// Holds the odd ids the lookups need: two techniques with id 2, one with -3 and a psych card with
// 0. It copies the full cards while globals are being initialised, which runs from top to bottom
// within a file, so it must stay below them.
const Json kPack = {{"version", 1},
                    {"techniques",
                     {kFullTechnique,
                      {{"id", 2}, {"name", "first"}},
                      {{"id", 2}, {"name", "second"}},
                      {{"id", -3}, {"name", "negative"}}}},
                    {"psych", {kFullPsych, {{"id", 0}, {"title", "zero"}}}}};

struct LookupCase {
    const char* name;
    const char* command;
    // A braced list turns into a JSON array here because its elements are not all pairs that begin
    // with a string; such pairs would make an object.
    Json ids;
    Json expected;
};

class CardLookup : public testing::TestWithParam<LookupCase> {};

// Asks for ids and compares whole cards, so a lookup that answered slim cards would fail.
TEST_P(CardLookup, AnswersFullCardsInRequestOrder) {
    TempDir dir;
    VaultRun run(dir.path());
    ASSERT_TRUE(run.sync_cards(kPack).ok);
    auto a = run.run(GetParam().command, {{"ids", GetParam().ids}});
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(a.value, GetParam().expected);
}

// Unknown ids are skipped without an error or a gap: 5, 999999, 5 gives card 5 twice, so callers
// cannot pair answers with ids by position. For id 2 the later card wins. The id -3 is accepted
// for techniques but finds nothing, although a card with that id is in the pack, whereas 0 is an
// ordinary id for psych cards.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, CardLookup,
    testing::Values(
        LookupCase{"TechniqueRepeatedAroundAnUnknownId",
                   "vault_get_techniques",
                   {5, 999999, 5},
                   {kFullTechnique, kFullTechnique}},
        LookupCase{"TechniqueEmptyRequest", "vault_get_techniques", Json::array(), Json::array()},
        LookupCase{
            "TechniqueDuplicateIdGivesTheLaterCard", "vault_get_techniques", {2}, {{{"id", 2}, {"name", "second"}}}},
        LookupCase{
            "TechniqueNegativeIdNeverMatches", "vault_get_techniques", {-3, 2}, {{{"id", 2}, {"name", "second"}}}},
        LookupCase{"PsychRepeatedAroundAnUnknownId", "vault_get_psych", {5, 999999, 5}, {kFullPsych, kFullPsych}},
        LookupCase{"PsychIdZero", "vault_get_psych", {0}, {{{"id", 0}, {"title", "zero"}}}}),
    qm::test::CaseName());

struct BadIdsCase {
    const char* name;
    const char* command;
    Json args;
    // Compared as a prefix, so text that follows it is left open; the Null case fixes only the
    // part up to the command name.
    std::string error_start;
};

class CardLookupArguments : public testing::TestWithParam<BadIdsCase> {};

TEST_P(CardLookupArguments, AreRefusedByTheReader) {
    TempDir dir;
    VaultRun run(dir.path());
    // Synced first, so the refusal cannot be the one about a missing pack.
    ASSERT_TRUE(run.sync_cards(kPack).ok);
    auto a = run.run(GetParam().command, GetParam().args);
    ASSERT_FALSE(a.ok);
    EXPECT_TRUE(a.error.starts_with(GetParam().error_start)) << a.error;
}

// One bad id refuses the whole request, as with 1 and 1.5. The number 9223372036854775808 is 2^63,
// one above the largest signed 64-bit value, and so needs uint64_t to be written at all. Psych ids
// must not be negative, so -1 is an error there, while the technique command takes -3 and finds no
// card.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, CardLookupArguments,
    testing::Values(
        BadIdsCase{"Fraction",
                   "vault_get_techniques",
                   {{"ids", {1, 1.5}}},
                   "invalid args `ids` for command `vault_get_techniques`: expected an integer, found the number 1.5"},
        BadIdsCase{"Text",
                   "vault_get_techniques",
                   {{"ids", {"7"}}},
                   "invalid args `ids` for command `vault_get_techniques`: expected an integer, found a string"},
        BadIdsCase{"AboveSigned64Bit",
                   "vault_get_techniques",
                   {{"ids", {uint64_t{9223372036854775808u}}}},
                   "invalid args `ids` for command `vault_get_techniques`: number 9223372036854775808 is out of range"},
        BadIdsCase{"NotAList",
                   "vault_get_techniques",
                   {{"ids", 5}},
                   "invalid args `ids` for command `vault_get_techniques`: expected a sequence"},
        BadIdsCase{
            "Null", "vault_get_techniques", {{"ids", nullptr}}, "invalid args `ids` for command `vault_get_techniques`"},
        BadIdsCase{"Missing", "vault_get_techniques", Json::object(),
                   "command vault_get_techniques missing required key ids"},
        BadIdsCase{"PsychNegative",
                   "vault_get_psych",
                   {{"ids", {5, -1}}},
                   "invalid args `ids` for command `vault_get_psych`: expected a non-negative integer, found -1"}),
    qm::test::CaseName());

// Before a sync the readers answer with an error, so an empty vault cannot be taken for an empty
// pack. Names have their own text because they come in a pack of their own.
TEST(CardvaultReaders, WaitForAPackToBeSynced) {
    TempDir dir;
    VaultRun run(dir.path());
    EXPECT_EQ(run.run("vault_get_catalogue").error, "no pack synced yet");
    EXPECT_EQ(run.run("vault_get_techniques", {{"ids", {5}}}).error, "no pack synced yet");
    EXPECT_EQ(run.run("vault_get_psych", {{"ids", {5}}}).error, "no pack synced yet");
    EXPECT_EQ(run.run("names_get_catalogue").error, "no names pack synced yet");
}

TEST(CardvaultReaders, NamesCatalogueIsThePayloadWhole) {
    TempDir dir;
    // The member "extra" is there to show that nothing is filtered, unlike in the card catalogue.
    const Json names = Json::parse(R"({"names":[{"id":1,"name":"Ada","gender":"female","themeSlugs":["s"]}],
                                       "themes":[{"slug":"s","displayName":"S","gender":"female"}],"extra":true})");
    {
        // The block ends this run before the next one opens the same folder, so the names cannot
        // come from memory that the two share.
        VaultRun run(dir.path());
        ASSERT_TRUE(run.sync_names(names).ok);
        EXPECT_EQ(run.run("names_get_catalogue").value, names);
    }
    VaultRun next(dir.path());  // read back from disk in a later run
    EXPECT_EQ(next.run("names_get_catalogue").value, names);
}

// Slimming picks listed keys and does not strike out known long ones, so an unexpected member such
// as "secret" stays out. Listed keys the card lacks are not added as null.
TEST(CardvaultSlimCard, CopiesOnlyListedMembersTheCardHas) {
    const Json card = {{"id", 1}, {"name", "n"}, {"secret", "s"}};
    EXPECT_EQ(slim_card(card, kSlimTechniqueKeys), Json({{"id", 1}, {"name", "n"}}));
    // A card that is not an object gives an empty object, the same result the catalogue shows for
    // such entries.
    EXPECT_EQ(slim_card(Json("text"), kSlimPsychKeys), Json::object());
}

}  // namespace
