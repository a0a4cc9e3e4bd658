/*
 * Pins down a store that keeps posted texts under a token, separately for each page, until they
 * are claimed. A text goes in whole or as numbered parts and comes out once, joined; what a page
 * never claims is pushed out by newer texts or dropped when the page is forgotten. A page is known
 * by the address of an object, so the tests pass pointers to two constants. The last test covers
 * the posted names that carry a token and a part number.
 */
#include <gtest/gtest.h>

#include <string>

#include "dispatch/staged_texts.h"

using qm::dispatch::StagedTexts;

namespace {

const int kPage = 1;
const int kOtherPage = 2;
const std::string kToken = "0123456789abcdef";

// Decimal digits are hex digits too, so the result stays a valid token: token(12) has 18 digits.
std::string token(int n) { return kToken + std::to_string(n); }

TEST(StagedTexts, TokensAreLowerHexOfSixteenToSixtyFourDigits) {
    struct Case {
        std::string token;
        bool valid;
    };
    // The lengths sit on the edges: 16 and 64 digits pass, 15 and 65 fail. The path row has 18
    // characters, so it is refused for its characters and not its length.
    for (const Case& c : {Case{kToken, true}, Case{std::string(64, 'a'), true}, Case{std::string(65, 'a'), false},
                          Case{"0123456789abcde", false}, Case{"0123456789ABCDEF", false},
                          Case{"0123456789abcde/", false}, Case{"../../etc/passwd00", false}, Case{"", false}}) {
        EXPECT_EQ(StagedTexts::valid_token(c.token), c.valid) << c.token;
    }
}

TEST(StagedTexts, ATextIsTakenOnceAndOnlyByThePageThatPostedIt) {
    StagedTexts staged;
    ASSERT_TRUE(staged.put(&kPage, kToken, "the whole project"));
    // A take by the wrong page must not use the text up, since the rightful page still gets it
    // next.
    EXPECT_FALSE(staged.take(&kOtherPage, kToken).has_value());
    EXPECT_EQ(staged.take(&kPage, kToken), "the whole project");
    EXPECT_FALSE(staged.take(&kPage, kToken).has_value());
}

TEST(StagedTexts, ABadTokenKeepsNothing) {
    StagedTexts staged;
    EXPECT_FALSE(staged.put(&kPage, "not-a-token", "text"));
    EXPECT_FALSE(staged.take(&kPage, "not-a-token").has_value());
}

TEST(StagedTexts, APageThatNeverClaimsHoldsOnlyItsNewestTexts) {
    StagedTexts staged;
    // Two more than the limit, so exactly the two oldest, 0 and 1, must be gone.
    const int posted = static_cast<int>(StagedTexts::kKeptPerOwner) + 2;
    for (int i = 0; i < posted; ++i) ASSERT_TRUE(staged.put(&kPage, token(i), "text " + std::to_string(i)));
    // The same token as the first page's oldest text: tokens and limits apply to each page on its
    // own.
    ASSERT_TRUE(staged.put(&kOtherPage, token(0), "the other page's"));
    EXPECT_FALSE(staged.take(&kPage, token(0)).has_value());
    EXPECT_FALSE(staged.take(&kPage, token(1)).has_value());
    for (int i = 2; i < posted; ++i) EXPECT_EQ(staged.take(&kPage, token(i)), "text " + std::to_string(i));
    EXPECT_EQ(staged.take(&kOtherPage, token(0)), "the other page's");
}

TEST(StagedTexts, APostedAgainTokenKeepsItsLatestTextAndAGonePageLeavesNothing) {
    StagedTexts staged;
    staged.put(&kPage, kToken, "first");
    staged.put(&kPage, kToken, "second");
    staged.put(&kOtherPage, token(1), "kept");
    EXPECT_EQ(staged.take(&kPage, kToken), "second");
    staged.put(&kPage, token(2), "left behind");
    staged.forget(&kPage);
    EXPECT_FALSE(staged.take(&kPage, token(2)).has_value());
    EXPECT_EQ(staged.take(&kOtherPage, token(1)), "kept");
}

TEST(StagedTexts, PartsPostedInAnyOrderAreTakenJoinedAndOnlyWhenEveryPartCame) {
    StagedTexts staged;
    // The index sets the place, not the order of arrival: C, A, B are joined as "ABC".
    ASSERT_TRUE(staged.put(&kPage, kToken, "C", 2, 3));
    ASSERT_TRUE(staged.put(&kPage, kToken, "A", 0, 3));
    ASSERT_TRUE(staged.put(&kPage, kToken, "B", 1, 3));
    EXPECT_EQ(staged.take(&kPage, kToken), "ABC");

    ASSERT_TRUE(staged.put(&kPage, token(1), "A", 0, 2));
    // This failed take also drops part 0, so the B that arrives later is again an incomplete text.
    EXPECT_FALSE(staged.take(&kPage, token(1)).has_value()) << "a part never came";
    staged.put(&kPage, token(1), "B", 1, 2);
    EXPECT_FALSE(staged.take(&kPage, token(1)).has_value()) << "a text is taken once, whole or not";
}

TEST(StagedTexts, APartOutsideItsCountIsRefusedAndAnotherCountStartsAfresh) {
    struct Case {
        std::size_t part, parts;
        bool kept;
    };
    // The count must be 1 to 64 and the part below it: 63 of 64 passes, 1 of 1 does not.
    for (const Case& c : {Case{0, 1, true}, Case{63, 64, true}, Case{1, 1, false}, Case{0, 0, false},
                          Case{0, 65, false}, Case{5, 2, false}}) {
        StagedTexts staged;
        EXPECT_EQ(staged.put(&kPage, kToken, "x", c.part, c.parts), c.kept) << c.part << " of " << c.parts;
    }
    StagedTexts staged;
    staged.put(&kPage, kToken, "old", 0, 2);
    // The count changes from 2 to 1, so the old part is dropped and "new" is complete by itself.
    staged.put(&kPage, kToken, "new", 0, 1);
    EXPECT_EQ(staged.take(&kPage, kToken), "new");
}

TEST(StagedTexts, AManyPartTextCountsAsOneOfThoseAPageKeeps) {
    StagedTexts staged;
    for (std::size_t i = 0; i < StagedTexts::kMostParts; ++i)
        ASSERT_TRUE(staged.put(&kPage, kToken, std::to_string(i % 10), i, StagedTexts::kMostParts));
    // With the text in parts this makes exactly kKeptPerOwner texts. If each part counted, the
    // first text would have been pushed out.
    for (int i = 1; i < static_cast<int>(StagedTexts::kKeptPerOwner); ++i) staged.put(&kPage, token(i), "more");
    std::optional<std::string> whole = staged.take(&kPage, kToken);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->size(), StagedTexts::kMostParts);
    EXPECT_EQ(whole->substr(0, 12), "012345678901");
}

