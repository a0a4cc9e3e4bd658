#include <gtest/gtest.h>

#include <string>

#include "dispatch/staged_texts.h"

using qm::dispatch::StagedTexts;

namespace {

const int kPage = 1;
const int kOtherPage = 2;
const std::string kToken = "0123456789abcdef";

std::string token(int n) { return kToken + std::to_string(n); }

TEST(StagedTexts, TokensAreLowerHexOfSixteenToSixtyFourDigits) {
    struct Case {
        std::string token;
        bool valid;
    };
    for (const Case& c : {Case{kToken, true}, Case{std::string(64, 'a'), true}, Case{std::string(65, 'a'), false},
                          Case{"0123456789abcde", false}, Case{"0123456789ABCDEF", false},
                          Case{"0123456789abcde/", false}, Case{"../../etc/passwd00", false}, Case{"", false}}) {
        EXPECT_EQ(StagedTexts::valid_token(c.token), c.valid) << c.token;
    }
}

TEST(StagedTexts, ATextIsTakenOnceAndOnlyByThePageThatPostedIt) {
    StagedTexts staged;
    ASSERT_TRUE(staged.put(&kPage, kToken, "the whole project"));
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
    const int posted = static_cast<int>(StagedTexts::kKeptPerOwner) + 2;
    for (int i = 0; i < posted; ++i) ASSERT_TRUE(staged.put(&kPage, token(i), "text " + std::to_string(i)));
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

}  // namespace
