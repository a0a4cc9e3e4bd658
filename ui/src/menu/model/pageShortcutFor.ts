// The planner page's own keyboard shortcuts, held with Command or Control.
// They answer in every build; in the desktop build the menu's accelerators
// take the same chords first whenever their items are enabled.

/** What a page shortcut does. */
export type PageShortcut = "saveAs" | "save" | "open" | "nextTheme" | "settings" | "probe";

/** What the shortcut reads of a key press. */
export interface ShortcutKey {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  /** The tag name of the event's target ("INPUT"), or "" when it has none. */
  targetTag: string;
}

/** The shortcut of a key press, or null. */
export function pageShortcutFor(e: ShortcutKey): PageShortcut | null {
  if (!e.ctrlKey && !e.metaKey) return null;
  // With Shift held the key value is the capital letter, so the Shift chords compare either case.
  const lower = e.key.toLowerCase();
  if (e.shiftKey && lower === "s") return "saveAs";
  if (e.key === "s") return "save";
  if (e.key === "o") return "open";
  if (e.shiftKey && lower === "d") return "nextTheme";
  if (e.key === ",") return "settings";
  if (e.key === "k") {
    const tag = e.targetTag.toUpperCase();
    return tag === "INPUT" || tag === "TEXTAREA" ? null : "probe";
  }
  return null;
}