TEST(StagedTexts, APostedPathNamesAWholeTextOrOnePartOfIt) {
    struct Case {
        std::string name;
        bool read;
        std::size_t index, count;
    };
    // A bare token reads as part 0 of 1. "/001/2" is refused for its form, as the number 1 would
    // be in range.
    for (const Case& c :
         {Case{kToken, true, 0, 1}, Case{kToken + "/0/5", true, 0, 5}, Case{kToken + "/63/64", true, 63, 64},
          Case{kToken + "/5/5", false, 0, 0}, Case{kToken + "/0/0", false, 0, 0}, Case{kToken + "/0/65", false, 0, 0},
          Case{kToken + "/1", false, 0, 0}, Case{kToken + "/1/2/3", false, 0, 0}, Case{kToken + "/-1/2", false, 0, 0},
          Case{kToken + "/001/2", false, 0, 0}, Case{kToken + "//2", false, 0, 0}, Case{"not-a-token/0/1", false, 0, 0},
          Case{"../" + kToken, false, 0, 0}}) {
        std::optional<qm::dispatch::StagePart> part = qm::dispatch::stage_part_of(c.name);
        ASSERT_EQ(part.has_value(), c.read) << c.name;
        // Rows that must not be read stop here, so their 0, 0 is not compared.
        if (!part) continue;
        EXPECT_EQ(part->token, kToken) << c.name;
        EXPECT_EQ(part->index, c.index) << c.name;
        EXPECT_EQ(part->count, c.count) << c.name;
    }
}

}  // namespace
