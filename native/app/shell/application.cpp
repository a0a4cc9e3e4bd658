/*
 * Takes the process from its command line to its exit code. run() first settles whether this copy
 * should start at all, then brings up GTK and the cryptography library, fills the two call tables,
 * builds the configuration and creates the window registry, and only then enters the event loop,
 * where an idle callback makes the main window. Callbacks registered along the way capture this
 * object, so it must outlive the tables and windows. The loop ends through exit(), which keeps the
 * code that run() returns.
 */
#include "shell/application.h"

#include <pthread.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backups/backup_commands.h"
#include "base/clock.h"
#include "base/files.h"
#include "cardvault/bundled_key.h"
#include "cardvault/cardvault_commands.h"
#include "cardvault/pack_key.h"
#include "config/service_setting.h"
#include "web/assets.h"
#include "appearance/launch_appearance_gtk.h"
#include "appearance/painting.h"
#include "menu/app_menu.h"
#include "platform/dialogs.h"
#include "platform/fs_ops.h"
#include "platform/opener.h"
#include "platform/path_grants.h"
#include "platform/window_ops.h"
#include "project/locks.h"
#include "project/project_commands.h"
#include "exchange/exchange_commands.h"
#include "imagecodec/imagecodec_commands.h"
#include "release/release_commands.h"
#include "release/release_key.h"
#include "bookpdf/book_pdf_commands.h"
#include "print/book_pdf_host.h"
#include "platform/desktop_session_op_table.h"
#include "shell/desktop_session.h"

namespace qm::app {

namespace fs = std::filesystem;

// Relative names are resolved against the current folder: "book.qlmr" started in /tmp becomes
// "/tmp/book.qlmr". Other arguments, such as an unknown switch, take the same route and drop out
// at the extension test.
LaunchOptions parse_command_line(int argc, char** argv) {
    LaunchOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--automation") {
            o.automation = AutomationMode::On;
            continue;
        }
        // A document handed over by the desktop: a .qlmr path or file URL.
        std::string path = arg;
        if (arg.starts_with("file://")) {
            // Decodes the URL's escapes, so "%20" becomes a space; a malformed URL gives null and
            // so an empty path.
            gchar* p = g_filename_from_uri(arg.c_str(), nullptr, nullptr);
            path = p ? p : "";
            g_free(p);
        }
        if (path.empty() || !g_path_is_absolute(path.c_str())) {
            gchar* cwd = g_get_current_dir();
            gchar* abs = g_build_filename(cwd, path.c_str(), nullptr);
            path = abs;
            g_free(abs);
            g_free(cwd);
        }
        // The lowered copy serves the test only: "/tmp/Book.QLMR" is accepted and stored with its
        // own case.
        std::string lower = ascii_lower(path);
        if (lower.size() > 5 && lower.ends_with(".qlmr")) o.documents.push_back(path);
    }
    return o;
}

Application::Application(LaunchOptions options) : m_launch(std::move(options)) {}

// Works out the path only; callers must handle the error when no user data folder is known.
Result<fs::path> Application::app_dir() const {
    const char* base = g_get_user_data_dir();
    if (!base || !*base) return make_error("the application data folder cannot be found");
    return fs::path(base) / config::kFolderName;
}

fs::path Application::config_dir() const { return fs::path(g_get_user_config_dir()) / config::kFolderName; }

platform::FsScope Application::fs_scope() const {
    // GLib returns null for a folder the desktop has not configured; the usual English name under
    // the home folder is used then.
    auto special = [](GUserDirectory d, const char* fallback) {
        const char* p = g_get_user_special_dir(d);
        return p ? fs::path(p) : fs::path(g_get_home_dir()) / fallback;
    };
    platform::FsScope s;
    s.home = g_get_home_dir();
    // On an error app_data keeps its default. The exchange and file operations therefore ask
    // app_dir() themselves first and pass its error on.
    auto dir = app_dir();
    if (dir) s.app_data = *dir;
    s.downloads = special(G_USER_DIRECTORY_DOWNLOAD, "Downloads");
    s.documents = special(G_USER_DIRECTORY_DOCUMENTS, "Documents");
    s.desktop = special(G_USER_DIRECTORY_DESKTOP, "Desktop");
    s.grants = m_state.grants;
    return s;
}

// Without a data folder the documents are still granted, but no grants file is named. A document
// that is refused is reported and the others go on.
void Application::grant_launch_documents() {
    auto dir = app_dir();
    if (dir) m_state.grants->keep_in(*dir / platform::kGrantsFileName);
    for (const auto& doc : m_launch.documents)
        if (Status granted = m_state.grants->grant(doc); !granted)
            std::fprintf(stderr, "%s: %s\n", doc.c_str(), granted.error().c_str());
}

