// The Beat Writer's key table. Command and Control are one key here, so the
// tool chords that pair them elsewhere are Alt+Shift with a letter, as the
// shortcuts file gives them; the script element chords add Control.

import type { KeyPress } from "../editing/typedPunctuation";

/** The seven tool shortcuts of the Beat Writer, in table order. */
export const BW_SHORTCUTS = ["bw_focus", "bw_notes", "bw_context", "bw_split", "bw_typewriter", "bw_microrev", "bw_tags"] as const;

export type BwShortcut = (typeof BW_SHORTCUTS)[number];

/** The letter each tool answers to when its entry is absent. */
export const BW_DEFAULT_LETTERS: Readonly<Record<BwShortcut, string>> = {
  bw_focus: "E",
  bw_notes: "N",
  bw_context: "C",
  bw_split: "V",
  bw_typewriter: "W",
  bw_microrev: "M",
  bw_tags: "T",
};

/** The configured accelerators: a text, null (switched off), or absent (the default letter). */
export type BwShortcutConfig = Partial<Record<BwShortcut, string | null>>;

/** What a key press does in the editor. */
export type EditorKeyAction =
  | { kind: "tool"; tool: BwShortcut }
  | { kind: "commit" }
  | { kind: "find" }
  | { kind: "align"; align: "left" | "center" | "right" }
  | { kind: "block"; tag: "p" | "h1" | "h2" | "h3" }
  | { kind: "script-enter" }
  | { kind: "script-element"; digit: number }
  | { kind: "script-cycle"; direction: 1 | -1 };

/** The letter an accelerator ends in (its last "+"-separated part, upper case), or null. */
export function acceleratorLetter(accelerator: string | null | undefined): string | null {
  if (typeof accelerator !== "string" || accelerator.trim() === "") return null;
  const parts = accelerator.split("+");
  const last = parts[parts.length - 1].trim();
  return last === "" ? null : last.toUpperCase();
}

/** The letter each tool answers to under a configuration; a tool switched off has none. */
export function toolLetters(config: BwShortcutConfig): Map<string, BwShortcut> {
  const out = new Map<string, BwShortcut>();
  for (const tool of BW_SHORTCUTS) {
    const entry = config[tool];
    const letter = entry === undefined ? BW_DEFAULT_LETTERS[tool] : acceleratorLetter(entry);
    if (letter !== null && !out.has(letter)) out.set(letter, tool);
  }
  return out;
}

function letterOf(press: KeyPress): string | null {
  if (press.code && /^Key[A-Z]$/.test(press.code)) return press.code.slice(3);
  return press.key.length === 1 ? press.key.toUpperCase() : null;
}

function digitOf(press: KeyPress): number | null {
  if (press.code && /^(Digit|Numpad)[0-9]$/.test(press.code)) return Number(press.code.slice(-1));
  return /^[0-9]$/.test(press.key) ? Number(press.key) : null;
}

/** The action of a key press, or null to let the editor handle it. */
export function editorKeyAction(press: KeyPress, scriptLike: boolean, letters: ReadonlyMap<string, BwShortcut>): EditorKeyAction | null {
  const cmd = press.ctrlKey !== press.metaKey; // exactly one of the two
  const { altKey: alt, shiftKey: shift } = press;
  if (!press.ctrlKey && !press.metaKey && alt && shift) {
    const letter = letterOf(press);
    const tool = letter ? letters.get(letter) : undefined;
    return tool ? { kind: "tool", tool } : null;
  }
  if (cmd && alt && shift) {
    const d = digitOf(press);
    return scriptLike && d !== null && d >= 1 && d <= 6 ? { kind: "script-element", digit: d } : null;
  }
  if (cmd && alt && !shift) {
    const d = digitOf(press);
    if (d === 0) return { kind: "block", tag: "p" };
    if (d === 1) return { kind: "block", tag: "h2" };
    if (d === 2) return { kind: "block", tag: "h3" };
    if (d === 3) return { kind: "block", tag: "h1" };
    return null;
  }
  if (cmd && shift && !alt) {
    const letter = letterOf(press);
    if (letter === "L") return { kind: "align", align: "left" };
    if (letter === "E") return { kind: "align", align: "center" };
    if (letter === "R") return { kind: "align", align: "right" };
    return null;
  }
  if (cmd && !alt && !shift) {
    const letter = letterOf(press);
    if (letter === "S") return { kind: "commit" };
    if (letter === "F") return { kind: "find" };
    return null;
  }
  if (!cmd && !alt && !press.ctrlKey && !press.metaKey && scriptLike) {
    if (press.key === "Enter" && !shift) return { kind: "script-enter" };
    if (press.key === "Tab") return { kind: "script-cycle", direction: shift ? -1 : 1 };
  }
  return null;
}
