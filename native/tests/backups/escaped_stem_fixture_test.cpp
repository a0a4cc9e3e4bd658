// The interface compares the summary's group stems with its own escaping of
// a project's stem and undoes the escaping to show names. Both sides read one
// fixture of hostile stems; this test makes it from the shell's own
// group_stem and fails when the checked-in file says anything else.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backups/backup_names.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(QM_SOURCE_DIR) / "ui" / "src" / "bridge" / "backupStems.fixture.json";

std::string repeat(const std::string& piece, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += piece;
    return out;
}

std::vector<std::string> hostile_stems() {
    return {
        "Novel",
        "Café au lait",
        "日本語の小説",
        "📖 Draft",
        "50% done",
        "%40",
        "%h0123abcd",
        "me@home",
        "Novel@ab12cd34",
        ".hidden",
        "..",
        "a.b",
        "Act-One",
        "a--b",
        "a---b",
        "ends-",
        "-",
        "--",
        "-lead",
        "My--Draft--1700000000000",
        repeat("A", 120),
        repeat("A", 121),
        repeat("é", 70),
        repeat("a", 108) + "%%%",
        repeat("b", 109) + "--" + repeat("c", 20),
        repeat("📖", 40),
    };
}

nlohmann::ordered_json expected() {
    nlohmann::ordered_json cases = nlohmann::ordered_json::array();
    for (const auto& stem : hostile_stems()) {
        nlohmann::ordered_json c;
        c["stem"] = stem;
        c["escaped"] = qm::backups::group_stem(stem, std::nullopt);
        c["withContainer"] = qm::backups::group_stem(stem, std::string("c-1a2b-3c4d"));
        cases.push_back(c);
    }
    return cases;
}

}  // namespace

TEST(EscapedStemFixture, HoldsTheShellsOwnEscapingOfEveryHostileStem) {
    const std::string want = expected().dump(2) + "\n";
    std::ifstream in(kFixture, std::ios::binary);
    std::stringstream have;
    have << in.rdbuf();
    if (have.str() == want) return;
    // The fresh fixture lands in the build folder, to be looked at and copied over the old one.
    const fs::path fresh = fs::path(QM_BUILD_DIR) / kFixture.filename();
    std::ofstream(fresh, std::ios::binary) << want;
    FAIL() << kFixture << " differs from the shell's escaping; the fixture it should be was written to " << fresh;
}