// The folder and the time are callbacks, read whenever a lock operation needs them, while the
// process id is fixed here. The result holds this object's address and must not outlive it.
project::LockEnv Application::lock_env() const {
    project::LockEnv locks;
    locks.app_dir = [this] {
        return app_dir();
    };
    locks.now_secs = [] {
        return now_secs();
    };
    locks.process_alive = project::process_alive;
    locks.own_pid = static_cast<uint32_t>(::getpid());
    return locks;
}

void Application::register_commands() {
    project::ProjectCommandEnv env;
    env.locks = lock_env();
    env.reveal = reveal_in_file_manager;
    env.open_default = open_file_default;
    project::register_project_commands(m_commands, env);
    imagecodec::register_imagecodec_commands(m_commands);
    exchange::register_exchange_commands(m_commands, [this]() -> Result<platform::FsScope> {
        // fs_scope() alone would hide a missing data folder, so the error is returned before the
        // scope is built.
        auto dir = app_dir();
        if (!dir) return dir.take_error();
        return fs_scope();
    });
    cardvault::VaultEnv vault_env{[this] { return app_dir(); }, [] { return now_secs(); },
                                  std::string(cardvault::built_in_pack_key()),
                                  std::string(cardvault::bundled_pack_key())};
    cardvault::register_cardvault_commands(m_commands, vault_env, m_state.vault, m_state.names);
    release::register_release_commands(m_commands, {{std::string(release::built_in_release_key())}});
    backups::register_backup_commands(m_commands, {[this] { return app_dir(); },
                                                   [] {
                                                       return now_millis();
                                                   }});
    bookpdf::register_bookpdf_commands(m_commands, m_state.book_pdf, std::make_shared<GtkBookPdfHost>(*this));
    register_menu_and_window_commands(m_commands, *this);
}

namespace {

// Shared by two threads without a lock: the starter fills origins before the thread exists and
// reads config and ok only after joining it.
struct ConfigJob {
    config::OutsideOrigins origins;
    config::AppConfig config;
    bool ok = false;
};

void* build_config_thread(void* data) {
    auto* job = static_cast<ConfigJob*>(data);
    auto built = config::build_app_config(job->origins);
    if (built) {
        job->config = std::move(*built);
        job->ok = true;
    }
    return nullptr;
}

// Builds the configuration on a thread of its own with an 8 MiB stack.
bool build_config(config::AppConfig& out, config::OutsideOrigins origins) {
    ConfigJob job;
    job.origins = std::move(origins);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // 8u * 1024 * 1024 is 8388608 bytes; the size has to be in the attributes before the thread is
    // created.
    pthread_attr_setstacksize(&attr, 8u * 1024 * 1024);
    pthread_t thread;
    int rc = pthread_create(&thread, &attr, build_config_thread, &job);
    pthread_attr_destroy(&attr);
    // pthread_create returns its error number instead of setting errno, hence strerror(rc).
    if (rc != 0) {
        std::fprintf(stderr, "fatal: could not start the configuration thread: %s\n", std::strerror(rc));
        std::abort();
    }
    // job lives on this stack frame, so the function must not return before the thread is done
    // with it.
    pthread_join(thread, nullptr);
    // On failure out is left untouched.
    if (!job.ok) return false;
    out = std::move(job.config);
    return true;
}

// Automation is given the existing main view instead of a new one, or null while there is no main
// window.
WebKitWebView* on_automation_create_view(WebKitAutomationSession*, gpointer data) {
    auto* app = static_cast<Application*>(data);
    AppWindow* main = app->windows().find("main");
    return main ? main->view : nullptr;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, config::kProductName);
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_view), data);
}

}  // namespace

// Decides whether the loop ends. Closing "main" after a quit request ends it even with other
// windows open; without a request the process stays until the last window has gone.
void Application::on_window_destroyed(const std::string& label) {
    if (label == "main") {
        // No project is open in this process any more.
        project::release_own_locks(lock_env());
        if (m_state.quit_requested.with([](bool& q) { return q; })) {
            // This is the member function, not the C library's exit: it asks the loop to stop and
            // then returns here.
            exit(0);
            return;
        }
    }
    // Without Quit, the process ends with its last window, as desktop
    // applications here do.
    if (m_windows->count() == 0) exit(0);
}

