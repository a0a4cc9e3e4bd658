// Chords as the shortcuts record writes them ("CmdOrCtrl+Shift+K"): how two
// are compared, how they are shown, how a key press becomes one, and the
// chords the editor refuses.

const MODIFIER_ORDER = ["cmdorctrl", "control", "alt", "shift"];

const PART_ALIASES: Record<string, string> = {
  commandorcontrol: "cmdorctrl",
  commandorctrl: "cmdorctrl",
  cmdorcontrol: "cmdorctrl",
  ctrl: "control",
  option: "alt",
  arrowup: "up",
  arrowdown: "down",
  arrowleft: "left",
  arrowright: "right",
};

/** The comparable form of a chord: lower case, aliases folded, modifiers once each in a fixed order, the key last; "" for none. */
export function normaliseChord(chord: string | null | undefined): string {
  if (!chord) return "";
  const parts = chord.split("+").map((p) => {
    const lower = p.trim().toLowerCase();
    return PART_ALIASES[lower] ?? lower;
  });
  const key = parts.pop() ?? "";
  const rank = (m: string) => {
    const i = MODIFIER_ORDER.indexOf(m);
    return i < 0 ? MODIFIER_ORDER.length : i;
  };
  const modifiers = [...new Set(parts)].sort((a, b) => rank(a) - rank(b) || (a < b ? -1 : a > b ? 1 : 0));
  return [...modifiers, key].join("+");
}

/** Whether two chords are the same chord; an empty one equals nothing. */
export function sameChord(a: string | null | undefined, b: string | null | undefined): boolean {
  const x = normaliseChord(a);
  return x !== "" && x === normaliseChord(b);
}

const SYMBOLS: Record<string, string> = {
  CmdOrCtrl: "⌘",
  Command: "⌘",
  Meta: "⌘",
  Shift: "⇧",
  Alt: "⌥",
  Ctrl: "⌃",
  Control: "⌃",
  Comma: ",",
  Period: ".",
  Slash: "/",
};

/** A chord in symbols with no separators ("⌘⇧K"); "–" for none. */
export function chordSymbols(chord: string | null | undefined): string {
  if (!chord) return "–";
  return chord
    .split("+")
    .map((p) => SYMBOLS[p] ?? p.toUpperCase())
    .join("");
}

/** What a chord is built from: the parts of a key press the recorder reads. */
export interface ChordKey {
  key: string;
  code: string;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

const LOCK_OR_MODIFIER = new Set(["Meta", "Shift", "Alt", "Control", "Fn", "CapsLock", "NumLock", "ScrollLock", "AltGraph", "OS", "Super"]);

const CHARACTER_NAMES: Record<string, string> = {
  "/": "Slash",
  ",": "Comma",
  ".": "Period",
  ";": "Semicolon",
  "'": "Quote",
  "[": "BracketLeft",
  "]": "BracketRight",
  "\\": "Backslash",
  "-": "Minus",
  "=": "Equal",
  "`": "Backquote",
  " ": "Space",
};

// The physical keys whose names the record uses as they are: with Shift held
// the key value is the shifted character ("!" for 1), the code is not.
const NAMED_CODES = new Set(Object.values(CHARACTER_NAMES));

function keyName({ key, code }: ChordKey): string {
  if (/^[a-z0-9]$/i.test(key)) return key.toUpperCase();
  const physical = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(code);
  if (physical) return physical[1] ?? physical[2];
  if (key in CHARACTER_NAMES) return CHARACTER_NAMES[key];
  if (NAMED_CODES.has(code)) return code;
  if (key.startsWith("Arrow")) return key.slice("Arrow".length);
  return key;
}

/**
 * The chord of a key press, or null for one the recorder ignores (no
 * modifier held, or the key itself a modifier or a lock). The Control key is
 * the command key here, so it records as "CmdOrCtrl"; the system key is left
 * to the desktop.
 */
export function chordOfKey(e: ChordKey): string | null {
  if (!e.ctrlKey && !e.altKey && !e.shiftKey) return null;
  if (LOCK_OR_MODIFIER.has(e.key) || e.key === "" || e.key === "Unidentified") return null;
  const parts: string[] = [];
  if (e.ctrlKey) parts.push("CmdOrCtrl");
  if (e.altKey) parts.push("Alt");
  if (e.shiftKey) parts.push("Shift");
  parts.push(keyName(e));
  return parts.join("+");
}

/** The chords the system or the application keeps for itself, as the record names them. */
export const RESERVED_CHORDS: readonly string[] = [
  "CmdOrCtrl+Z",
  "CmdOrCtrl+Shift+Z",
  "CmdOrCtrl+X",
  "CmdOrCtrl+C",
  "CmdOrCtrl+V",
  "CmdOrCtrl+A",
  "CmdOrCtrl+N",
  "CmdOrCtrl+O",
  "CmdOrCtrl+S",
  "CmdOrCtrl+Shift+S",
  "CmdOrCtrl+Q",
  "CmdOrCtrl+H",
  "CmdOrCtrl+M",
  "CmdOrCtrl+W",
  "CmdOrCtrl+Comma",
  "CmdOrCtrl+Equal",
  "CmdOrCtrl+Minus",
  "CmdOrCtrl+0",
  "CmdOrCtrl+Control+F",
  "CmdOrCtrl+Control+D",
  "CmdOrCtrl+Control+Q",
  ...Array.from({ length: 10 }, (_, d) => `CmdOrCtrl+Control+${d}`),
  "CmdOrCtrl+Control+S",
  "CmdOrCtrl+Control+Shift+S",
  "CmdOrCtrl+Control+O",
  "CmdOrCtrl+Control+Comma",
  "CmdOrCtrl+Control+Shift+D",
  "CmdOrCtrl+Control+K",
  "CmdOrCtrl+Control+Z",
];

const COMMAND_WITH_CONTROL = /^CmdOrCtrl\+Control\+(?:Shift\+)?/;

/**
 * A chord as this platform presses it. Command with Control would be the
 * Control key twice here, so the record gives those chords as Alt+Shift with
 * the same key (the Beat Writer's chords), Shift already among them; every
 * other chord is unchanged.
 */
export function chordHere(chord: string): string {
  return COMMAND_WITH_CONTROL.test(chord) ? chord.replace(COMMAND_WITH_CONTROL, "Alt+Shift+") : chord;
}

const RESERVED_HERE = new Set(RESERVED_CHORDS.flatMap((c) => [normaliseChord(c), normaliseChord(chordHere(c))]));

/** Whether the editor refuses `chord`: a reserved chord in the record's form or in the form pressed here. */
export function isReservedChord(chord: string): boolean {
  const n = normaliseChord(chord);
  return n !== "" && RESERVED_HERE.has(n);
}
