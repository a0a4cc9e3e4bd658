/*
 * Tests open_pack, which turns container bytes and a hexadecimal public key into a JSON payload or
 * an error text, and the helpers hex32, is_valid_public_key and gunzip. The cases fix the order of
 * the checks: length, magic, signature, decompression, then parsing, with a faulty key reported
 * before the signature. To reach a given check, a case is built to satisfy the ones before it, for
 * example by signing a body that is already damaged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cardvault/pack.h"
#include "cardvault/pack_key.h"
#include "cardvault/pack_fixture.h"
#include "release/release_key.h"
#include "support/case_name.h"

using namespace qm::cardvault;
using qm::test::gzip;
using qm::test::make_pack;
using qm::test::signed_container;
using qm::test::SigningKey;

namespace {

using qm::test::PrintTo;

// Holds references only; the key pairs themselves are the process-wide ones from the fixture.
struct Keys {
    const SigningKey& signer = qm::test::publisher_key();
    const SigningKey& stranger = qm::test::stranger_key();
};
const Keys& keys() {
    static const Keys k;
    return k;
}

// Flipping the lowest bit is certain to change the byte, whatever it held. The position must lie
// inside the string.
std::string flip(std::string s, size_t at) {
    s[at] = static_cast<char>(s[at] ^ 0x01);
    return s;
}

// The payload a good pack must give back; it is also the default expectation in OpenCase.
const Json kPayload = {
    {"version", 3}, {"techniques", {{{"id", 1}, {"name", "Cliffhanger"}}}}, {"psych", Json::array()}};

// Prefix is for messages whose tail holds detail that the test does not pin down.
enum class Match { Exact, Prefix };

// One container and what opening it must give. An empty error means success, and only then is
// payload looked at.
struct OpenCase {
    const char* name;
    std::function<std::string()> container;
    std::string error;  // empty: the pack opens
    Match match = Match::Exact;
    Json payload = kPayload;
};

class OpenPack : public testing::TestWithParam<OpenCase> {};

// Success compares the whole payload; failure compares the message, because the text shows which
// check stopped the pack.
TEST_P(OpenPack, ChecksInTheFixedOrder) {
    const auto& c = GetParam();
    auto opened = open_pack(c.container(), keys().signer.public_hex());
    if (c.error.empty()) {
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(*opened, c.payload);
        return;
    }
    ASSERT_FALSE(opened.ok());
    if (c.match == Match::Exact)
        EXPECT_EQ(opened.error(), c.error);
    else
        EXPECT_TRUE(opened.error().starts_with(c.error)) << opened.error();
}

// One text for a changed body, changed reserved bytes, a damaged signature, another key and a cut
// container: the caller is not told which it was.
const std::string kForged = "SIGNATURE VERIFICATION FAILED — pack forged or corrupt";

// 97 bytes (4 + 93) with the right magic are too short, while 98 (4 + 94) with a wrong one reach
// the magic check, so length is tested first and 98 is the smallest accepted size. Byte 10 falls
// in the reserved part and byte 30 in the body, and both are covered by the signature. Two gzip
// members, "[1," and "2]", must be joined before parsing to give [1,2]. Text that is not UTF-8 is
// reported as a gunzip failure, before the JSON parser sees it.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, OpenPack,
    testing::Values(
        OpenCase{"GoodPack", [] { return make_pack(keys().signer, kPayload); }, ""},
        OpenCase{"EmptyArrayOpens", [] { return make_pack(keys().signer, Json::array()); }, "", Match::Exact,
                 Json::array()},
        OpenCase{"TwoGzipMembersAreOneText", [] { return signed_container(keys().signer, gzip("[1,") + gzip("2]")); },
                 "", Match::Exact, Json{1, 2}},
        OpenCase{"NinetySevenBytesWithTheRightMagic", [] { return "QLVP" + std::string(93, 'x'); },
                 "pack too short / truncated"},
        OpenCase{"NinetyEightBytesWithAWrongMagic", [] { return "QLVX" + std::string(94, 'x'); },
                 "bad magic — not an QLVP pack"},
        OpenCase{"BodyByteChanged", [] { return flip(make_pack(keys().signer, kPayload), 30); }, kForged},
        OpenCase{"ReservedByteChanged", [] { return flip(make_pack(keys().signer, kPayload), 10); }, kForged},
        OpenCase{"SignatureByteChanged",
                 [] {
                     auto p = make_pack(keys().signer, kPayload);
                     // Five bytes from the end lies inside the 64-byte signature, so the signed
                     // content itself stays intact.
                     return flip(p, p.size() - 5);
                 },
                 kForged},
        OpenCase{"SignedByAnotherKey", [] { return make_pack(keys().stranger, kPayload); }, kForged},
        OpenCase{"LastByteCutOff",
                 [] {
                     // With one byte gone, the last 64 bytes are no longer the signature that was
                     // made, though the pack is still long enough to pass the length check.
                     auto p = make_pack(keys().signer, kPayload);
                     return p.substr(0, p.size() - 1);
                 },
                 kForged},
        OpenCase{"SignedBodyThatIsNotGzip",
                 [] { return signed_container(keys().signer, std::string(R"({"version":1,"padding":"x"})")); },
                 "gunzip failed: ", Match::Prefix},
        OpenCase{"SignedGzipStreamCutShort",
                 [] {
                     // A gzip member ends with an 8-byte trailer, so cutting 6 bytes leaves the
                     // compressed data whole and only the trailer incomplete. Signing after the
                     // cut lets the pack reach decompression.
                     auto z = gzip(kPayload.dump());
                     return signed_container(keys().signer, z.substr(0, z.size() - 6));
                 },
                 "gunzip failed: unexpected end of gzip stream"},
        OpenCase{"SignedGzipWithTrailingJunk",
                 [] { return signed_container(keys().signer, gzip(kPayload.dump()) + "junk"); },
                 "gunzip failed: ", Match::Prefix},
        OpenCase{"SignedGzipOfBytesThatAreNotUtf8",
                 [] { return signed_container(keys().signer, gzip("[\"caf\xe9\"]")); },
                 "gunzip failed: ", Match::Prefix},
        OpenCase{"SignedGzipOfTextThatIsNotJson",
                 [] { return signed_container(keys().signer, gzip("version: 3, not json at all")); },
                 "payload parse failed: ", Match::Prefix},
        OpenCase{"SignedGzipOfJsonWithTrailingText",
                 [] { return signed_container(keys().signer, gzip("{\"version\":3} and more")); },
                 "payload parse failed: ", Match::Prefix}),
    qm::test::CaseName());

// One spelling of the public key. The pack stays good throughout, so a failure can only come from
// the key.
struct KeyCase {
    const char* name;
    std::function<std::string()> key_hex;
    std::string error;  // empty: the good pack opens with this key
    Match match = Match::Exact;
};

class FaultyBuiltInKey : public testing::TestWithParam<KeyCase> {};

// A faulty key must be named as such; reporting a forged pack would send a maintainer looking in
// the wrong place.
TEST_P(FaultyBuiltInKey, IsReportedBeforeTheSignature) {
    const auto& c = GetParam();
    auto opened = open_pack(make_pack(keys().signer, kPayload), c.key_hex());
    if (c.error.empty()) {
        EXPECT_TRUE(opened.ok()) << opened.error();
        return;
    }
    ASSERT_FALSE(opened.ok());
    if (c.match == Match::Exact)
        EXPECT_EQ(opened.error(), c.error);
    else
        EXPECT_TRUE(opened.error().starts_with(c.error)) << opened.error();
}

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

// A good key has 64 digits. Dropping one leaves 63, an odd count; dropping two leaves 62, which
// decode to 31 bytes and fail on length instead. Empty text is valid hexadecimal for zero bytes,
// so it too fails on length. "01" followed by zeros has the right length and encodes the curve's
// identity point, so it is refused as a key and not as text.
INSTANTIATE_TEST_SUITE_P(
    Cardvault, FaultyBuiltInKey,
    testing::Values(
        KeyCase{"UpperCaseDigitsAreTheSameKey", [] { return upper(keys().signer.public_hex()); }, ""},
        KeyCase{"NotHexadecimal", [] { return "zz" + keys().signer.public_hex().substr(2); },
                "bad hex: invalid character 'z' at position 0"},
        KeyCase{"OddNumberOfDigits", [] { return keys().signer.public_hex().substr(1); },
                "bad hex: odd number of digits"},
        KeyCase{"ThirtyOneBytes", [] { return keys().signer.public_hex().substr(2); }, "expected 32 bytes"},
        KeyCase{"Empty", [] { return std::string(); }, "expected 32 bytes"},
        KeyCase{"SmallOrderPoint", [] { return std::string(64, '0'); }, "bad embedded pubkey: ", Match::Prefix},
        KeyCase{"IdentityPoint", [] { return "01" + std::string(62, '0'); }, "bad embedded pubkey: ", Match::Prefix}),
    qm::test::CaseName());

// Guards the constants built into the program: a mistyped digit there could otherwise go unnoticed
// until a real pack is refused.
TEST(CardvaultBuiltInKeys, AreUsableEd25519PublicKeys) {
    for (std::string_view hex : {built_in_pack_key(), qm::release::built_in_release_key()}) {
        auto key = hex32(hex);
        ASSERT_TRUE(key.ok()) << key.error();
        EXPECT_TRUE(is_valid_public_key(*key)) << hex;
    }
}

// A text size in bytes, the limit given to gunzip, and whether the text must come through.
struct CapCase {
    const char* name;
    size_t text_size;
    size_t cap;
    bool fits;
};

class GunzipCap : public testing::TestWithParam<CapCase> {};

// A small stream that inflates past the cap is refused, whatever its ratio.
TEST_P(GunzipCap, RefusesOutputPastTheCap) {
    const auto& c = GetParam();
    // A run of equal bytes compresses to a tiny stream, so the limit has to act on the output and
    // not on the input size.
    auto out = gunzip(gzip(std::string(c.text_size, '\0')), c.cap);
    if (c.fits) {
        ASSERT_TRUE(out.ok()) << out.error();
        EXPECT_EQ(out->size(), c.text_size);
    } else {
        ASSERT_FALSE(out.ok());
        EXPECT_EQ(out.error(), "payload larger than " + std::to_string(c.cap) + " bytes");
    }
}

// The limit is inclusive: 1000 bytes pass under 1000 and fail under 999. Empty text passes even
// under a limit of 0, so a zero limit does not mean that each stream is refused.
INSTANTIATE_TEST_SUITE_P(Cardvault, GunzipCap,
                         testing::Values(CapCase{"ExactlyTheCap", 1000, 1000, true},
                                         CapCase{"OneByteOver", 1000, 999, false},
                                         CapCase{"HighRatioOver", 5'000'000, 4'000'000, false},
                                         CapCase{"EmptyUnderZeroCap", 0, 0, true}),
                         qm::test::CaseName());

}  // namespace
