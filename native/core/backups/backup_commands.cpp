/*
 * Binds the backup functions to their command names: each handler reads its arguments, calls the
 * function with the shared environment and turns the result into an answer. Only the rotation is
 * handed out as work to run later; the others do theirs within the call.
 */
#include "backups/backup_commands.h"

#include <memory>

#include "backups/backup_manage.h"
#include "backups/backup_rotation.h"
#include "dispatch/command_table.h"

namespace qm::backups {

using dispatch::Answer;
using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;

namespace {

// Needs a to_json overload for T; an empty list gives an empty array, not null.
template <class T>
dispatch::Json json_list(const std::vector<T>& items) {
    dispatch::Json out = dispatch::Json::array();
    for (const auto& item : items) out.push_back(dispatch::Json(to_json(item)));
    return out;
}

}  // namespace

// The environment is moved into one shared object, so the handlers, and a rotation still running,
// each keep it alive.
void register_backup_commands(dispatch::CommandTable& t, BackupEnv env) {
    auto shared = std::make_shared<BackupEnv>(std::move(env));

    // Copying a large project file takes longer than a frame: off the main
    // thread. The environment's folder and clock are safe from any thread.
    t.add_work("rotate_qlmr_backup", [shared](const Args& a, const CallContext&) -> dispatch::Work {
        // The arguments are read now, while the call's Args are at hand. The returned work owns
        // its copy of the request and holds no reference to `a`, which may be gone by the time it
        // runs.
        RotateRequest r;
        r.source = a.text("source");
        r.keep = a.u32("keep");
        r.tag = a.optional_text("tag");
        r.label = a.optional_text("label");
        r.min_gap_ms = a.optional_u64("minGapMs");
        r.content = a.optional_text("content");
        r.daily_day = a.optional_text("dailyDay");
        r.daily_keep = a.optional_u32("dailyKeep");
        r.mirror_dir = a.optional_text("mirrorDir");
        return [shared, r = std::move(r)] {
            // The answer's value is the flag telling whether a backup was written; a failed result
            // takes the error path of answer_from instead.
            return answer_from(rotate_qlmr_backup(*shared, r), [](bool wrote) { return wrote; });
        };
    });
    t.add_sync("protect_backup", [shared](const Args& a, const CallContext&) {
        return answer_from(protect_backup(*shared, a.text("path")), [](const std::string& p) { return p; });
    });
    t.add_sync("list_backups", [shared](const Args& a, const CallContext&) {
        std::string stem = a.text("stem");
        std::optional<std::string> group = a.optional_text("group");
        // Unlike the commands that go through answer_from, the two listings have no error path
        // here: they always answer with success.
        return Answer::success(json_list(list_backups(*shared, stem, group)));
    });
    t.add_sync("backups_summary", [shared](const Args&, const CallContext&) {
        return Answer::success(json_list(backups_summary(*shared)));
    });
    t.add_sync("delete_project_backups", [shared](const Args& a, const CallContext&) {
        return answer_from(delete_project_backups(*shared, a.text("stem")), [](uint32_t n) { return n; });
    });
}

}  // namespace qm::backups
