#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dispatch/json_fwd.h"

namespace qm::dispatch {

// Thrown by Args while reading; the dispatcher turns it into the call's
// rejection, so a command's function never runs with bad arguments.
class ArgError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one command's arguments from the page's JSON object. Each getter takes
// the camelCase key; required getters reject an absent key ("missing required
// key") and a null or mistyped value ("invalid args"); optional getters accept
// an absent key or null. Keys that nobody asks for are ignored.
class Args {
public:
    Args(std::string_view command, const Json& object);

    std::string text(const char* key) const;
    std::optional<std::string> optional_text(const char* key) const;
    bool boolean(const char* key) const;
    std::optional<bool> optional_boolean(const char* key) const;
    uint32_t u32(const char* key) const;
    std::optional<uint32_t> optional_u32(const char* key) const;
    uint64_t u64(const char* key) const;
    std::optional<uint64_t> optional_u64(const char* key) const;
    int64_t i64(const char* key) const;
    double f64(const char* key) const;
    std::optional<float> optional_f32(const char* key) const;
    // A required value of any JSON type but null; its shape is the command's
    // own to check (through invalid()).
    const Json& value(const char* key) const;
    // Any value under `key`, null included; nullptr when absent.
    const Json* optional_value(const char* key) const { return find(key); }

    // An "invalid args" error for `key` with the parser's message.
    [[noreturn]] void invalid(const char* key, std::string_view message) const;

private:
    const Json* find(const char* key) const;
    const Json& required(const char* key) const;
    [[noreturn]] void missing(const char* key) const;
    uint64_t unsigned_value(const char* key, const Json& v, uint64_t max) const;

    std::string m_command;
    const Json& m_object;
};

// The JSON type name used in parser messages ("a string", "null", ...).
std::string describe_json_type(const Json& v);

}  // namespace qm::dispatch
