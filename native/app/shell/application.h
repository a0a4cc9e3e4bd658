#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "base/result.h"
#include "config/app_config.h"
#include "dispatch/call_queue.h"
#include "dispatch/command_table.h"
#include "platform/fs_scope.h"
#include "project/locks.h"
#include "shell/managed_state.h"
#include "web/work_thread.h"
#include "windows/window_registry.h"

namespace qm::app {

class DesktopSession;

enum class AutomationMode { Off, On };

// What the command line may carry: launch documents and the automation
// switch; nothing else is read from it.
struct LaunchOptions {
    std::vector<std::string> documents;  // absolute paths of .qlmr files
    AutomationMode automation = AutomationMode::Off;
};

LaunchOptions parse_command_line(int argc, char** argv);

// The process: managed state, the two call tables, the web context and the
// windows.
class Application {
public:
    explicit Application(LaunchOptions options);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The whole start-up; returns the exit code once the event loop ends.
    int run();

    ManagedState& state() { return m_state; }
    dispatch::CommandTable& commands() { return m_commands; }
    dispatch::CommandTable& platform_ops() { return m_platform_ops; }
    WindowRegistry& windows() { return *m_windows; }
    const config::AppConfig& config() const { return m_config; }
    const LaunchOptions& launch() const { return m_launch; }

    // The application's local data folder (not created here).
    Result<std::filesystem::path> app_dir() const;
    // The configuration folder that holds the shortcuts file.
    std::filesystem::path config_dir() const;
    // The folders the page's file operations may reach.
    platform::FsScope fs_scope() const;

    // Sets the quit flag and asks "main" to close; exits at once without it.
    void request_quit();
    // Ends the event loop with this exit code.
    void exit(int code);

private:
    // Takes the grants of earlier runs and grants the launch documents.
    void grant_launch_documents();
    void register_commands();
    void setup_step();
    void on_window_destroyed(const std::string& label);
    // The lock commands' view of this process.
    project::LockEnv lock_env() const;

    LaunchOptions m_launch;
    ManagedState m_state;
    dispatch::CommandTable m_commands{10, 26};
    dispatch::CommandTable m_platform_ops;
    // Declared before the queue whose works it runs, so it is destroyed
    // after it, waiting for a work still out.
    WorkThread m_work_thread;
    dispatch::CallQueue m_calls{[this](dispatch::Work work, dispatch::Reply reply) {
        m_work_thread.run(std::move(work), std::move(reply));
    }};
    config::AppConfig m_config;
    std::unique_ptr<WindowRegistry> m_windows;
    // Made first in run(), before any window, and gone after them.
    std::shared_ptr<DesktopSession> m_desktop;
    int m_exit_code = 0;
};

}  // namespace qm::app
