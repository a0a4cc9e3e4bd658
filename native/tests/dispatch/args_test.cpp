/*
 * Checks how typed reads of a command's JSON arguments accept, reject and convert values. Each row
 * of a table pairs an argument object with one read of the member "key"; `run` performs the read
 * and sorts the result into an outcome, which the parameterized test compares with the expected
 * one. A rejection must also name the command it came from. The table looks only at whether a read
 * throws, so a separate test at the end checks the values that optional reads return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "dispatch/args.h"
#include "support/case_name.h"

using qm::dispatch::ArgError;
using qm::dispatch::Args;
using qm::dispatch::Json;

namespace {

using qm::test::PrintTo;

// Missing is for an absent required key, and Invalid for a key that is there with a value the type
// refuses.
enum class Outcome { Ok, Missing, Invalid };

struct ArgCase {
    std::string name;
    Json args;
    // Performs the one read under test and reports a refusal by throwing ArgError.
    std::function<void(const Args&)> read;
    Outcome outcome;
};

// Both kinds of rejection are the same exception type, so they are told apart by the words
// "missing required key" in its text; changing that wording turns Missing rows into Invalid.
// `message` is written only on a rejection, and an exception of another type passes through and
// fails the test.
Outcome run(const ArgCase& c, std::string* message) {
    try {
        c.read(Args("some_command", c.args));
        return Outcome::Ok;
    } catch (const ArgError& e) {
        *message = e.what();
        return std::string(e.what()).find("missing required key") != std::string::npos ? Outcome::Missing
                                                                                       : Outcome::Invalid;
    }
}

class ArgReading : public testing::TestWithParam<ArgCase> {};

TEST_P(ArgReading, AcceptsOrRejectsAsTheTypeRequires) {
    std::string message;
    EXPECT_EQ(run(GetParam(), &message), GetParam().outcome) << message;
    if (GetParam().outcome != Outcome::Ok) {
        // Every rejection names the command and the key.
        EXPECT_NE(message.find("some_command"), std::string::npos) << message;
        EXPECT_NE(message.find("key"), std::string::npos) << message;
    }
}

// This reader and the ones below drop the value they read, because the table only asks whether the
// read throws.
auto text = [](const Args& a) {
    (void)a.text("key");
};
auto boolean = [](const Args& a) {
    (void)a.boolean("key");
};
auto u32 = [](const Args& a) {
    (void)a.u32("key");
};
auto u64 = [](const Args& a) {
    (void)a.u64("key");
};
auto i64 = [](const Args& a) {
    (void)a.i64("key");
};
auto f64 = [](const Args& a) {
    (void)a.f64("key");
};
auto opt_text = [](const Args& a) {
    (void)a.optional_text("key");
};
auto opt_u32 = [](const Args& a) {
    (void)a.optional_u32("key");
};
auto opt_f32 = [](const Args& a) {
    (void)a.optional_f32("key");
};

// Integers are never wrapped or rounded to fit: 4294967295 is the largest u32 and passes, one more
// is Invalid, and so are -1 and 100.5. An f64 does take the integer 5. Null is Invalid for a
// required text but counts as absent for an optional value. 1e300 is a valid double but lies
// beyond the largest float, about 3.4e38, so the f32 read refuses it. An array has no keys, so
// reading from it gives Missing.
INSTANTIATE_TEST_SUITE_P(
    Table, ArgReading,
    testing::Values(ArgCase{"TextPresent", {{"key", "a"}}, text, Outcome::Ok},
                    ArgCase{"TextEmptyIsFine", {{"key", ""}}, text, Outcome::Ok},
                    ArgCase{"TextAbsent", Json::object(), text, Outcome::Missing},
                    ArgCase{"TextNullIsInvalidNotMissing", {{"key", nullptr}}, text, Outcome::Invalid},
                    ArgCase{"TextGivenNumber", {{"key", 5}}, text, Outcome::Invalid},
                    ArgCase{"BoolTrue", {{"key", true}}, boolean, Outcome::Ok},
                    ArgCase{"BoolGivenString", {{"key", "true"}}, boolean, Outcome::Invalid},
                    ArgCase{"BoolGivenNumber", {{"key", 1}}, boolean, Outcome::Invalid},
                    ArgCase{"U32Zero", {{"key", 0}}, u32, Outcome::Ok},
                    ArgCase{"U32Max", {{"key", 4294967295u}}, u32, Outcome::Ok},
                    ArgCase{"U32Overflow", {{"key", 4294967296ull}}, u32, Outcome::Invalid},
                    ArgCase{"U32Negative", {{"key", -1}}, u32, Outcome::Invalid},
                    ArgCase{"U32Fraction", {{"key", 100.5}}, u32, Outcome::Invalid},
                    ArgCase{"U32GivenString", {{"key", "100"}}, u32, Outcome::Invalid},
                    ArgCase{"U64Large", {{"key", 18446744073709551615ull}}, u64, Outcome::Ok},
                    ArgCase{"I64Negative", {{"key", -5}}, i64, Outcome::Ok},
                    ArgCase{"I64Fraction", {{"key", -5.5}}, i64, Outcome::Invalid},
                    ArgCase{"F64Integer", {{"key", 5}}, f64, Outcome::Ok},
                    ArgCase{"F64Fraction", {{"key", 5.5}}, f64, Outcome::Ok},
                    ArgCase{"F64GivenString", {{"key", "5.5"}}, f64, Outcome::Invalid},
                    ArgCase{"OptionalTextAbsent", Json::object(), opt_text, Outcome::Ok},
                    ArgCase{"OptionalTextNull", {{"key", nullptr}}, opt_text, Outcome::Ok},
                    ArgCase{"OptionalTextWrongType", {{"key", false}}, opt_text, Outcome::Invalid},
                    ArgCase{"OptionalU32Negative", {{"key", -3}}, opt_u32, Outcome::Invalid},
                    ArgCase{"OptionalF32Null", {{"key", nullptr}}, opt_f32, Outcome::Ok},
                    ArgCase{"OptionalF32TooLarge", {{"key", 1e300}}, opt_f32, Outcome::Invalid},
                    ArgCase{"ArgumentsNotAnObjectReadAsEmpty", Json::array({"x"}), text, Outcome::Missing}),
    qm::test::CaseName());

// Present members come back with their values, and the absent "b" comes back as std::nullopt
// rather than as an empty string.
TEST(ArgReading, OptionalValuesComeBackAsGiven) {
    Json object{{"a", "x"}, {"n", 7}, {"f", 0.5}};
    Args args("cmd_name_x", object);
    EXPECT_EQ(args.optional_text("a"), "x");
    EXPECT_EQ(args.optional_text("b"), std::nullopt);
    EXPECT_EQ(args.optional_u32("n"), 7u);
    EXPECT_FLOAT_EQ(*args.optional_f32("f"), 0.5f);
}

}  // namespace
