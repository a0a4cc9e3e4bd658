// What a typed character becomes in prose: two hyphens an em dash, three full
// stops an ellipsis, straight quotes curly ones facing the right way. Only the
// text from the start of the caret's paragraph counts as what came before.

/** The keys and modifiers of one key press. */
export interface KeyPress {
  key: string;
  code?: string;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

/** A replacement of the text just before the caret. */
export interface TypedReplacement {
  /** How many characters before the caret are replaced. */
  deleteBefore: number;
  insert: string;
}

/** What the punctuation rules need to know besides the key. */
export interface PunctuationContext {
  smartQuotes: boolean;
  /** Script-like styles keep typewriter punctuation. */
  scriptLike: boolean;
  hasSelection: boolean;
}

const OPENS_SINGLE = new Set(["(", "[", "{", "\u2018", "\u201C", '"']);
const OPENS_DOUBLE = new Set(["(", "[", "{", "\u2018", "\u2019", "\u201C", "\u201D", "'", '"']);

function lastChar(text: string): string {
  return text.length === 0 ? "" : text[text.length - 1];
}

function opensQuote(before: string, openers: ReadonlySet<string>): boolean {
  const c = lastChar(before);
  return c === "" || /\s/.test(c) || openers.has(c);
}

/**
 * The replacement a typed character makes, or null to let it be typed as it
 * is. `before` is the paragraph's text up to the caret (up to the selection's
 * start when text is selected).
 */
export function typedPunctuation(press: KeyPress, before: string, ctx: PunctuationContext): TypedReplacement | null {
  if (ctx.scriptLike) return null;
  if (press.ctrlKey || press.metaKey || press.altKey) return null;
  const plain = !press.shiftKey && !ctx.hasSelection;
  if (press.key === "-") {
    return plain && lastChar(before) === "-" ? { deleteBefore: 1, insert: "\u2014" } : null;
  }
  if (!ctx.smartQuotes) return null;
  if (press.key === ".") {
    return plain && before.endsWith("..") ? { deleteBefore: 2, insert: "\u2026" } : null;
  }
  if (press.key === "'") return { deleteBefore: 0, insert: opensQuote(before, OPENS_SINGLE) ? "\u2018" : "\u2019" };
  if (press.key === '"') return { deleteBefore: 0, insert: opensQuote(before, OPENS_DOUBLE) ? "\u201C" : "\u201D" };
  return null;
}
