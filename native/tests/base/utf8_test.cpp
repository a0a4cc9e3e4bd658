/*
 * Runs UTF-8 strings through qm::utf16_length and compares the result with a table. Characters of
 * one to three bytes count as one UTF-16 unit and four-byte characters as two, since UTF-16 writes
 * those as a surrogate pair.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/utf8.h"
#include "support/case_name.h"

namespace {

using qm::test::PrintTo;

struct LengthCase {
    const char* name;
    std::string utf8;
    // Expected UTF-16 units, neither bytes nor characters: "a", a four-byte character and "z" make
    // six bytes and three characters, but 1 + 2 + 1 = 4 units.
    size_t units;
};

class Utf16Length : public testing::TestWithParam<LengthCase> {};

TEST_P(Utf16Length, CountsTheUnitsTheTextStandsFor) { EXPECT_EQ(qm::utf16_length(GetParam().utf8), GetParam().units); }

// Long texts go eight bytes at a time, so the characters beyond ASCII are
// put before, across and after the edges of those words.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf16Length,
    testing::Values(LengthCase{"Empty", "", 0}, LengthCase{"Ascii", "plain text", 10},
                    LengthCase{"TwoBytes", "caf\xC3\xA9", 4}, LengthCase{"ThreeBytes", "\xE2\x82\xAC\xEF\xBF\xBD", 2},
                    LengthCase{"BeyondTheBasicPlane", "a\xF0\x9F\x98\x80z", 4},
                    LengthCase{"AcrossAWordEdge",
                               "1234567\xC3\xA9"
                               "89",
                               10},
                    LengthCase{"FourBytesAcrossAWordEdge",
                               "123456\xF0\x9F\x98\x80"
                               "7890123",
                               15},
                    LengthCase{"LongAsciiThenOthers", std::string(64, 'x') + "\xE2\x80\x94\xF0\x9F\x98\x80", 67},
                    LengthCase{"OthersThenLongAscii", "\xC3\xA9\xE2\x80\x94" + std::string(61, 'y'), 63}),
    qm::test::CaseName());

}  // namespace
