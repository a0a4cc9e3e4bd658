/*
 * Holds top_level_string, which finds a string member of a JSON document's outermost object, to
 * the answers of a full parse by nlohmann::json. A table pins down single rules of the format,
 * each checked against both the scanner and the library, and a loop of random edits then compares
 * the two on damaged texts. Both have to agree on rejection as well: an id that was already found
 * counts for nothing if the rest of the text is malformed.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backups/top_level_string.h"
#include "support/case_name.h"

using qm::backups::top_level_string;
using namespace std::string_literals;

namespace {

using qm::test::PrintTo;

// What the JSON library's own parse of the whole document answers.
std::optional<std::string> parsed_answer(std::string_view text) {
    // The last argument turns exceptions off, so malformed text yields a discarded value, which
    // the next line turns into no answer.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    // The library keeps the last of several equal keys, so a later "containerId" replaces an
    // earlier one even when the later value is not a string.
    auto it = doc.find("containerId");
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Wraps the inner text in depth pairs of brackets: nested(2, "1") is "[[1]]".
std::string nested(size_t depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

const std::optional<std::string> none;

struct ScanCase {
    const char* name;
    std::string text;
    // Empty both for malformed text and for well-formed text without a string under that key; the
    // scanner does not tell the two apart.
    std::optional<std::string> id;
};

class TopLevelString : public testing::TestWithParam<ScanCase> {};

// Checks the expected answer against the library as well, so a row that misjudges the format fails
// by itself instead of bending the scanner to it.
TEST_P(TopLevelString, AnswersAsTheLibrarysParse) {
    const auto& c = GetParam();
    EXPECT_EQ(top_level_string(c.text, "containerId"), c.id);
    EXPECT_EQ(parsed_answer(c.text), c.id);
}

// Puts the id before the member under test, so the scanner meets a good answer first and still has
// to read on. With "n":01 the text is {"containerId":"id","n":01}, and the answer has to be none.
std::string with(const std::string& member) { return R"({"containerId":"id",)" + member + "}"; }

// A number too large for a double, such as 1e400 or a 1 followed by 400 zeros, makes the text
// invalid, while 1e-400 merely underflows and is accepted. DeepNestingOneCloseTooMany drops the
// first bracket of 20000, leaving 19999 opened and 20000 closed. The s suffix on literals with a
// NUL keeps the bytes after it; a NUL after the document ends the text, but one inside it is an
// error.
INSTANTIATE_TEST_SUITE_P(
    Table, TopLevelString,
    testing::Values(
        ScanCase{"PlainEscapes", R"({"containerId":"a\"b\\c\/d\b\f\n\r\t"})", "a\"b\\c/d\b\f\n\r\t"},
        ScanCase{"EscapedKey", R"({"containerI\u0064":"x"})", "x"},
        ScanCase{"UnicodeEscapes", R"({"containerId":"\u00e9\u20AC"})", "\xC3\xA9\xE2\x82\xAC"},
        ScanCase{"SurrogatePair", R"({"containerId":"\ud83d\ude00"})", "\xF0\x9F\x98\x80"},
        ScanCase{"EscapedNul", R"({"containerId":"a\u0000b"})", "a\0b"s},
        ScanCase{"LoneHighSurrogate", R"({"containerId":"\ud83d"})", none},
        ScanCase{"HighSurrogateThenText", R"({"containerId":"\ud83dx"})", none},
        ScanCase{"HighSurrogateThenNoLow", R"({"containerId":"\ud83d\u0041"})", none},
        ScanCase{"LoneLowSurrogate", with(R"("t":"\ude00")"), none},
        ScanCase{"ShortUnicodeEscape", with(R"("t":"\u12")"), none},
        ScanCase{"UnknownEscape", with(R"("t":"\x")"), none},
        ScanCase{"RawControlCharacter", with("\"t\":\"a\tb\""), none},
        ScanCase{"DeleteCharacterIsText", with("\"t\":\"\x7F\""), "id"},
        ScanCase{"FourByteCharacter", with("\"t\":\"\xF0\x9F\x98\x80\""), "id"},
        ScanCase{"LongestCharacter", with("\"t\":\"\xF4\x8F\xBF\xBF\""), "id"},
        ScanCase{"CutCharacter", with("\"t\":\"\xC3\""), none},
        ScanCase{"OverlongCharacter", with("\"t\":\"\xC0\xAF\""), none},
        ScanCase{"OverlongThreeBytes", with("\"t\":\"\xE0\x80\xAF\""), none},
        ScanCase{"EncodedSurrogate", with("\"t\":\"\xED\xA0\x80\""), none},
        ScanCase{"BeyondUnicode", with("\"t\":\"\xF4\x90\x80\x80\""), none},
        ScanCase{"StrayContinuationByte", with("\"t\":\"\x80\""), none},
        ScanCase{"InvalidByteInKey", "{\"\xFF\":1,\"containerId\":\"id\"}", none},
        ScanCase{"LeadingZero", with(R"("n":01)"), none}, ScanCase{"PointWithoutDigits", with(R"("n":1.)"), none},
        ScanCase{"LoneMinus", with(R"("n":-)"), none}, ScanCase{"ExponentWithoutDigits", with(R"("n":1e+)"), none},
        ScanCase{"PointFirst", with(R"("n":.5)"), none}, ScanCase{"PlusSign", with(R"("n":+1)"), none},
        ScanCase{"GoodNumbers", with(R"("n":[-0,0.5,-1.25E-7,1e+2,123456789012345678901234567890])"), "id"},
        ScanCase{"HugeExponent", with(R"("n":1e400)"), none}, ScanCase{"TinyExponent", with(R"("n":1e-400)"), "id"},
        ScanCase{"IntegerPastDoubles", with("\"n\":1" + std::string(400, '0')), none},
        ScanCase{"DeepNesting", with("\"deep\":" + nested(20000, "{\"containerId\":\"inner\"}")), "id"},
        ScanCase{"DeepNestingOneCloseTooMany", with("\"deep\":" + nested(20000, "1").substr(1)), none},
        ScanCase{"DeepNestingTopLevel", nested(20000, R"({"containerId":"x"})"), none},
        ScanCase{"TrailingText", R"({"containerId":"id"} x)", none},
        ScanCase{"TrailingSpace", "{\"containerId\":\"id\"} \r\n\t", "id"},
        ScanCase{"SecondValue", R"({"containerId":"id"}{})", none},
        ScanCase{"NulEndsTheText", "{\"containerId\":\"id\"} \0 not read"s, "id"},
        ScanCase{"NulInsideTheValue", "{\"containerId\":\"id\"\0}"s, none},
        ScanCase{"ByteOrderMark", "\xEF\xBB\xBF{\"containerId\":\"id\"}", "id"},
        ScanCase{"CutByteOrderMark", "\xEF\xBB{\"containerId\":\"id\"}", none},
        ScanCase{"ByteOrderMarkAfterSpace", " \xEF\xBB\xBF{\"containerId\":\"id\"}", none}, ScanCase{"Empty", "", none},
        ScanCase{"OnlySpace", " \n", none}, ScanCase{"BadLiteral", with(R"("b":tru)"), none},
        ScanCase{"Literals", with(R"("b":[true,false,null])"), "id"},
        ScanCase{"MissingColon", R"({"containerId" "id"})", none},
        ScanCase{"TrailingComma", R"({"containerId":"id",})", none},
        ScanCase{"TrailingCommaInList", with(R"("l":[1,])"), none}, ScanCase{"BareKey", R"({containerId:"id"})", none},
        ScanCase{"MismatchedClose", with(R"("l":[1})"), none},
        ScanCase{"LaterContainerValue", R"({"containerId":"a","containerId":[]})", none},
        ScanCase{"LaterStringValue", R"({"containerId":[],"containerId":"b"})", "b"},
        ScanCase{"EmptyContainers", R"( { "a" : { } , "b" : [ ] , "containerId" : "id" } )", "id"}),
    qm::test::CaseName());

// Texts one, two or three edits (a byte changed, added or taken out, or the
// rest of the text cut off after a byte) away from well-formed projects:
// whatever the scanner answers must be what the library's parse answers.
TEST(TopLevelString, AnswersAsTheLibrarysParseForEditedTexts) {
    // Well-formed starting points that include repeated keys, an inner object with the same key, a
    // byte order mark and a top-level list, where the right answer is none.
    const std::vector<std::string> seeds = {
        R"({"version":2,"containerId":"c-1\u00e9","planners":[{"id":"b","notes":["<p>x\"y\\z</p>",null]}],"n":[-1.5e+10,0,7]})",
        "\xEF\xBB\xBF{\"a\":{\"containerId\":\"in\"},\"containerId\":\"\xF0\x9F\x98\x80\\ud83d\\ude00\",\"t\":true}",
        R"({"containerId":"a","x":[[],{},"",0.25E-3,false],"containerId":"b"})",
        R"([{"containerId":"x"},"\u0041",123])",
        "{\"containerId\":\"a\",\"containerId\":12,\"t\":\"\xE0\xA0\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF\",\"containerId\":"
        "\"b\"}",
    };
    // Drawn from bytes that matter to the format, so that edits often hit its rules. The s suffix
    // makes this a std::string, to which the closing NUL can be added.
    const std::string alphabet =
        "{}[]\":,\\/ \n\t0123456789.eE+-tfnrua x\x1F\x7F\x80\x8F\x90\x9F\xA0\xBF\xC2\xC3\xE0\xED\xEF\xBB\xF0\xF4\xFF"s +
        '\0';
    // A fixed seed repeats the same edits on every run with one standard library. Another library
    // may map the numbers differently, since the distribution's method is not standardised.
    std::mt19937 random(20260105);
    // Returns an index from 0 to n - 1. Zero must not be passed, because n - 1 would wrap round to
    // the largest size_t.
    auto pick = [&](size_t n) {
        return std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    for (const auto& seed : seeds) {
        // Compares the unedited seed first, so a disagreement there is not mistaken for the effect
        // of an edit.
        ASSERT_EQ(top_level_string(seed, "containerId"), parsed_answer(seed)) << seed;
        for (int i = 0; i < 3000; ++i) {
            std::string text = seed;
            // Makes one to three edits, stopping early if erasing has emptied the text.
            for (size_t edits = 1 + pick(3); edits > 0 && !text.empty(); --edits) {
                // The position may be one past the last byte, where only an insertion is possible;
                // the switch below therefore forces case 1 there, and the other cases can index
                // the text.
                size_t at = pick(text.size() + 1);
                char c = alphabet[pick(alphabet.size())];
                switch (at == text.size() ? 1 : pick(4)) {
                case 0: text[at] = c; break;
                case 1: text.insert(at, 1, c); break;
                case 2: text.erase(at, 1); break;
                default:
                    // Cuts the text just after the chosen byte and then overwrites that byte:
                    // "abcdef" with at = 2 and c = 'x' becomes "abx".
                    text.resize(at + 1);
                    text.back() = c;
                    break;
                }
            }
            // Stops at the first disagreement and prints the text with its unprintable bytes
            // escaped, so the failing input can be copied into a table row.
            ASSERT_EQ(top_level_string(text, "containerId"), parsed_answer(text)) << testing::PrintToString(text);
        }
    }
}

}  // namespace