// The flag must be set before the close, because on_window_destroyed reads it once the window is
// really gone. The close itself is only a request, which the page may hold back.
void Application::request_quit() {
    m_state.quit_requested.with([](bool& q) { q = true; });
    AppWindow* main = m_windows->find("main");
    if (!main) {
        exit(0);
        return;
    }
    gtk_window_close(main->window);
}

// Meant for use while gtk_main is running; run() returns the stored code after the loop has
// unwound.
void Application::exit(int code) {
    m_exit_code = code;
    gtk_main_quit();
}

// Runs once, from the idle callback and after the main window was created. A menu bar that fails
// to build is only reported, and the remaining step still runs.
void Application::setup_step() {
    project::sweep_dead_locks(lock_env());
    apply_launch_appearance(*this);
    apply_launch_zoom(*this);
    load_shortcuts(*this);
    if (Status menu = build_menu_bar(*this); !menu)
        std::fprintf(stderr, "the menu bar was not built: %s\n", menu.error().c_str());
    register_menu_handler(*this);
}

// Returns 0 when another copy took over, 1 when the cryptography library fails, 101 when the
// configuration cannot be built, and otherwise the code given to exit().
int Application::run() {
    // One copy per desktop session: a second start hands its documents over and ends.
    m_desktop = std::make_shared<DesktopSession>(*this);
    // Also true when the session bus cannot be reached or when automation is on, so such a copy
    // carries on by itself.
    if (!m_desktop->claim_or_hand_over(m_launch.documents, m_launch.automation == AutomationMode::On)) return 0;
    // Before GTK and the engine start, so every web process inherits it.
    if (appearance::should_paint_on_cpu(appearance::has_render_node("/dev/dri"),
                                        std::getenv(appearance::kCpuPaintingVariable)))
        ::setenv(appearance::kCpuPaintingVariable, "1", 0);
    // Ends the process itself if no display can be opened, so nothing below runs without one.
    gtk_init(nullptr, nullptr);
    if (sodium_init() < 0) {
        std::fprintf(stderr, "fatal: the cryptography library could not start\n");
        return 1;
    }

    // Managed state exists from construction (m_state), in its fixed order.
    grant_launch_documents();
    register_commands();
    platform::register_fs_ops(m_platform_ops, [this]() -> Result<platform::FsScope> {
        auto dir = app_dir();
        if (!dir) return dir.take_error();
        return fs_scope();
    });
    register_window_ops(m_platform_ops, *this);
    register_dialog_ops(m_platform_ops, *this);
    platform::register_desktop_session_ops(m_platform_ops, m_desktop);

    // The service origin set in the settings file joins the security policy.
    if (!build_config(m_config, config::launch_outside_origins(app_dir()))) {
        std::fprintf(stderr,
                     "error while running the application: the generated application context failed during creation\n");
        return 101;
    }

    auto data = app_dir();
    // With no data folder, web data and window state go under the temporary folder so that the
    // windows can still be made.
    fs::path data_dir = data ? *data : fs::path(g_get_tmp_dir()) / config::kFolderName;
    WebContextOptions web;
    web.data_dir = data_dir / "webkit" / "data";
    web.cache_dir = data_dir / "webkit" / "cache";
    web.content_security_policy = m_config.content_security_policy;
    web.automation = m_launch.automation == AutomationMode::On;
    // The registry gets the addresses of the tables and the call queue, not copies, so these
    // members must stay in place while windows exist.
    m_windows = std::make_unique<WindowRegistry>(web, Transport{&m_commands, &m_platform_ops, &m_calls},
                                                 data_dir / "window-state");
    m_windows->on_destroyed([this](const std::string& label) { on_window_destroyed(label); });
    // Both callbacks are in place before the idle callback creates the first window, so "main" has
    // its close and page-loss handlers from the start.
    m_windows->add_created_hook([this](AppWindow& w) { m_desktop->watch(w); });
    install_page_load_hook(*this);
    register_asset_scheme(m_windows->context(), m_config.content_security_policy);
    if (web.automation)
        g_signal_connect(m_windows->context(), "automation-started", G_CALLBACK(on_automation_started), this);

    // When the loop is ready: the main window, then the setup step.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer self) -> gboolean {
            auto* app = static_cast<Application*>(self);
            app->m_windows->create(app->m_config.main_window);
            app->setup_step();
            // Removes the source after one run; otherwise the loop would create the main window
            // again and again.
            return G_SOURCE_REMOVE;
        },
        this, nullptr);

    gtk_main();
    // Drops the registry while the desktop session is still held. Left to the destructor, members
    // would go in reverse order of declaration, and m_desktop, whose address the window signals
    // carry, would be let go first.
    m_windows.reset();
    return m_exit_code;
}

}  // namespace qm::app
