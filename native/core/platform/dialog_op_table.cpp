/*
 * Turns the page's JSON arguments into ChooserRequest or MessageRequest values and hands them to
 * the DialogHost, which answers through a callback. Both choosers run through choose: it reads the
 * request, opens the dialog and, once a path comes back, grants it and then replies. A malformed
 * filter ends the call through a.invalid before a dialog opens. Nothing is stored here; the
 * callbacks carry their own copies of the reply and of the pointer to the grants.
 */
#include "platform/dialog_op_table.h"

#include <cctype>
#include <cstdio>

#include "config/app_config.h"
#include "dispatch/command_table.h"
#include "platform/path_grants.h"

namespace qm::platform {

using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;
using dispatch::describe_json_type;
using dispatch::Json;
using dispatch::Reply;

namespace {

std::string filter_name(const Args& a, const char* key, const std::string& where, const Json& entry) {
    auto it = entry.find("name");
    // The checks rely on a.invalid not returning: after a missing name the next line would
    // otherwise dereference the end iterator.
    if (it == entry.end()) a.invalid(key, where + ": missing field `name`");
    if (!it->is_string())
        a.invalid(key, where + ": invalid type for `name`: expected a string, found " + describe_json_type(*it));
    return it->get<std::string>();
}

// Absent or null: a filter without patterns, as a chooser takes it.
std::vector<std::string> filter_extensions(const Args& a, const char* key, const std::string& where,
                                           const Json& entry) {
    std::vector<std::string> out;
    auto it = entry.find("extensions");
    if (it == entry.end() || it->is_null()) return out;
    if (!it->is_array())
        a.invalid(key, where + ": invalid type for `extensions`: expected a list of strings, found " +
                           describe_json_type(*it));
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        if (!e.is_string())
            a.invalid(key, where + ".extensions[" + std::to_string(i) + "]: expected a string, found " +
                               describe_json_type(e));
        out.push_back(e.get<std::string>());
    }
    return out;
}

// One bad entry refuses the whole list, and `where` names it. With a first filter whose extensions
// are ["qlmr", 7], the message points at filters[0].extensions[1]. Absent, null and empty lists
// all give no filters.
std::vector<FileFilter> read_filters(const Args& a) {
    const char* key = "filters";
    const Json* list = a.optional_value(key);
    if (!list || list->is_null()) return {};
    if (!list->is_array()) a.invalid(key, "expected a list of filters, found " + describe_json_type(*list));
    std::vector<FileFilter> filters;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!entry.is_object())
            a.invalid(key, where + ": expected a filter {name, extensions}, found " + describe_json_type(entry));
        std::string name = filter_name(a, key, where, entry);
        filters.push_back({std::move(name), filter_extensions(a, key, where, entry)});
    }
    return filters;
}

ChooserRequest read_chooser(const Args& a, bool save) {
    ChooserRequest r;
    r.kind = save ? ChooserKind::Save : ChooserKind::OpenFile;
    // `directory` is read for an open only, so a save ignores it.
    if (!save && a.optional_boolean("directory").value_or(false)) r.kind = ChooserKind::OpenFolder;
    r.title = a.optional_text("title").value_or(save ? "Save" : "Open");
    // Filters are parsed even for a folder, so malformed ones are still refused before the list is
    // cleared below.
    r.filters = read_filters(a);
    // A folder chooser would hide every folder a filter does not match, and
    // packages such as ".scriv" are folders the writer has to browse through.
    if (r.kind == ChooserKind::OpenFolder) r.filters.clear();
    r.default_path = a.optional_text("defaultPath").value_or("");
    return r;
}

MessageRequest read_message(const Args& a) {
    MessageRequest r;
    std::string kind = a.optional_text("kind").value_or("info");
    // Any other word, a misspelt one included, falls back to Info instead of an error.
    r.kind = kind == "error" ? MessageKind::Error : kind == "warning" ? MessageKind::Warning : MessageKind::Info;
    r.with_cancel = a.optional_text("buttons").value_or("ok") != "ok";
    r.title = a.optional_text("title").value_or(config::kProductName);
    r.message = a.optional_text("message").value_or("");
    r.ok_label = a.optional_text("okLabel").value_or("OK");
    r.cancel_label = a.optional_text("cancelLabel").value_or("Cancel");
    return r;
}

// A package saved under a name without ".scriv" is written with it added,
// so the grant of that choice covers the name with the extension too.
bool offers_scriv(const ChooserRequest& r) {
    // Extensions are compared exactly: "scriv" matches, "SCRIV" or ".scriv" does not.
    for (const FileFilter& f : r.filters)
        for (const std::string& e : f.extensions)
            if (e == "scriv") return true;
    return false;
}

bool ends_with_scriv(const std::string& path) {
    // Six is the length of ".scriv"; on a shorter path size() - 6 would wrap around and substr
    // would throw.
    if (path.size() < 6) return false;
    std::string tail = path.substr(path.size() - 6);
    // tolower is undefined for most negative values, which a plain char can hold for bytes above
    // 127.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".scriv";
}

void grant_choice(PathGrants& grants, const std::string& path) {
    // The choice is answered either way; a grant that could not be kept on
    // disk still holds for this run.
    if (Status granted = grants.grant(path); !granted) std::fprintf(stderr, "%s\n", granted.error().c_str());
}

void choose(DialogHost& host, const std::shared_ptr<PathGrants>& grants, const Args& a, const CallContext& ctx,
            bool save, const Reply& reply) {
    ChooserRequest request = read_chooser(a, save);
    // Worked out now because the callback does not get the request.
    const bool scriv_save = save && offers_scriv(request);
    host.choose_path(ctx.window_label, std::move(request),
                     [reply, grants, scriv_save](std::optional<std::string> path) {
                         // A null `grants` or a cancelled chooser skips the granting but still
                         // replies, so the page is not left waiting.
                         if (path && grants) {
                             grant_choice(*grants, *path);
                             // Saving as /home/ann/Book grants that path and /home/ann/Book.scriv;
                             // /home/ann/Book.SCRIV needs just the one grant.
                             if (scriv_save && !ends_with_scriv(*path)) grant_choice(*grants, *path + ".scriv");
                         }
                         // Comes last: the path is moved out here, and the page may use it as soon
                         // as the answer arrives, so the grants have to stand already.
                         reply(Answer::success(path ? Json(std::move(*path)) : Json(nullptr)));
                     });
}

}  // namespace

void register_dialog_ops(dispatch::CommandTable& t, std::shared_ptr<DialogHost> host,
                         std::shared_ptr<PathGrants> grants) {
    t.add_async("plugin:dialog|open", [host, grants](const Args& a, const CallContext& ctx, Reply reply) {
        choose(*host, grants, a, ctx, false, reply);
    });
    t.add_async("plugin:dialog|save", [host, grants](const Args& a, const CallContext& ctx, Reply reply) {
        choose(*host, grants, a, ctx, true, reply);
    });
    t.add_async("plugin:dialog|message", [host](const Args& a, const CallContext& ctx, Reply reply) {
        host->show_message(ctx.window_label, read_message(a), [reply](bool ok) { reply(Answer::success(ok)); });
    });
}

}  // namespace qm::platform
