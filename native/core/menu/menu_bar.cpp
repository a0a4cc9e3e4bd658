/*
 * Builds the application's menu bar once, as a tree of MenuEntry values, and answers questions
 * about it. Small builders fill in one kind of entry each, build_bar puts them together in display
 * order, and menu_bar keeps the result for the life of the program. The lookups flatten that tree
 * into pointers to its items and checks, then search by id or by group. A shortcut is stored as a
 * fixed chord or as the name of a configurable field, which chord_for resolves against a given
 * configuration. Labels write a literal ampersand as "&&", and shown_label and literal_label
 * convert between the two forms.
 */
#include "menu/menu_bar.h"

namespace qm::menu {

namespace {

// The enabled state an entry starts with, named so that the rows of the table below read as words.
constexpr bool On = true;
constexpr bool Off = false;

// Where an entry's shortcut comes from. The two helpers below set one half and leave the other
// empty; with both empty, as in a default Accel, the entry has no shortcut.
struct Accel {
    const char* fixed = "";
    const char* field = "";
};
Accel fixed(const char* chord) { return {chord, ""}; }
Accel field(const char* name) { return {"", name}; }

// Builds a clickable entry. Both halves of the Accel are copied over unresolved, since the
// configuration that chord_for needs is not known while the bar is built. Without a group the
// entry lands in MenuGroup::None, so asking items_in for Planner or Project does not return it.
MenuEntry item(const char* id, const char* label, bool enabled, MenuGroup group = MenuGroup::None, Accel a = {}) {
    MenuEntry e;
    e.kind = EntryKind::Item;
    e.id = id;
    e.label = label;
    e.enabled = enabled;
    e.group = group;
    e.fixed_chord = a.fixed;
    e.shortcut_field = a.field;
    return e;
}

// A normal item that only the planner page enables (P) or that needs an
// open project too (J).
MenuEntry planner(const char* id, const char* label) { return item(id, label, Off, MenuGroup::Planner); }
// Starts disabled and is found again through items_in(MenuGroup::Project). Unlike planner, it
// accepts a shortcut.
MenuEntry project(const char* id, const char* label, Accel a = {}) {
    return item(id, label, Off, MenuGroup::Project, a);
}

// Builds an entry with a check mark. It takes no shortcut, so chord_for finds nothing for such
// entries. The two adjacent bool arguments are easy to swap: enabled comes first, then checked.
MenuEntry check(const char* id, const char* label, bool enabled, bool checked, MenuGroup group, bool radio) {
    MenuEntry e;
    e.kind = EntryKind::Check;
    e.id = id;
    e.label = label;
    e.enabled = enabled;
    e.checked = checked;
    e.group = group;
    e.radio = radio;
    return e;
}
// One choice out of a group, enabled from the start. The mark defaults to off, and each radio
// group in build_bar passes true for exactly one row; keep that when adding or reordering choices,
// or the group starts with no mark or with two.
MenuEntry radio(const char* id, const char* label, MenuGroup group, bool checked = false) {
    return check(id, label, On, checked, group, true);
}

// Carries no id, and collect skips it, so it is reachable only by walking the tree.
MenuEntry separator() {
    MenuEntry e;
    e.kind = EntryKind::Separator;
    return e;
}

// An entry named by a StandardItem value instead of an id, so find_item cannot return it. Only the
// About row passes a label; the others leave it empty, and standard_title holds a plain name for
// each of them.
MenuEntry standard(StandardItem s, const char* label = "") {
    MenuEntry e;
    e.kind = EntryKind::Standard;
    e.standard = s;
    e.label = label;
    return e;
}

// Takes its children by value and moves them in, so the new entry owns its whole subtree. It gets
// no id: lookups can reach the children but not the submenu itself. The role marks a submenu that
// needs to be told apart from plain ones, which here is Open Recent alone.
MenuEntry submenu(const char* label, std::vector<MenuEntry> entries, SubmenuRole role = SubmenuRole::Plain) {
    MenuEntry e;
    e.kind = EntryKind::Submenu;
    e.label = label;
    e.entries = std::move(entries);
    e.role = role;
    return e;
}

// Lists every menu in the order shown, which is also the order all_items returns. Ids must be
// unique over the whole bar, not just within one menu, because find_item stops at the first match.
// The enabled and checked values are starting values only.
std::vector<MenuEntry> build_bar() {
    using G = MenuGroup;
    std::vector<MenuEntry> bar;

    // About is a standard entry, while Settings and Quit are ordinary items with ids, so find_item
    // can reach those two but not About.
    bar.push_back(submenu("Quillmere", {
                                           standard(StandardItem::About, "About Quillmere"),
                                           separator(),
                                           item("app-settings", "Settings…", On, G::None, fixed("CmdOrCtrl+Comma")),
                                           separator(),
                                           item("app-quit", "Quit Quillmere", On, G::None, fixed("CmdOrCtrl+Q")),
                                       }));

    // Only New Project and Open start enabled among the plain items here; the rest wait for their
    // group. "recent-clear" is the exception: it starts disabled but belongs to no group, so
    // enabling the Planner and Project items by group leaves it alone. Autosave starts at 10
    // minutes and Auto Backup at 20. "file-restore-backup" sits among the backup radios but is in
    // the Planner group, so items_in(MenuGroup::Backup) returns just the four intervals.
    bar.push_back(
        submenu("File", {
                            item("file-new", "New Project", On, G::None, fixed("CmdOrCtrl+Alt+N")),
                            project("file-close", "Close Project"),
                            separator(),
                            project("file-info", "Project Info…", field("file_info")),
                            separator(),
                            item("file-open", "Open…", On, G::None, fixed("CmdOrCtrl+O")),
                            submenu("Open Recent", {item("recent-clear", "Clear Menu", Off)}, SubmenuRole::OpenRecent),
                            planner("file-import-scriv", "Import Scrivener Project…"),
                            planner("file-import", "Import MultiMarkdown / OPML…"),
                            planner("file-import-script", "Import Fountain / Final Draft…"),
                            project("file-import-word", "Import Revisions from Word…"),
                            project("file-merge", "Import Changes from Collaborator…"),
                            separator(),
                            project("file-save", "Save", fixed("CmdOrCtrl+S")),
                            project("file-save-as", "Save As…", fixed("CmdOrCtrl+Shift+S")),
                            project("file-save-collab", "Save for Collaboration…"),
                            separator(),
                            project("file-compile-manuscript", "Compile Manuscript…"),
                            project("file-compile-review", "Compile for Review…"),
                            project("file-export", "Export…", field("file_export")),
                            project("file-story-bible", "Story Bible…"),
                            separator(),
                            planner("file-tour", "Take a Tour"),
                            separator(),
                            submenu("Templates",
                                    {
                                        planner("tmpl-structures", "Story Structures"),
                                        planner("tmpl-scene", "Stack Templates"),
                                        planner("tmpl-tropes", "Arc Tropes"),
                                        separator(),
                                        project("tmpl-save", "Save Current Project as Template"),
                                    }),
                            submenu("Story Examples",
                                    {
                                        planner("demo-hamlet", "Hamlet (Play)"),
                                        planner("demo-oz", "The Wizard of Oz (Novel)"),
                                        planner("demo-holmes", "The Adventures of Sherlock Holmes (Season)"),
                                        planner("demo-dracula", "Dracula (Screenplay)"),
                                        planner("demo-pride", "Pride and Prejudice (Novel)"),
                                        planner("demo-glass-key", "The Glass Key (Novel)"),
                                    }),
                            separator(),
                            submenu("Autosave",
                                    {
                                        radio("autosave-off", "Off", G::Autosave),
                                        radio("autosave-5", "5 minutes", G::Autosave),
                                        radio("autosave-10", "10 minutes", G::Autosave, true),
                                        radio("autosave-15", "15 minutes", G::Autosave),
                                        radio("autosave-30", "30 minutes", G::Autosave),
                                        radio("autosave-60", "1 hour", G::Autosave),
                                    }),
                            submenu("Auto Backup",
                                    {
                                        radio("backup-10", "Every 10 minutes", G::Backup),
                                        radio("backup-20", "Every 20 minutes", G::Backup, true),
                                        radio("backup-30", "Every 30 minutes", G::Backup),
                                        radio("backup-60", "Every hour", G::Backup),
                                        separator(),
                                        planner("file-restore-backup", "Restore Earlier Version…"),
                                    }),
                            project("file-history", "History"),
                            separator(),
                            project("file-clear-track", "Clear Track"),
                            project("file-clear-all", "Clear All"),
                        }));

    // Undo is an ordinary item with its own id and chord, whereas Redo and the clipboard entries
    // are standard ones. A lookup for "edit-undo" therefore succeeds, but there is no matching id
    // for Redo.
    bar.push_back(submenu("Edit", {
                                      item("edit-undo", "Undo", On, G::None, fixed("CmdOrCtrl+Z")),
                                      standard(StandardItem::Redo),
                                      separator(),
                                      standard(StandardItem::Cut),
                                      standard(StandardItem::Copy),
                                      standard(StandardItem::Paste),
                                      separator(),
                                      standard(StandardItem::SelectAll),
                                      separator(),
                                      item("edit-shortcuts", "Customize Keyboard Shortcuts…", On),
                                      separator(),
                                      submenu("Clean Up Titles",
                                              {
                                                  project("titles-strip", "Strip Chapter Numbering"),
                                                  project("titles-sentence", "Sentence case"),
                                                  project("titles-sentence-names", "Sentence case + NAMES"),
                                                  project("titles-title", "Title Case"),
                                                  project("titles-upper", "UPPER CASE"),
                                              }),
                                      separator(),
                                      project("convert-smart-quotes", "Convert Smart Quotes"),
                                  }));

    // The shortcuts here are all configurable: each field name must be one that
    // find_shortcut_field knows, or chord_for reports no chord. "add-board" is enabled from the
    // start and ungrouped, unlike its neighbours, which belong to Project. "Plant && Payoff" is
    // displayed with a single ampersand.
    bar.push_back(submenu("Add", {
                                     project("add-note", "Quick Note…", field("add_note")),
                                     separator(),
                                     project("add-beat-before", "Beat Card Before", field("add_beat_before")),
                                     project("add-beat-after", "Beat Card After", field("add_beat_after")),
                                     project("add-beat-to-stack", "Add to Stack", field("add_beat_to_stack")),
                                     separator(),
                                     project("add-track", "Track", field("add_track")),
                                     item("add-board", "Board", On, G::None, field("add_board")),
                                     separator(),
                                     project("add-character", "Character", field("add_char")),
                                     project("add-location", "Location", field("add_location")),
                                     project("add-pp", "Plant && Payoff", field("add_pp")),
                                     project("add-sq", "Story Question", field("add_sq")),
                                     project("add-kn", "Story Knowledge", field("add_kn")),
                                 }));

    // The Card View submenu mixes Project commands with six radios, one for each pairing of three
    // levels of detail and two layouts, so its radios must be picked out by the CardView group and
    // not by position. The arc band and line editing entries are independent checks, not radios,
    // each in a group of its own. Both start checked, but line editing starts disabled as well.
    // The zoom entries use fixed chords, so chord_for ignores the configuration for them.
    bar.push_back(submenu("View", {
                                      item("view-filter", "Filter Beats…", On),
                                      separator(),
                                      project("view-locations", "Locations", field("view_locations")),
                                      project("view-location-map", "Location Map"),
                                      project("view-sq", "Story Questions", field("view_sq")),
                                      project("view-kn", "Story Knowledge", field("view_kn")),
                                      project("view-pp", "Plants && Payoffs", field("view_pp")),
                                      project("view-timeline", "Story Timeline", field("view_timeline")),
                                      project("view-continuity", "Continuity"),
                                      project("view-wc", "Word Count", field("view_wc")),
                                      project("view-notes", "Notes", field("view_notes")),
                                      project("view-pomodoro", "Sprint Timer", field("view_pomodoro")),
                                      separator(),
                                      project("view-starter-beats", "Starter Beat Cards", field("view_starter")),
                                      project("view-shelf", "Card Dock", field("view_shelf")),
                                      separator(),
                                      submenu("Card View",
                                              {
                                                  project("view-compact", "Cycle Card Height", field("view_compact")),
                                                  separator(),
                                                  project("view-height-up", "Taller", field("view_height_up")),
                                                  project("view-height-down", "Shorter", field("view_height_down")),
                                                  project("view-spread-fan", "Fan Out", field("view_spread_fan")),
                                                  project("view-spread-stack", "Stack", field("view_spread_stack")),
                                                  separator(),
                                                  radio("card-full-fanned", "Detailed · Fanned", G::CardView),
                                                  radio("card-full-stacked", "Detailed · Stacked", G::CardView, true),
                                                  radio("card-mini-fanned", "Essential · Fanned", G::CardView),
                                                  radio("card-mini-stacked", "Essential · Stacked", G::CardView),
                                                  radio("card-compact-fanned", "Compact · Fanned", G::CardView),
                                                  radio("card-compact-stacked", "Compact · Stacked", G::CardView),
                                              }),
                                      separator(),
                                      check("view-arc-band", "Show Chapter Arc Band", On, true, G::ArcBand, false),
                                      separator(),
                                      check("view-line-edit", "Line Editing", Off, true, G::LineEdit, false),
                                      separator(),
                                      project("view-waveform", "Waveform", field("view_waveform")),
                                      project("view-dashboard", "Dashboard", field("view_dashboard")),
                                      separator(),
                                      item("nav-favourites", "Favourites", On),
                                      separator(),
                                      submenu("Theme",
                                              {
                                                  radio("theme-auto", "Automatic (Match Mac)", G::Theme, true),
                                                  radio("theme-light", "Light", G::Theme),
                                                  radio("theme-dark", "Dark", G::Theme),
                                              }),
                                      separator(),
                                      item("view-zoom-in", "Zoom In", On, G::None, fixed("CmdOrCtrl+Equal")),
                                      item("view-zoom-out", "Zoom Out", On, G::None, fixed("CmdOrCtrl+Minus")),
                                      item("view-zoom-reset", "Actual Size", On, G::None, fixed("CmdOrCtrl+0")),
                                      separator(),
                                      standard(StandardItem::Fullscreen),
                                  }));

    // Every item here belongs to Project. The two without a field, the expanded profiles and
    // Perceptions, have no shortcut at all, so chord_for returns nullopt for them whatever the
    // configuration holds.
    bar.push_back(
        submenu("Characters", {
                                  project("char-profiles", "Profiles", field("char_profiles")),
                                  project("char-profiles-full", "Profiles (Expanded)"),
                                  separator(),
                                  project("char-cmm-matrix", "Conflicts && Connections", field("char_cmm_matrix")),
                                  project("char-cmm-perceptions", "Perceptions"),
                                  project("char-cmm-tree", "Character Map", field("char_cmm_tree")),
                              }));

    // These pages are enabled from the start and belong to no group, so switching the Project
    // group on or off does not touch them. Their chords come from the configuration.
    bar.push_back(submenu("Navigate", {
                                          item("nav-planner", "Scene Planner", On, G::None, field("nav_planner")),
                                          item("nav-dazed", "Story Dazed", On, G::None, field("nav_dazed")),
                                          item("nav-clinic", "The Clinic", On, G::None, field("nav_clinic")),
                                          item("nav-index", "Index", On, G::None, field("nav_index")),
                                      }));

    // The two entries differ in availability: the names page is enabled at once, the studio only
    // with the Project group.
    bar.push_back(submenu("Tools", {
                                       item("nav-names", "Character Names", On),
                                       project("stem-studio", "Stem Studio"),
                                   }));

    // Every report is a Project item without a shortcut, so one pass over that group covers the
    // whole menu. A report added with item instead of project would fall outside that pass.
    bar.push_back(submenu("Reports", {
                                         project("report-health", "Story Health"),
                                         separator(),
                                         project("report-experience", "Reader Experience"),
                                         project("report-chars", "Character Presence"),
                                         project("report-dialogue", "Dialogue"),
                                         project("report-threads", "Plot Threads"),
                                         separator(),
                                         project("report-reader-debt", "Reader Debt"),
                                         project("report-relationships", "Undramatised Relationships"),
                                         project("report-gravity", "Character Gravity"),
                                         project("report-structure", "Structure vs Template"),
                                         project("report-craft", "Craft Deployment"),
                                         project("report-sensory", "Sensory Signature"),
                                         separator(),
                                         project("report-chapters", "Chapters && Words"),
                                         project("report-locations", "Location Usage"),
                                         project("report-chronology", "Story Chronology"),
                                         project("report-progress", "Draft Progress"),
                                         separator(),
                                         project("report-record", "Writing Record"),
                                         project("report-dossier", "Development Dossier"),
                                         project("report-diff", "Draft Comparison"),
                                     }));

    // Holds standard entries only, so this menu contributes nothing to all_items.
    bar.push_back(submenu("Window", {
                                        standard(StandardItem::Minimize),
                                        standard(StandardItem::Maximize),
                                    }));

    // "help-tour" has the same label as "file-tour" in the File menu but a separate id; code that
    // handles the tour has to know both. The language radios start on English (UK).
    bar.push_back(submenu("Help", {
                                      item("nav-guide", "How-to Guide", On),
                                      item("help-videos", "How-to Videos", On),
                                      planner("help-tour", "Take a Tour"),
                                      item("help-website", "Quillmere Website", On),
                                      item("help-whatsnew", "What's New", On),
                                      separator(),
                                      project("help-probe", "Probe Search", field("help_probe")),
                                      separator(),
                                      submenu("Set Language",
                                              {
                                                  radio("lang-en-gb", "English (UK)", G::Lang, true),
                                                  radio("lang-en-us", "English (US)", G::Lang),
                                              }),
                                  }));

    return bar;
}

// Appends the items and checks of a tree depth first, in display order. The pointers lead into the
// vectors that were passed in, so they hold only as long as those vectors are neither changed nor
// destroyed.
void collect(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& out) {
    for (const auto& e : entries) {
        if (e.kind == EntryKind::Item || e.kind == EntryKind::Check) out.push_back(&e);
        // A submenu is not listed itself; only its contents are, at any depth.
        if (e.kind == EntryKind::Submenu) collect(e.entries, out);
    }
}

}  // namespace

// The bar is built on the first call, and the language guarantees that this happens once even when
// threads race for it. As it is const and lives until the program ends, pointers into it can be
// kept. It also means that a change of state at run time is not recorded here.
const std::vector<MenuEntry>& menu_bar() {
    static const std::vector<MenuEntry> bar = build_bar();
    return bar;
}

// Makes a new vector on each call, but the entries it points to belong to the static bar, so they
// outlive the vector.
std::vector<const MenuEntry*> all_items() {
    std::vector<const MenuEntry*> out;
    collect(menu_bar(), out);
    return out;
}

// A linear search over a freshly made list. An unknown id gives nullptr, so callers must test the
// result. The pointer stays valid after the temporary list is gone, because it leads into the
// static bar.
const MenuEntry* find_item(std::string_view id) {
    for (const MenuEntry* e : all_items())
        if (e->id == id) return e;
    return nullptr;
}

// Returns the members in display order, from all menus and submenus. An entry has a single group,
// so items_in(MenuGroup::Project) leaves out the Planner entries, and a caller that wants both has
// to ask twice. MenuGroup::None returns the ungrouped items.
std::vector<const MenuEntry*> items_in(MenuGroup group) {
    std::vector<const MenuEntry*> out;
    for (const MenuEntry* e : all_items())
        if (e->group == group) out.push_back(e);
    return out;
}

// A fixed chord wins and the configuration is not consulted. Otherwise the field name leads to the
// configured value; nullopt means that the entry names no field or names an unknown one.
// "file-save" gives "CmdOrCtrl+S" under any configuration, while "add-note" gives whatever the
// "add_note" field holds.
std::optional<std::string> chord_for(const MenuEntry& entry, const shortcuts::ShortcutsConfig& config) {
    if (!entry.fixed_chord.empty()) return entry.fixed_chord;
    if (entry.shortcut_field.empty()) return std::nullopt;
    const shortcuts::ShortcutField* f = shortcuts::find_shortcut_field(entry.shortcut_field);
    if (!f) return std::nullopt;
    // Reads as config.*(f->member): the field description holds a pointer to a member of
    // ShortcutsConfig, applied here to the given configuration. The value is passed on without a
    // check of its content.
    return config.*f->member;
}

// Turns label markup into the text a reader sees: a doubled ampersand becomes one, and a single
// ampersand disappears. "Plants && Payoffs" gives "Plants & Payoffs", and "&File" gives "File".
std::string shown_label(std::string_view label) {
    std::string out;
    out.reserve(label.size());
    for (size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '&') {
            out += label[i];
            continue;
        }
        // Pairs are matched from the left, so "a&&&b" gives "a&b": the first two make one
        // ampersand and the third is dropped. The length test comes first so that an ampersand at
        // the very end is dropped without reading past the label.
        if (i + 1 < label.size() && label[i + 1] == '&') {
            out += '&';
            // Steps over the second half of the pair, which would otherwise be looked at again as
            // an ampersand of its own.
            ++i;
        }
    }
    return out;
}

// Doubles each ampersand so that arbitrary text, such as a name, can serve as a label: "A & B"
// becomes "A && B". shown_label applied to the result gives the original text back, but the
// reverse does not hold, since shown_label drops single ampersands. Apply it once only, because a
// second pass doubles them again.
std::string literal_label(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

// These are bare names: About comes without the application's name, which the bar's own label
// includes. The switch has no default, so compilers that check enum switches can warn when a new
// StandardItem is not handled.
std::string_view standard_title(StandardItem item) {
    switch (item) {
    case StandardItem::About: return "About";
    case StandardItem::Redo: return "Redo";
    case StandardItem::Cut: return "Cut";
    case StandardItem::Copy: return "Copy";
    case StandardItem::Paste: return "Paste";
    case StandardItem::SelectAll: return "Select All";
    case StandardItem::Fullscreen: return "Fullscreen";
    case StandardItem::Minimize: return "Minimize";
    case StandardItem::Maximize: return "Maximize";
    }
    // Reached only for a value that has no case above; the empty view then stands for "no title".
    return "";
}

}  // namespace qm::menu
