#pragma once

#include <string>
#include <utility>
#include <variant>

namespace qm {

// An error as the interface sees it: one text, passed on unchanged.
struct Error {
    std::string text;
};

inline Error make_error(std::string text) { return Error{std::move(text)}; }

// A value or an error text. Commands return this; the dispatcher turns it
// into a resolved or rejected call.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_v(std::move(value)) {}
    Result(Error error) : m_v(std::move(error)) {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_v); }
    const T& value() const { return std::get<0>(m_v); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const std::string& error() const { return std::get<1>(m_v).text; }
    Error take_error() { return std::move(std::get<1>(m_v)); }

private:
    std::variant<T, Error> m_v;
};

struct Unit {};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error.text)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error; }
    Error take_error() { return Error{std::move(m_error)}; }

private:
    std::string m_error;
    bool m_failed = false;
};

using Status = Result<void>;

}  // namespace qm

// Early return of an error from a Result-returning function.
#define QM_TRY(expr)                                                  \
    do {                                                              \
        auto qm_try_result_ = (expr);                                 \
        if (!qm_try_result_.ok()) return qm_try_result_.take_error(); \
    } while (0)
