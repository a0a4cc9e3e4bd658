import { describe, expect, it } from "vitest";
import { canSaveDraft, fieldHolding, recordChord, RESERVED_TEXT, type ShortcutsRecord } from "./shortcutsDraft";
import { SHORTCUT_ROWS, shortcutSections, UNLISTED_SHORTCUTS } from "./shortcutCatalogue";

// The shell's default record, as `get_shortcuts` answers it.
const DEFAULTS: ShortcutsRecord = {
  version: 9,
  view_locations: "CmdOrCtrl+Shift+L",
  view_sq: null,
  view_kn: "CmdOrCtrl+Shift+K",
  view_pp: "CmdOrCtrl+Shift+P",
  view_timeline: "CmdOrCtrl+Shift+T",
  view_wc: "CmdOrCtrl+Shift+W",
  view_notes: "CmdOrCtrl+Shift+N",
  view_pomodoro: "CmdOrCtrl+Shift+R",
  view_starter: "CmdOrCtrl+Shift+B",
  view_compact: "CmdOrCtrl+Shift+F",
  view_height_up: "CmdOrCtrl+Alt+Shift+Up",
  view_height_down: "CmdOrCtrl+Alt+Shift+Down",
  view_spread_fan: "CmdOrCtrl+Alt+Shift+Right",
  view_spread_stack: "CmdOrCtrl+Alt+Shift+Left",
  view_waveform: "CmdOrCtrl+Shift+E",
  view_dashboard: "CmdOrCtrl+D",
  view_shelf: "CmdOrCtrl+Alt+O",
  add_board: "CmdOrCtrl+Alt+B",
  add_track: "CmdOrCtrl+Alt+T",
  add_char: "CmdOrCtrl+Alt+C",
  add_location: "CmdOrCtrl+Alt+L",
  add_pp: "CmdOrCtrl+Alt+P",
  add_sq: "CmdOrCtrl+Alt+I",
  add_kn: "CmdOrCtrl+Alt+K",
  add_note: "CmdOrCtrl+N",
  add_beat_before: "CmdOrCtrl+Alt+Left",
  add_beat_after: "CmdOrCtrl+Alt+Right",
  add_beat_to_stack: "CmdOrCtrl+Alt+S",
  char_profiles: "CmdOrCtrl+Alt+Shift+C",
  char_cmm_matrix: "CmdOrCtrl+Alt+Shift+M",
  char_cmm_tree: "CmdOrCtrl+Alt+Shift+T",
  nav_planner: "CmdOrCtrl+1",
  nav_dazed: "CmdOrCtrl+2",
  nav_clinic: "CmdOrCtrl+3",
  nav_index: "CmdOrCtrl+4",
  file_export: "CmdOrCtrl+E",
  file_info: "CmdOrCtrl+Alt+Shift+I",
  help_probe: null,
  bw_focus: "Alt+Shift+E",
  bw_notes: "Alt+Shift+N",
  bw_context: "Alt+Shift+C",
  bw_split: "Alt+Shift+V",
  bw_typewriter: "Alt+Shift+W",
  bw_microrev: "Alt+Shift+M",
  bw_tags: "Alt+Shift+T",
  bw_book: "Alt+Shift+B",
  bw_script: "Alt+Shift+S",
};

describe("the catalogue", () => {
  it("covers every chord field of the record once", () => {
    const keys = [...SHORTCUT_ROWS, ...UNLISTED_SHORTCUTS].map((r) => r.key).sort();
    expect(keys).toEqual(
      Object.keys(DEFAULTS)
        .filter((k) => k !== "version")
        .sort(),
    );
  });

  it("lists the sections in the order of their first row", () => {
    expect(shortcutSections().map((s) => s.section)).toEqual(["View", "Add", "Characters", "Navigate", "File", "Help", "Writing"]);
  });
});

// The shell's own clash cases, with the editor's answer. The editor is
// stricter on one: modifiers in another order are the same key press, so
// the editor counts them as taken where the shell's plain comparison does not.
describe("fieldHolding agrees with the shell's clash test", () => {
  it.each([
    ["held by another field", "view_sq", "CmdOrCtrl+Shift+K", "view_kn"],
    ["its own field does not count", "view_kn", "CmdOrCtrl+Shift+K", null],
    ["case is folded", "view_sq", "cmdorctrl+SHIFT+k", "view_kn"],
    ["modifier order is folded too", "view_sq", "Shift+CmdOrCtrl+K", "view_kn"],
    ["an unknown field counts every field", "nope", "CmdOrCtrl+E", "file_export"],
    ["the version never matches", "view_sq", "9", null],
    ["a free chord", "view_sq", "CmdOrCtrl+Alt+J", null],
    ["a field without a row still holds its chord", "view_sq", "Alt+Shift+B", "bw_book"],
    ["option is alt", "view_sq", "CmdOrCtrl+Option+Left", "add_beat_before"],
  ])("%s", (_, key, chord, holder) => {
    expect(fieldHolding(DEFAULTS, key, chord)?.key ?? null).toBe(holder);
  });
});

describe("recordChord", () => {
  it.each([
    ["a chord another row holds", "view_sq", "CmdOrCtrl+Shift+K", "Already used by Story Knowledge", null],
    ["a reserved chord", "view_sq", "CmdOrCtrl+S", RESERVED_TEXT, null],
    ["a reserved chord as pressed here", "view_sq", "Alt+Shift+K", RESERVED_TEXT, null],
    ["Quick Note's default, once changed, stays reserved", "add_note", "CmdOrCtrl+N", RESERVED_TEXT, "CmdOrCtrl+N"],
    ["a free chord", "view_sq", "Alt+Left", null, "Alt+Left"],
    ["its own chord again", "view_kn", "CmdOrCtrl+Shift+K", null, "CmdOrCtrl+Shift+K"],
  ])("%s", (_, key, chord, error, stored) => {
    const out = recordChord(DEFAULTS, key, chord);
    expect(out.error).toBe(error);
    expect(out.draft[key]).toBe(error === null ? stored : DEFAULTS[key]);
    if (error !== null) expect(out.draft).toBe(DEFAULTS);
  });
});

describe("canSaveDraft", () => {
  const changed = { ...DEFAULTS, view_sq: "CmdOrCtrl+Alt+J" };
  it.each([
    ["nothing changed", DEFAULTS, DEFAULTS, {}, false],
    ["a change", DEFAULTS, changed, {}, true],
    ["a change while another row shows an error", DEFAULTS, { ...changed, view_kn: null }, { add_sq: RESERVED_TEXT }, false],
    ["nothing loaded", null, null, {}, false],
  ])("%s", (_, saved, draft, errors, offered) => {
    expect(canSaveDraft(saved, draft, errors)).toBe(offered);
  });
});
