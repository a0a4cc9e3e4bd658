#pragma once

#include <optional>
#include <string>

#include "dispatch/command_table.h"

namespace qm::test {

// Runs one call through a table synchronously; nullopt when the name is
// unknown.
inline std::optional<dispatch::Answer> call(const dispatch::CommandTable& table, const std::string& name,
                                            const dispatch::Json& args, const std::string& window = "main") {
    std::optional<dispatch::Answer> answer;
    auto handled = table.dispatch(name, args, dispatch::CallContext{window},
                                  [&](dispatch::Answer a) { answer = std::move(a); });
    if (handled == dispatch::Dispatched::NotFound) return std::nullopt;
    return answer;
}

}  // namespace qm::test
