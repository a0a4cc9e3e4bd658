#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/command_table_fwd.h"

namespace qm::platform {

class PathGrants;

// One file-type filter of a file chooser: a name and bare extensions ("qlmr").
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;
};

enum class ChooserKind { OpenFile, OpenFolder, Save };

// A file chooser as the page asked for it, defaults filled in.
struct ChooserRequest {
    ChooserKind kind = ChooserKind::OpenFile;
    std::string title;
    std::vector<FileFilter> filters;  // none for a folder
    std::string default_path;         // empty when none was given
};

enum class MessageKind { Info, Warning, Error };

// A message dialog with an OK button and, when asked for, a Cancel button.
struct MessageRequest {
    MessageKind kind = MessageKind::Info;
    bool with_cancel = false;
    std::string title;
    std::string message;
    std::string ok_label;
    std::string cancel_label;
};

// What the dialog operations need of the windowing side: modal dialogs over
// the window `parent_label`, each answered once when the user closes it. The
// app implements it over GTK; tests fake it.
class DialogHost {
public:
    virtual ~DialogHost() = default;

    // `done` gets the chosen path, or nullopt when the chooser was cancelled.
    virtual void choose_path(const std::string& parent_label, const ChooserRequest& request,
                             std::function<void(std::optional<std::string>)> done) = 0;
    // `done` gets whether the user chose OK.
    virtual void show_message(const std::string& parent_label, const MessageRequest& request,
                              std::function<void(bool)> done) = 0;
};

// Registers "plugin:dialog|open" (`directory` true for a folder) and
// "plugin:dialog|save", each with the optional `title`, `defaultPath` and
// `filters` (a list of {name, extensions}), and "plugin:dialog|message" with
// the optional `kind` ("error", "warning", else info), `buttons` (anything
// but "ok" adds Cancel), `title`, `message`, `okLabel` and `cancelLabel`.
// A path the person chooses is granted to the page's file operations before
// the answer goes back; the page's own `defaultPath` never is.
void register_dialog_ops(dispatch::CommandTable& table, std::shared_ptr<DialogHost> host,
                         std::shared_ptr<PathGrants> grants = nullptr);

}  // namespace qm::platform
