#include "config/permissions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace qm::config {

namespace {

struct WindowGrant {
    std::string_view label;
    // Exact names; an entry ending in '|' grants every operation of that group.
    std::vector<std::string_view> names;
};

bool matches(std::string_view entry, std::string_view name) {
    if (!entry.empty() && entry.back() == '|') return name.substr(0, entry.size()) == entry;
    return entry == name;
}

const std::array<WindowGrant, 3> kGrants{{
    // The How-to Guide reads, listens and keeps itself on top.
    // Every window's root layout shows the update banner, so each may check
    // a release notice; and every page sends its outside links to the
    // desktop, which the opener only does for web and mail addresses.
    {"guide",
     {"plugin:app|", "plugin:window|set_always_on_top", "plugin:window|set_theme", "verify_release_notice",
      "plugin:opener|open_url"}},
    // The Dashboard sizes itself and shows a project in the file manager.
    {"dashboard",
     {"plugin:app|", "fit_dashboard_width", "reveal_project_file", "verify_release_notice", "plugin:opener|open_url"}},
    // The book-PDF window only takes its document and reports its pages.
    {"book-pdf", {"book_pdf_take_html", "book_pdf_print"}},
}};

}  // namespace

bool window_may_call(std::string_view label, std::string_view name) {
    if (label == "main") return true;
    for (const auto& grant : kGrants) {
        if (grant.label != label) continue;
        return std::any_of(grant.names.begin(), grant.names.end(),
                           [&](std::string_view entry) { return matches(entry, name); });
    }
    return false;
}

std::string_view refused_call_text() { return "refused: this window may not make that call"; }

}  // namespace qm::config
