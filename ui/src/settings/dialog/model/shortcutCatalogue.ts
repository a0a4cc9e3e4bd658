// The rows of the shortcuts editor: the record's fields a writer rebinds,
// with their labels and sections, in the order the editor lists them.

/** One row of the editor: a field of the shortcuts record. */
export interface ShortcutRow {
  readonly key: string;
  readonly label: string;
  readonly section: string;
}

function rows(section: string, entries: readonly (readonly [string, string])[]): ShortcutRow[] {
  return entries.map(([key, label]) => ({ key, label, section }));
}

export const SHORTCUT_ROWS: readonly ShortcutRow[] = [
  ...rows("View", [
    ["view_locations", "Locations"],
    ["view_sq", "Story Questions"],
    ["view_kn", "Story Knowledge"],
    ["view_pp", "Plants & Payoffs"],
    ["view_timeline", "Story Timeline"],
    ["view_wc", "Word Count"],
    ["view_notes", "Notes"],
    ["view_pomodoro", "Sprint Timer"],
    ["view_starter", "Starter Beat Cards"],
    ["view_shelf", "Card Dock"],
    ["view_compact", "Cycle Card Height"],
    ["view_height_up", "Card Height: Taller"],
    ["view_height_down", "Card Height: Shorter"],
    ["view_spread_fan", "Stacks: Fan Out"],
    ["view_spread_stack", "Stacks: Stack"],
    ["view_waveform", "Waveform"],
    ["view_dashboard", "Dashboard"],
  ]),
  ...rows("Add", [
    ["add_note", "Quick Note"],
    ["add_board", "Board"],
    ["add_track", "Track"],
    ["add_char", "Character"],
    ["add_location", "Location"],
    ["add_pp", "Plant & Payoff"],
    ["add_sq", "Story Question"],
    ["add_kn", "Story Knowledge"],
    ["add_beat_before", "Beat Card Before"],
    ["add_beat_after", "Beat Card After"],
    ["add_beat_to_stack", "Add to Stack"],
  ]),
  ...rows("Characters", [
    ["char_profiles", "Profiles"],
    ["char_cmm_matrix", "Conflicts & Connections"],
    ["char_cmm_tree", "Character Map"],
  ]),
  ...rows("Navigate", [
    ["nav_planner", "Scene Planner"],
    ["nav_dazed", "Story Dazed"],
    ["nav_clinic", "The Clinic"],
    ["nav_index", "Index"],
  ]),
  ...rows("File", [
    ["file_info", "Project Info"],
    ["file_export", "Export"],
  ]),
  ...rows("Help", [["help_probe", "Probe Search"]]),
  ...rows("Writing", [
    ["bw_focus", "Focus mode"],
    ["bw_notes", "Notes panel"],
    ["bw_context", "Scene Context"],
    ["bw_split", "Split View"],
    ["bw_typewriter", "Typewriter scroll"],
    ["bw_microrev", "Micro-Revision"],
    ["bw_tags", "Story Tags"],
  ]),
];

/** The record's fields that have no row but still hold a chord (the Beat Writer keeps them for later). */
export const UNLISTED_SHORTCUTS: readonly ShortcutRow[] = rows("Writing", [
  ["bw_book", "Book layout (Beat Writer)"],
  ["bw_script", "Script layout (Beat Writer)"],
]);

/** The sections in the order of their first row, each with its rows. */
export function shortcutSections(): { section: string; rows: ShortcutRow[] }[] {
  const out: { section: string; rows: ShortcutRow[] }[] = [];
  for (const row of SHORTCUT_ROWS) {
    const last = out[out.length - 1];
    if (last?.section === row.section) last.rows.push(row);
    else out.push({ section: row.section, rows: [row] });
  }
  return out;
}
