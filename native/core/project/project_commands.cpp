/*
 * Connects the project-file commands to the functions that carry them out, turning each result
 * into an answer. Saving is registered as work, which reads its arguments first and writes later;
 * the others do everything within the call. The lock commands and rename use the same LockEnv, so
 * they agree on the clock, the pid and the lock folder.
 */
#include "project/project_commands.h"

#include "dispatch/command_table.h"
#include "project/atomic_write.h"
#include "project/rename.h"

namespace qm::project {

using dispatch::Answer;
using dispatch::answer_from;
using dispatch::Args;
using dispatch::CallContext;

void register_project_commands(dispatch::CommandTable& t, ProjectCommandEnv env) {
    // One environment is shared by the handlers that need it, and lives as long as any of them.
    auto shared = std::make_shared<ProjectCommandEnv>(std::move(env));

    // A flushed write of a large project file takes longer than a frame:
    // off the main thread.
    t.add_work("save_file_atomic", [](const Args& a, const CallContext&) -> dispatch::Work {
        // The work runs after this handler has returned, so it must own both strings and cannot
        // keep references into the arguments.
        std::string path = a.text("path");
        std::string content = a.text("content");
        return [path = std::move(path), content = std::move(content)] {
            return answer_from(save_file_atomic(path, content));
        };
    });
    t.add_sync("project_lock_acquire", [shared](const Args& a, const CallContext&) {
        // A project held elsewhere comes back as a success, so the interface has to look at
        // held_by_other.
        return answer_from(project_lock_acquire(shared->locks, a.text("path")),
                           [](const LockStatus& s) { return to_json(s); });
    });
    t.add_sync("project_lock_refresh", [shared](const Args& a, const CallContext&) {
        return answer_from(project_lock_refresh(shared->locks, a.text("path")));
    });
    t.add_sync("project_lock_release", [shared](const Args& a, const CallContext&) {
        return answer_from(project_lock_release(shared->locks, a.text("path")));
    });
    t.add_sync("project_locks_clear", [shared](const Args&, const CallContext&) {
        return answer_from(project_locks_clear(shared->locks), [](uint32_t n) { return n; });
    });
    t.add_sync("rename_project_file", [shared](const Args& a, const CallContext&) {
        std::string path = a.text("path");
        std::string new_name = a.text("newName");
        return answer_from(rename_project_file(shared->locks, path, new_name), [](const std::string& p) { return p; });
    });
    t.add_sync("reveal_project_file", [shared](const Args& a, const CallContext&) {
        return answer_from(reveal_project_file(a.text("path"), shared->reveal));
    });
    t.add_sync("open_file_with_default_app", [shared](const Args&, const CallContext&) {
        // The caller supplies no path here: the file name is fixed and only the data folder is
        // looked up.
        auto dir = shared->locks.app_dir();
        if (!dir) return Answer::failure(dir.error());
        // The print page the interface has just written; whether it exists
        // is the opener's to report.
        return answer_from(shared->open_default(*dir / "print-export.html"));
    });
}

}  // namespace qm::project
