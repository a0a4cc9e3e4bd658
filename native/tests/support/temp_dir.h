/*
 * Gives tests a scratch folder tied to an object's lifetime, plus helpers that write and read
 * whole files.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "base/files.h"

namespace qm::test {

// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer.
        std::string tmpl = (std::filesystem::temp_directory_path() / "qm-test-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        m_path = tmpl;
    }
    ~TempDir() {
        // Filesystem errors go here instead of being thrown, since an exception leaving a
        // destructor ends the program.
        std::error_code ec;
        // Restore write permission first so read-only fixtures can go.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        // The walk above yields only what lies below the folder, not the folder itself.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Creates missing parent folders first and replaces existing content.
inline void write_text(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A failed read becomes marker text, so a comparison fails readably.
inline std::string read_text(const std::filesystem::path& p) {
    auto r = qm::read_file(p);
    return r ? *r : std::string("<unreadable>");
}

}  // namespace qm::test
