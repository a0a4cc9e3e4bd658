// The project file's text: exactly JSON.stringify(record, null, 2), built
// member by member so that each board's part, most of the file, is kept from
// one save to the next while the board holds the same values. Boards are
// replaced or copied, never changed in place, when they change: a board is
// taken as unchanged when its members, and the items of its lists, are the
// very values its kept text was made from.

// The board inside two arrays stands where a board of "planners" stands: two
// levels in, so its lines carry the indent they have in the file.
const NESTED_HEAD = "[\n  [\n    ";
const NESTED_TAIL = "\n  ]\n]";

interface KeptBoard {
  keys: string[];
  values: unknown[];
  /** The items of each member that is a list, null for the others. */
  items: (unknown[] | null)[];
  text: string;
}

// By board id; only the boards of the last text are kept.
let keptBoards = new Map<string, KeptBoard>();

function hasToJson(value: unknown): boolean {
  return typeof value === "object" && value !== null && typeof (value as { toJSON?: unknown }).toJSON === "function";
}

function holdsTheKeptValues(board: Record<string, unknown>, kept: KeptBoard): boolean {
  const keys = Object.keys(board);
  if (keys.length !== kept.keys.length) return false;
  for (let i = 0; i < keys.length; i++) {
    const value = board[keys[i]];
    if (keys[i] !== kept.keys[i] || value !== kept.values[i]) return false;
    const items = kept.items[i];
    if (items === null) continue;
    const list = value as unknown[];
    if (list.length !== items.length) return false;
    for (let j = 0; j < items.length; j++) if (list[j] !== items[j]) return false;
  }
  return true;
}

function keep(board: Record<string, unknown>, text: string): KeptBoard {
  const keys = Object.keys(board);
  const values = keys.map((k) => board[k]);
  return { keys, values, items: values.map((v) => (Array.isArray(v) ? [...(v as unknown[])] : null)), text };
}

/** One item of "planners" as the file writes it, starting at its "{" (or its scalar). */
function plannerText(board: unknown, kept: Map<string, KeptBoard>): string {
  const id = typeof board === "object" && board !== null && !Array.isArray(board) ? (board as { id?: unknown }).id : undefined;
  const members = board as Record<string, unknown>;
  const before = typeof id === "string" ? keptBoards.get(id) : undefined;
  if (before && holdsTheKeptValues(members, before)) {
    kept.set(id as string, before);
    return before.text;
  }
  const nested = JSON.stringify([[board]], null, 2);
  const text = nested.slice(NESTED_HEAD.length, nested.length - NESTED_TAIL.length);
  if (typeof id === "string") kept.set(id, keep(members, text));
  return text;
}

/** `"key": value` at the top level's indent, or null when JSON leaves the member out. */
function memberText(key: string, value: unknown): string | null {
  const wrapped = JSON.stringify({ [key]: value }, null, 2);
  return wrapped === "{}" ? null : wrapped.slice(2, wrapped.length - 2);
}

/** The project file text: JSON with a two-space indent, no trailing newline, non-ASCII characters as themselves. */
export function serialiseProjectFile(record: object): string {
  const members = record as Record<string, unknown>;
  const planners = members.planners;
  // Anything that would serialise otherwise than as plain members goes the engine's way.
  if (hasToJson(record) || !Array.isArray(planners) || hasToJson(planners) || planners.some(hasToJson)) {
    return JSON.stringify(record, null, 2);
  }
  const kept = new Map<string, KeptBoard>();
  // Pieces of the text, joined once: the file is copied a single time.
  const out: string[] = [];
  for (const key of Object.keys(members)) {
    if (key !== "planners") {
      const part = memberText(key, members[key]);
      if (part !== null) out.push(out.length === 0 ? "{\n" : ",\n", part);
      continue;
    }
    out.push(out.length === 0 ? "{\n" : ",\n", '  "planners": [');
    for (let i = 0; i < planners.length; i++) out.push(i === 0 ? "\n    " : ",\n    ", plannerText(planners[i], kept));
    out.push(planners.length === 0 ? "]" : "\n  ]");
  }
  keptBoards = kept;
  if (out.length === 0) return "{}";
  out.push("\n}");
  return out.join("");
}
