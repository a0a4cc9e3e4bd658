/*
 * Answers the page's file operations. Those under plugin:fs pass their path through scoped and
 * work on the resolved path it returns, while those under plugin:appdata take a bare name through
 * data_file; a refusal from either becomes a failure answer before the disk operation is tried.
 * The scope provider is called anew for each of these operations, so folders or grants that change
 * later take effect without registering again. No state is kept between calls apart from the
 * captured provider.
 */
#include "platform/fs_ops.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/base64.h"
#include "base/files.h"
#include "base/os_error.h"
#include "base/utf8.h"
#include "config/app_config.h"
#include "dispatch/command_table.h"

namespace qm::platform {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::Json;

namespace {

Answer fail(const Error& e) { return Answer::failure(e.text); }

// The access kind decides whether the file's extension is checked, so callers have to name what
// they will really do: Write for file contents, MakeFolder for folders.
Result<fs::path> scoped(const ScopeProvider& scope, const std::string& path, Access access) {
    auto s = scope();
    if (!s) return s.take_error();
    return scoped_path(*s, path, access);
}

// Goes around scoped_path: app_data_file checks the name alone, so home, grants and extensions
// play no part.
Result<fs::path> data_file(const ScopeProvider& scope, const std::string& name) {
    auto s = scope();
    if (!s) return s.take_error();
    return app_data_file(s->app_data, name);
}

Answer read_text(const fs::path& p) {
    auto text = read_file(p);
    if (!text) return Answer::failure(text.error());
    // Answers are JSON, whose text has to be UTF-8, so other bytes are refused here;
    // "plugin:fs|read_file" sends them as base64 instead.
    if (!is_valid_utf8(*text)) return Answer::failure("stream did not contain valid UTF-8");
    return Answer::success(std::move(*text));
}

Answer write_bytes(const fs::path& p, std::string_view bytes) {
    return dispatch::answer_from(replace_file(p, bytes, Durability::Unflushed));
}

Json stat_json(const fs::path& p, struct stat& st) {
    (void)p;
    // Whole milliseconds, the rest cut off: 12 s and 345678901 ns give 12000 + 345 = 12345.
    uint64_t ms = static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000 + static_cast<uint64_t>(st.st_mtim.tv_nsec) / 1000000;
    return {{"size", static_cast<uint64_t>(st.st_size)},
            {"mtimeMs", ms},
            {"isFile", S_ISREG(st.st_mode)},
            {"isDir", S_ISDIR(st.st_mode)}};
}

}  // namespace

void register_fs_ops(dispatch::CommandTable& t, ScopeProvider scope) {
    t.add_sync("plugin:fs|read_text_file", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Read);
        return p ? read_text(*p) : fail(p.take_error());
    });
    t.add_sync("plugin:fs|read_file", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Read);
        if (!p) return fail(p.take_error());
        auto bytes = read_file(*p);
        if (!bytes) return Answer::failure(bytes.error());
        return Answer::success(base64_encode(*bytes));
    });
    t.add_sync("plugin:fs|write_text_file", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Write);
        std::string content = a.text("content");
        return p ? write_bytes(*p, content) : fail(p.take_error());
    });
    t.add_sync("plugin:fs|write_file", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Write);
        std::string data = a.text("dataB64");
        if (!p) return fail(p.take_error());
        // Decoded after the path is accepted, so a refused path is reported first even when the
        // data is malformed too.
        auto bytes = base64_decode(data);
        // Relies on a.invalid not returning, since the next line dereferences `bytes`.
        if (!bytes) a.invalid("dataB64", bytes.error());
        return write_bytes(*p, *bytes);
    });
    t.add_sync("plugin:fs|exists", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Read);
        if (!p) return fail(p.take_error());
        std::error_code ec;
        // With `ec` a failed lookup counts as not existing instead of throwing.
        return Answer::success(fs::exists(*p, ec));
    });
    t.add_sync("plugin:fs|stat", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Read);
        if (!p) return fail(p.take_error());
        struct stat st {};
        if (::stat(p->c_str(), &st) != 0) return Answer::failure(last_os_error());
        return Answer::success(stat_json(*p, st));
    });
    // Whether two paths name one file (links followed, so a second path to the
    // same file through a link or a hard link counts): a copy must never be
    // written over the file it was made from. False when either is missing.
    t.add_sync("plugin:fs|same_file", [scope](const Args& a, const CallContext&) {
        std::string path = a.text("path");
        std::string other = a.text("other");
        auto p = scoped(scope, path, Access::Read);
        if (!p) return fail(p.take_error());
        auto q = scoped(scope, other, Access::Read);
        if (!q) return fail(q.take_error());
        std::error_code ec;
        bool same = fs::equivalent(*p, *q, ec);
        // Any lookup error, not just a missing file, also counts as not the same.
        return Answer::success(!ec && same);
    });
    t.add_sync("plugin:fs|mkdir", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::MakeFolder);
        if (!p) return fail(p.take_error());
        std::error_code ec;
        // Makes missing parents too and reports no error for a folder that already exists, so the
        // page can call this without asking first.
        fs::create_directories(*p, ec);
        if (ec) return Answer::failure(os_error_text(ec.value()));
        return Answer::success();
    });
    t.add_sync("plugin:fs|read_dir", [scope](const Args& a, const CallContext&) {
        auto p = scoped(scope, a.text("path"), Access::Read);
        if (!p) return fail(p.take_error());
        std::error_code ec;
        Json entries = Json::array();
        fs::directory_iterator it(*p, ec);
        if (ec) return Answer::failure(os_error_text(ec.value()));
        for (fs::directory_iterator end; it != end; it.increment(ec)) {
            if (ec) return Answer::failure(os_error_text(ec.value()));
            // Kept apart from `ec` so that an entry whose type cannot be read, such as a link to
            // nothing, is listed with both flags false and does not end the listing.
            std::error_code e2;
            // The JSON library throws when it writes out bytes that are not UTF-8, so such a name
            // is sent in altered form and may no longer match the file it came from.
            entries.push_back({{"name", to_valid_utf8(it->path().filename().string())},
                               {"isDir", it->is_directory(e2)},
                               {"isFile", it->is_regular_file(e2)}});
        }
        return Answer::success(std::move(entries));
    });

    t.add_sync("plugin:appdata|read_text", [scope](const Args& a, const CallContext&) {
        auto p = data_file(scope, a.text("name"));
        return p ? read_text(*p) : fail(p.take_error());
    });
    t.add_sync("plugin:appdata|write_text", [scope](const Args& a, const CallContext&) {
        auto p = data_file(scope, a.text("name"));
        std::string content = a.text("content");
        if (!p) return fail(p.take_error());
        // The usual case costs one write; only a failure, of whatever cause, leads to making the
        // folder and trying again.
        auto first = replace_file(*p, content, Durability::Unflushed);
        if (first) return Answer::success();
        // The data folder may not exist yet on a first run.
        std::error_code ec;
        // An error here is left aside: if the folder is still missing, the second write fails and
        // its error is the answer.
        fs::create_directories(p->parent_path(), ec);
        return dispatch::answer_from(replace_file(*p, content, Durability::Unflushed));
    });
    t.add_sync("plugin:appdata|remove", [scope](const Args& a, const CallContext&) {
        auto p = data_file(scope, a.text("name"));
        if (!p) return fail(p.take_error());
        std::error_code ec;
        // Removing a name that is not there sets no error, so it answers success and can be
        // repeated.
        fs::remove(*p, ec);
        if (ec) return Answer::failure(os_error_text(ec.value()));
        return Answer::success();
    });

    t.add_sync("plugin:path|dirs", [scope](const Args&, const CallContext&) {
        auto s = scope();
        if (!s) return fail(s.take_error());
        // A folder the scope leaves unset goes out as an empty string.
        return Answer::success({{"appLocalData", s->app_data.string()},
                                {"home", s->home.string()},
                                {"download", s->downloads.string()},
                                {"document", s->documents.string()},
                                {"desktop", s->desktop.string()}});
    });
    t.add_sync("plugin:app|version", [](const Args&, const CallContext&) { return Answer::success(config::kVersion); });
    t.add_sync("plugin:app|name",
               [](const Args&, const CallContext&) { return Answer::success(config::kProductName); });
}

}  // namespace qm::platform
