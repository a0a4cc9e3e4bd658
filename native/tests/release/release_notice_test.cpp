#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/base64.h"
#include "cardvault/pack_fixture.h"
#include "release/release_commands.h"
#include "release/release_notice.h"
#include "support/call.h"
#include "support/case_name.h"

using namespace qm::release;
using qm::base64_encode;
using qm::test::publisher_key;
using qm::test::SigningKey;
using qm::test::stranger_key;
using Json = nlohmann::json;

namespace {

using qm::test::PrintTo;

// The maker's release key and a stranger's.
const SigningKey& maker() { return publisher_key(); }
const SigningKey& stranger() { return stranger_key(); }

struct Notice {
    std::string payload_b64;
    std::string sig_b64;
};

Notice signed_by(const SigningKey& key, const std::string& payload) {
    return {base64_encode(payload), base64_encode(key.sign(signed_notice_message(payload)))};
}

const std::string kPayload =
    R"({"v":1,"version":"1.12.0","downloadUrl":"https://dl.example.test/q-1.12.0.deb","updateSig":"dXBkYXRl"})";

std::string strip_padding(std::string b64) {
    while (!b64.empty() && b64.back() == '=') b64.pop_back();
    return b64;
}

enum class Match { Exact, Prefix };

struct NoticeCase {
    const char* name;
    std::function<Notice()> notice;
    std::string error;  // empty: verifies
    Match match = Match::Exact;
    std::function<std::vector<std::string>()> keys = [] {
        return std::vector<std::string>{maker().public_hex()};
    };
    ReleaseNotice expected = {"1.12.0", "https://dl.example.test/q-1.12.0.deb", std::string("dXBkYXRl")};
};

class VerifyReleaseNotice : public testing::TestWithParam<NoticeCase> {};

TEST_P(VerifyReleaseNotice, ChecksInTheFixedOrder) {
    const auto& c = GetParam();
    Notice n = c.notice();
    auto r = verify_release_notice(n.payload_b64, n.sig_b64, c.keys());
    if (c.error.empty()) {
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(r->version, c.expected.version);
        EXPECT_EQ(r->download_url, c.expected.download_url);
        EXPECT_EQ(r->update_sig, c.expected.update_sig);
        return;
    }
    ASSERT_FALSE(r.ok());
    if (c.match == Match::Exact)
        EXPECT_EQ(r.error(), c.error);
    else
        EXPECT_TRUE(r.error().starts_with(c.error)) << r.error();
}

const std::string kNoMatch = "signature does not match any trusted key";
const ReleaseNotice kWithoutSig = {"1.12.0", "https://dl.example.test/q-1.12.0.deb", std::nullopt};

INSTANTIATE_TEST_SUITE_P(
    Release, VerifyReleaseNotice,
    testing::Values(
        NoticeCase{"SignedNotice", [] { return signed_by(maker(), kPayload); }, ""},
        NoticeCase{"UpdateSigNull",
                   [] {
                       return signed_by(maker(), R"({"v":1,"version":"1.12.0",)"
                                                 R"("downloadUrl":"https://dl.example.test/q-1.12.0.deb",)"
                                                 R"("updateSig":null})");
                   },
                   "", Match::Exact, NoticeCase{}.keys, kWithoutSig},
        NoticeCase{"UpdateSigAbsent",
                   [] {
                       return signed_by(maker(), R"({"v":1,"version":"1.12.0",)"
                                                 R"("downloadUrl":"https://dl.example.test/q-1.12.0.deb"})");
                   },
                   "", Match::Exact, NoticeCase{}.keys, kWithoutSig},
        NoticeCase{"LaterTrustedKeyVerifies", [] { return signed_by(maker(), kPayload); }, "", Match::Exact,
                   [] {
                       return std::vector<std::string>{stranger().public_hex(), maker().public_hex()};
                   }},
        NoticeCase{"SignedByAnotherKey", [] { return signed_by(stranger(), kPayload); }, kNoMatch},
        NoticeCase{"PayloadChangedByOneByte",
                   [] {
                       Notice n = signed_by(maker(), kPayload);
                       std::string changed = kPayload;
                       changed[changed.find("1.12.0")] = '2';
                       n.payload_b64 = base64_encode(changed);
                       return n;
                   },
                   kNoMatch},
        NoticeCase{"SignatureOverThePayloadWithoutTheTag",
                   [] {
                       return Notice{base64_encode(kPayload), base64_encode(maker().sign(kPayload))};
                   },
                   kNoMatch},
        NoticeCase{"NoTrustedKeys", [] { return signed_by(maker(), kPayload); }, kNoMatch, Match::Exact,
                   [] {
                       return std::vector<std::string>{};
                   }},
        NoticeCase{"UnsupportedFormatVersion",
                   [] { return signed_by(maker(), R"({"v":2,"version":"2.0.0","downloadUrl":"https://x"})"); },
                   "unsupported notice version 2"},
        NoticeCase{"SignatureOf63Bytes",
                   [] {
                       Notice n = signed_by(maker(), kPayload);
                       n.sig_b64 = base64_encode(maker().sign(signed_notice_message(kPayload)).substr(0, 63));
                       return n;
                   },
                   "signature must be 64 bytes"},
        NoticeCase{"PayloadWithoutPadding",
                   [] {
                       Notice n = signed_by(maker(), kPayload + " ");  // a length that needs padding
                       n.payload_b64 = strip_padding(n.payload_b64);
                       return n;
                   },
                   "bad payload b64: ", Match::Prefix},
        NoticeCase{"SignatureWithoutPadding",
                   [] {
                       Notice n = signed_by(maker(), kPayload);
                       n.sig_b64 = strip_padding(n.sig_b64);
                       return n;
                   },
                   "bad signature b64: ", Match::Prefix},
        NoticeCase{"PayloadNotJson", [] { return signed_by(maker(), "version=1.12.0"); },
                   "notice parse failed: ", Match::Prefix},
        NoticeCase{"PayloadNotUtf8",
                   [] { return signed_by(maker(), "{\"v\":1,\"version\":\"1.12.0\",\"downloadUrl\":\"\xff\"}"); },
                   "notice parse failed: ", Match::Prefix},
        NoticeCase{"DownloadUrlMissing", [] { return signed_by(maker(), R"({"v":1,"version":"1.12.0"})"); },
                   "notice parse failed: ", Match::Prefix},
        NoticeCase{"FormatVersionAsText",
                   [] { return signed_by(maker(), R"({"v":"1","version":"1.12.0","downloadUrl":"https://x"})"); },
                   "notice parse failed: ", Match::Prefix},
        NoticeCase{
            "UpdateSigAsNumber",
            [] { return signed_by(maker(), R"({"v":1,"version":"1.12.0","downloadUrl":"https://x","updateSig":7})"); },
            "notice parse failed: ", Match::Prefix},
        NoticeCase{"TrustedKeyNotHex", [] { return signed_by(maker(), kPayload); }, "bad hex: ", Match::Prefix,
                   [] {
                       return std::vector<std::string>{std::string(64, 'g')};
                   }},
        NoticeCase{"TrustedKeyTooShort", [] { return signed_by(maker(), kPayload); }, "expected 32 bytes", Match::Exact,
                   [] {
                       return std::vector<std::string>{maker().public_hex().substr(0, 62)};
                   }}),
    qm::test::CaseName());

// The service signs exactly these bytes; any other framing is another format.
TEST(ReleaseNoticeMessage, IsTheTagALineFeedAndThePayload) {
    EXPECT_EQ(signed_notice_message("{}"), std::string("quillmere/release-notice/v1\n{}"));
}

TEST(ReleaseNoticeRecord, KeepsItsKeyOrder) {
    EXPECT_EQ(to_json(ReleaseNotice{"1.12.0", "https://x", std::string("s")}).dump(),
              R"({"version":"1.12.0","downloadUrl":"https://x","updateSig":"s"})");
    EXPECT_EQ(to_json(ReleaseNotice{"1.12.0", "https://x", std::nullopt}).dump(),
              R"({"version":"1.12.0","downloadUrl":"https://x","updateSig":null})");
}

TEST(ReleaseCommand, AnswersTheNoticeOrTheReasonItFailed) {
    qm::dispatch::CommandTable table;
    register_release_commands(table, ReleaseEnv{{maker().public_hex()}});
    Notice n = signed_by(maker(), kPayload);

    auto ok = qm::test::call(table, "verify_release_notice", {{"payloadB64", n.payload_b64}, {"sigB64", n.sig_b64}});
    ASSERT_TRUE(ok && ok->ok) << (ok ? ok->error : "unknown");
    // The answer keeps the record's key order.
    EXPECT_EQ(ok->value,
              qm::dispatch::Json::parse(R"({"version":"1.12.0","downloadUrl":"https://dl.example.test/q-1.12.0.deb",
                                         "updateSig":"dXBkYXRl"})"));

    auto forged = qm::test::call(table, "verify_release_notice",
                                 {{"payloadB64", signed_by(stranger(), kPayload).payload_b64},
                                  {"sigB64", signed_by(stranger(), kPayload).sig_b64}});
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->error, "signature does not match any trusted key");

    auto missing = qm::test::call(table, "verify_release_notice", {{"payloadB64", n.payload_b64}});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->error, "command verify_release_notice missing required key sigB64");
}

}  // namespace
