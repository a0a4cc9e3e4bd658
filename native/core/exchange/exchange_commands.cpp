/*
 * Registers the command that writes a package of files. On the thread that took the call, the
 * wrapper reads the arguments and checks the target folder against the file scope; the work it
 * returns owns the path and files and does the writing wherever the runner puts it. Malformed
 * arguments leave through args.invalid, which must not return, since the code after each call
 * relies on the check having held. A refused folder or a failed write is a Status that becomes the
 * answer.
 */
#include "exchange/exchange_commands.h"

#include <string>

#include "dispatch/command_table.h"
#include "platform/fs_scope.h"

namespace qm::exchange {

using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::describe_json_type;
using dispatch::Json;

namespace {

std::string string_field(const Args& args, const char* key, const std::string& where, const Json& v,
                         const char* field) {
    // Checked first, because get would throw the JSON library's own exception, and dispatch would
    // report that as an internal error instead of an argument error. The text reads like
    // "files[3]: invalid type for `path`: expected a string, found ...".
    if (!v.is_string())
        args.invalid(key,
                     where + ": invalid type for `" + field + "`: expected a string, found " + describe_json_type(v));
    return v.get<std::string>();
}

// The package folder is checked like any folder the page makes: the writer
// itself takes any absolute path, so the page's reach is kept here.
Status package_target_allowed(const platform::ScopeProvider& scope, const std::string& path) {
    // A path that is not absolute is the writer's to refuse, with its own text.
    if (path.empty() || path.front() != '/') return {};
    // With no provider set, every absolute path is refused rather than let through unchecked.
    if (!scope) return make_error("refused: no file scope to check the package against");
    // The provider is asked on each call, not once at registration.
    auto resolved = scope();
    if (!resolved) return resolved.take_error();
    auto checked = platform::scoped_path(*resolved, path, platform::Access::MakeFolder);
    if (!checked) return checked.take_error();
    return {};
}

}  // namespace

std::vector<PackageFile> read_package_files(const Args& args, const char* key) {
    const Json& list = args.value(key);
    if (!list.is_array()) args.invalid(key, "expected a list of package files, found " + describe_json_type(list));
    std::vector<PackageFile> files;
    files.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        PackageFile f;
        if (entry.is_object()) {
            // Both fields are looked up before either is read, so a missing one is named in the
            // error and the at() calls below cannot throw.
            for (const char* field : {"path", "content"}) {
                auto it = entry.find(field);
                if (it == entry.end()) args.invalid(key, where + ": missing field `" + field + "`");
            }
            f.path = string_field(args, key, where, entry.at("path"), "path");
            f.content = string_field(args, key, where, entry.at("content"), "content");
        } else if (entry.is_array()) {
            if (entry.size() != 2)
                args.invalid(key,
                             where + ": expected two elements [path, content], found " + std::to_string(entry.size()));
            f.path = string_field(args, key, where, entry[0], "path");
            f.content = string_field(args, key, where, entry[1], "content");
        } else {
            args.invalid(key, where + ": expected a package file {path, content} or [path, content], found " +
                                  describe_json_type(entry));
        }
        files.push_back(std::move(f));
    }
    return files;
}

void register_exchange_commands(dispatch::CommandTable& t, platform::ScopeProvider scope) {
    // A novel's package is a thousand files and more: off the main thread.
    t.add_work("write_scriv_package", [scope](const Args& a, const CallContext&) -> dispatch::Work {
        std::string path = a.text("path");
        std::vector<PackageFile> files = read_package_files(a, "files");
        // Checked before path is moved from below. The refusal is returned as a work too, so it
        // passes through the runner and is answered in the same way as a finished write.
        if (Status allowed = package_target_allowed(scope, path); !allowed)
            return [allowed] {
                return answer_from(allowed);
            };
        // Moved in, since the list may hold the text of a whole package. Copying the Work would
        // copy all of that text, so hand it on with std::move.
        return [path = std::move(path), files = std::move(files)] {
            return answer_from(write_scriv_package(path, files));
        };
    });
}

}  // namespace qm::exchange
