/*
 * Turns one command's JSON arguments into typed C++ values or throws ArgError. Required getters go
 * through required(), which tells an absent key from a null one; optional getters call find() and
 * map both to none. The unsigned getters share unsigned_value(), which takes the target type's
 * upper limit, while i64 does its own range check. Types are matched strictly: strings are not
 * converted, and a float is refused where an integer is wanted.
 */
#include "dispatch/args.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace qm::dispatch {

namespace {
// Static, because Args keeps only a reference and a temporary would leave it dangling.
const Json& empty_object() {
    static const Json empty = Json::object();
    return empty;
}
}  // namespace

std::string describe_json_type(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "an unknown value";
    }
}

// Keeps a reference, not a copy, so object must outlive this reader and any pointer or reference
// it hands out. An argument that is not an object, such as null or an array, acts as an empty one:
// optional getters give none and required ones report a missing key.
Args::Args(std::string_view command, const Json& object)
    : m_command(command), m_object(object.is_object() ? object : empty_object()) {}

// nullptr means the key is absent; a key holding null gives a pointer to that null value.
const Json* Args::find(const char* key) const {
    auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &*it;
}

void Args::missing(const char* key) const { throw ArgError("command " + m_command + " missing required key " + key); }

void Args::invalid(const char* key, std::string_view message) const {
    throw ArgError("invalid args `" + std::string(key) + "` for command `" + m_command + "`: " + std::string(message));
}

const Json& Args::required(const char* key) const {
    const Json* v = find(key);
    if (!v) missing(key);
    if (v->is_null()) invalid(key, "expected a value, found null");
    return *v;
}

const Json& Args::value(const char* key) const { return required(key); }

std::string Args::text(const char* key) const {
    const Json& v = required(key);
    if (!v.is_string()) invalid(key, "expected a string, found " + describe_json_type(v));
    return v.get<std::string>();
}

std::optional<std::string> Args::optional_text(const char* key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_string()) invalid(key, "expected a string, found " + describe_json_type(*v));
    return v->get<std::string>();
}

bool Args::boolean(const char* key) const {
    const Json& v = required(key);
    if (!v.is_boolean()) invalid(key, "expected a boolean, found " + describe_json_type(v));
    return v.get<bool>();
}

std::optional<bool> Args::optional_boolean(const char* key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_boolean()) invalid(key, "expected a boolean, found " + describe_json_type(*v));
    return v->get<bool>();
}

// max must fit the type the caller casts to: u32 passes 4294967295, so 4294967296 is rejected
// instead of being cut to 0.
uint64_t Args::unsigned_value(const char* key, const Json& v, uint64_t max) const {
    if (v.is_number_unsigned()) {
        uint64_t n = v.get<uint64_t>();
        if (n > max) invalid(key, "number " + std::to_string(n) + " is out of range");
        return n;
    }
    // Reached by a signed value, such as a parsed -1. The sign is tested before the cast, which
    // would turn -1 into 18446744073709551615.
    if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        if (n < 0) invalid(key, "expected an unsigned integer, found " + std::to_string(n));
        if (static_cast<uint64_t>(n) > max) invalid(key, "number is out of range");
        return static_cast<uint64_t>(n);
    }
    if (v.is_number_float()) {
        // JSON has one number type; a whole float such as 3.0 is not an
        // integer to the parser either, as with any strict reader.
        invalid(key, "expected an unsigned integer, found the number " + v.dump());
    }
    invalid(key, "expected an unsigned integer, found " + describe_json_type(v));
}

uint32_t Args::u32(const char* key) const {
    return static_cast<uint32_t>(unsigned_value(key, required(key), std::numeric_limits<uint32_t>::max()));
}

std::optional<uint32_t> Args::optional_u32(const char* key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    return static_cast<uint32_t>(unsigned_value(key, *v, std::numeric_limits<uint32_t>::max()));
}

uint64_t Args::u64(const char* key) const {
    return unsigned_value(key, required(key), std::numeric_limits<uint64_t>::max());
}

std::optional<uint64_t> Args::optional_u64(const char* key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    return unsigned_value(key, *v, std::numeric_limits<uint64_t>::max());
}

int64_t Args::i64(const char* key) const {
    const Json& v = required(key);
    // is_number_integer() also holds for unsigned values, so they are excluded here and get the
    // range check below; otherwise 9223372036854775808 would come out negative.
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
    if (v.is_number_unsigned()) {
        uint64_t n = v.get<uint64_t>();
        if (n > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) invalid(key, "number is out of range");
        return static_cast<int64_t>(n);
    }
    if (v.is_number_float()) invalid(key, "expected an integer, found the number " + v.dump());
    invalid(key, "expected an integer, found " + describe_json_type(v));
}

double Args::f64(const char* key) const {
    const Json& v = required(key);
    // Integers are accepted too; beyond 2^53 a double may not hold them exactly.
    if (!v.is_number()) invalid(key, "expected a number, found " + describe_json_type(v));
    return v.get<double>();
}

std::optional<float> Args::optional_f32(const char* key) const {
    const Json* v = find(key);
    if (!v || v->is_null()) return std::nullopt;
    if (!v->is_number()) invalid(key, "expected a number, found " + describe_json_type(*v));
    double d = v->get<double>();
    // Casting a finite double beyond the float range is undefined, so 1e39 is rejected first.
    // Values in range pass and lose any digits a float cannot hold.
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) invalid(key, "number is out of range");
    return static_cast<float>(d);
}

}  // namespace qm::dispatch
