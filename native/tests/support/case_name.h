#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace qm::test {

// A case of a parameterised suite that carries its own readable name.
template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string_view(c.name);
};

// Names each instance of a parameterised suite after its case, so a test's
// name says what it checks and keeps when cases are added or reordered.
struct CaseName {
    template <NamedCase Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

// A short readable value (a menu id, say) as a test name: any character a
// test name may not hold becomes an underscore.
inline std::string as_test_name(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) ch = '_';
    return out;
}

// Prints a case as its name in place of googletest's byte dump, which holds
// pointers and so differs from run to run. A test file brings it in with
// `using qm::test::PrintTo;` in the namespace of its cases, where
// googletest's lookup finds it.
template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace qm::test
