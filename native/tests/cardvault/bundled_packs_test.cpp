// The packs this build made (scripts/make-pack.mjs): they open with the key
// compiled into the build, hold exactly their JSON sources, and no private
// key was left behind in the sources or the build folder.
#include <gtest/gtest.h>
#include <sodium.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "cardvault/bundled_key.h"
#include "cardvault/pack.h"
#include "cardvault/pack_fixture.h"
#include "cardvault/pack_key.h"
#include "cardvault/store.h"

#ifndef QM_BUNDLED_PACKS_DIR
#error "QM_BUNDLED_PACKS_DIR must be defined by the build"
#endif

namespace fs = std::filesystem;
using namespace qm::cardvault;

namespace {

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct BuiltPack {
    std::string container;
    Json answer;  // {pack, sha256, ...} as the page receives it
};

BuiltPack built(const std::string& name) {
    BuiltPack b;
    b.answer = Json::parse(read_all(fs::path(QM_BUNDLED_PACKS_DIR) / "assets" / (name + ".json")));
    auto bytes = qm::base64_decode(b.answer.at("pack").get<std::string>());
    if (!bytes) throw std::runtime_error(name + ": " + bytes.error());
    b.container = std::move(*bytes);
    return b;
}

// The payload the sources describe: each "<key>.json" as the member <key>.
Json sources_of(const std::string& name) {
    Json payload = Json::object();
    const fs::path folder = fs::path(QM_PACK_CONTENT_DIR) / name;
    if (!fs::exists(folder)) return payload;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json")
            payload[entry.path().stem().string()] = Json::parse(read_all(entry.path()));
    return payload;
}

std::string sha256_hex(std::string_view bytes) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char hex[2 * sizeof digest + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

VaultEnv shell_env() {
    VaultEnv env;
    env.pack_key_hex = std::string(built_in_pack_key());
    env.bundled_key_hex = std::string(bundled_pack_key());
    return env;
}

class BundledPack : public testing::TestWithParam<std::string> {};

TEST_P(BundledPack, OpensWithTheBuildsKeyAndHoldsExactlyItsSources) {
    const BuiltPack b = built(GetParam());
    auto opened = open_pack(b.container, bundled_pack_key());
    ASSERT_TRUE(opened) << opened.error();
    EXPECT_EQ(*opened, sources_of(GetParam()));
    EXPECT_EQ(b.answer.at("sha256"), sha256_hex(b.container));

    auto through_shell = open_trusted_pack(shell_env(), b.container);
    ASSERT_TRUE(through_shell) << through_shell.error();
    // Not signed with the download key: only this build trusts it.
    EXPECT_EQ(open_pack(b.container, built_in_pack_key()).error(), kForgedPack);
}

TEST_P(BundledPack, IsRefusedWhenSignedByAnotherKeyPairOrChanged) {
    const BuiltPack b = built(GetParam());
    auto payload = open_pack(b.container, bundled_pack_key());
    ASSERT_TRUE(payload) << payload.error();
    const std::string forged = qm::test::make_pack(qm::test::stranger_key(), *payload);
    EXPECT_EQ(open_trusted_pack(shell_env(), forged).error(), kForgedPack);

    std::string changed = b.container;
    changed[changed.size() / 2] ^= 0x01;
    EXPECT_EQ(open_trusted_pack(shell_env(), changed).error(), kForgedPack);
}

INSTANTIATE_TEST_SUITE_P(Packs, BundledPack, testing::Values("cards", "names"));

TEST(BundledPacks, NamesCarryTheVersionTheShellIsGiven) {
    const Json sources = sources_of("names");
    const Json expected = sources.contains("version") && sources["version"].is_number_unsigned() ? sources["version"]
                                                                                                 : Json(1);
    EXPECT_EQ(built("names").answer.at("version"), expected);
}

TEST(BundledPacks, TheBuildWritesOnlyThePacksAndThePublicKey) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(QM_BUNDLED_PACKS_DIR))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), QM_BUNDLED_PACKS_DIR).string());
    EXPECT_EQ(files, (std::set<std::string>{"assets/cards.json", "assets/names.json", "bundled_pack_key.cpp",
                                            "packs-assets.c", "packs.gresource.xml"}));
    const std::string key_source = read_all(fs::path(QM_BUNDLED_PACKS_DIR) / "bundled_pack_key.cpp");
    EXPECT_NE(key_source.find(std::string(bundled_pack_key())), std::string::npos);
}

// Key files the usual tools write: PEM private-key blocks, PuTTY key files
// and JSON Web Keys with their private member. The markers are put together
// at run time so that this file and the test binary do not hold them.
std::vector<std::string> private_key_markers() {
    return {std::string("PRIVATE") + " KEY-----", std::string("PuTTY-User-") + "Key-File", std::string("\"d\"") + ":\"",
            std::string("\"kty\"") + ":\"OKP\""};
}

bool holds_private_key(const fs::path& file, const std::vector<std::string>& markers) {
    std::ifstream in(file, std::ios::binary);
    std::string chunk(1 << 20, '\0'), carry;
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        std::string window = carry + chunk.substr(0, static_cast<size_t>(in.gcount()));
        if (window.find(markers[0]) != std::string::npos || window.find(markers[1]) != std::string::npos) return true;
        // A JSON Web Key of an Ed25519 pair: its key type beside the private member.
        if (window.find(markers[2]) != std::string::npos && window.find(markers[3]) != std::string::npos) return true;
        carry = window.substr(window.size() > 64 ? window.size() - 64 : 0);
    }
    return false;
}

// Third-party trees (the pinned toolchain, npm packages, git's objects) are
// not the build's own writing.
bool skipped(const fs::path& p) {
    const std::string name = p.filename().string();
    return name == ".git" || name == "node_modules" || p == fs::path(QM_BUILD_DIR) / "tools";
}

std::vector<std::string> files_holding_private_keys(const fs::path& root) {
    const auto markers = private_key_markers();
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_directory() &&
            (skipped(it->path()) || (root != fs::path(QM_BUILD_DIR) && it->path() == QM_BUILD_DIR))) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && holds_private_key(it->path(), markers)) found.push_back(it->path().string());
    }
    return found;
}

TEST(BundledPacks, NoPrivateKeyIsLeftInTheSourcesOrTheBuildFolder) {
    EXPECT_EQ(files_holding_private_keys(QM_SOURCE_DIR), std::vector<std::string>{});
    EXPECT_EQ(files_holding_private_keys(QM_BUILD_DIR), std::vector<std::string>{});
}

}  // namespace
