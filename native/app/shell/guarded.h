#pragma once

#include <mutex>
#include <utility>

namespace qm::app {

// A value behind its own mutex. Access goes through with(), so a lock is
// never held past the statement that needs it.
template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : m_value(std::move(value)) {}

    template <class F>
    auto with(F&& f) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_value);
    }

private:
    std::mutex m_mutex;
    T m_value{};
};

}  // namespace qm::app
