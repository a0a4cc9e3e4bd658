#pragma once

#include <glib-object.h>

#include <utility>

namespace qm::app {

// Owns one reference to a GObject.
template <class T>
class GPtr {
public:
    GPtr() = default;
    // Takes over a reference the caller owns (a "transfer full" return).
    static GPtr adopt(T* p) {
        GPtr g;
        g.m_p = p;
        return g;
    }
    // Adds a reference of its own (for "transfer none" returns).
    static GPtr ref(T* p) {
        if (p) g_object_ref(p);
        return adopt(p);
    }
    GPtr(const GPtr& o) : m_p(o.m_p) {
        if (m_p) g_object_ref(m_p);
    }
    GPtr(GPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    GPtr& operator=(GPtr o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    ~GPtr() {
        if (m_p) g_object_unref(m_p);
    }
    T* get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

}  // namespace qm::app
