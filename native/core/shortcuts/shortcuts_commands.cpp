/*
 * Connects the shortcuts record to the menu, the file on disk and the commands the page calls. At
 * launch the file's text goes through parsing and migration; saving and resetting push the chords
 * to the menu, then touch the file, and hand the record to the host last. The host holds the live
 * record, so the functions here keep no state of their own.
 */
#include "shortcuts/shortcuts_commands.h"

#include <system_error>

#include "base/files.h"
#include "base/os_error.h"
#include "dispatch/command_table.h"
#include "shortcuts/accelerator.h"

namespace qm::shortcuts {

namespace fs = std::filesystem;
using dispatch::Answer;
using dispatch::Args;
using dispatch::CallContext;

std::vector<AcceleratorSetting> accelerator_plan(const ShortcutsConfig& config) {
    std::vector<AcceleratorSetting> plan;
    for (const auto& f : shortcut_fields()) {
        if (f.menu_item.empty()) continue;
        const Chord& chord = config.*f.member;
        // An item with nothing to show stays in the plan, since leaving it out would give the host
        // nothing to clear.
        plan.push_back({std::string(f.menu_item), chord ? accelerator_name(*chord) : std::nullopt});
    }
    return plan;
}

ShortcutsConfig load_shortcuts(const fs::path& file) {
    auto text = read_file(file);
    if (!text) return ShortcutsConfig::defaults();
    auto parsed = parse_shortcuts(*text);
    if (!parsed) return ShortcutsConfig::defaults();
    // The upgraded record is not written back here, so an old file is migrated again at each
    // launch until it is replaced.
    auto migrated = migrate_shortcuts(std::move(*parsed));
    return migrated ? std::move(*migrated) : ShortcutsConfig::defaults();
}

void apply_shortcuts(ShortcutsHost& host, const ShortcutsConfig& config) {
    host.set_accelerators(accelerator_plan(config));
}

Status save_shortcuts(ShortcutsHost& host, const ShortcutsConfig& config) {
    apply_shortcuts(host, config);
    fs::path path = host.file_path();
    if (path.has_parent_path()) {
        std::error_code ec;
        // A folder that already exists is no error here, so only a real failure ends the save.
        fs::create_directories(path.parent_path(), ec);
        if (ec) return make_error(os_error_text(ec.value()));
    }
    // Written through a flushed temporary and a rename: a crash during the
    // write leaves the old chords, never a torn file that would silently
    // bring back the defaults.
    QM_TRY(replace_file(path, to_json(config).dump(2), Durability::Flushed));
    // Comes after the write so that the stored record does not get ahead of the file.
    host.store(config);
    return {};
}

ShortcutsConfig reset_shortcuts(ShortcutsHost& host) {
    ShortcutsConfig defaults = ShortcutsConfig::defaults();
    apply_shortcuts(host, defaults);
    fs::path path = host.file_path();
    std::error_code ec;
    // The overload with an error code does not throw, and a file that was never written counts as
    // no error.
    fs::remove(path, ec);
    host.store(defaults);
    return defaults;
}

namespace {
dispatch::Json answer_json(const ShortcutsConfig& c) {
    // The page reads keys by name; the file keeps the table's order.
    return dispatch::Json::parse(to_json(c).dump());
}
}  // namespace

// Each handler holds its own copy of the shared pointer, which keeps the host alive as long as the
// handlers.
void register_shortcuts_commands(dispatch::CommandTable& t, std::shared_ptr<ShortcutsHost> host) {
    t.add_sync("get_shortcuts",
               [host](const Args&, const CallContext&) { return Answer::success(answer_json(host->current())); });
    t.add_sync("save_shortcuts", [host](const Args& a, const CallContext&) {
        // A record from the page is not migrated: its version is kept as sent.
        auto config = shortcuts_from_json(a.value("config"));
        // a.invalid has to leave the handler, since the next line uses the value of config without
        // another check.
        if (!config) a.invalid("config", config.error());
        return dispatch::answer_from(save_shortcuts(*host, *config));
    });
    t.add_sync("reset_shortcuts", [host](const Args&, const CallContext&) {
        return Answer::success(answer_json(reset_shortcuts(*host)));
    });
}

}  // namespace qm::shortcuts
