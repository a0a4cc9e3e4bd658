// The clean-ups of titles offered by the menu: strip chapter numbering,
// sentence case, title case, upper case, sentence case with names in
// capitals, and typographic quotes.

import { wholeWordPattern } from "../../../kit/wordPattern";

const PREFIX = "(?:chapter|chap|ch|part|pt|scene|sc)";
const STRIP_PATTERNS: readonly RegExp[] = [
  new RegExp(`^\\s*(?:${PREFIX}\\s*\\.?\\s*)?(?:\\(\\s*\\d+\\s*\\)|\\[\\s*\\d+\\s*\\])\\s*[-–—:.]*\\s*`, "i"),
  new RegExp(`^\\s*(?:${PREFIX}\\s*\\.?\\s*)?\\d+\\s*[-–—:.)]+\\s*`, "i"),
  new RegExp(`^\\s*${PREFIX}\\s+\\d+\\s+`, "i"),
];

/** The text without a leading chapter or scene number; unchanged (trimmed) when nothing would remain. */
export function stripChapterNumbering(text: string): string {
  for (const p of STRIP_PATTERNS) {
    const m = p.exec(text);
    if (!m) continue;
    const rest = text.slice(m[0].length).trim();
    return rest === "" ? text.trim() : rest;
  }
  return text;
}

/** Lower case, with a capital at the start and after ".", "!" or "?" and a space, and "I" for a lone "i". */
export function sentenceCase(text: string): string {
  return text
    .toLowerCase()
    .replace(/^(\s*)([a-z])/, (_m, sp: string, c: string) => sp + c.toUpperCase())
    .replace(/([.!?]\s+)([a-z])/g, (_m, p: string, c: string) => p + c.toUpperCase())
    .replace(/(?<![A-Za-z0-9_])i(?![A-Za-z0-9_])/g, "I");
}

const SMALL_WORDS = new Set([
  "a",
  "an",
  "and",
  "as",
  "at",
  "but",
  "by",
  "for",
  "if",
  "in",
  "nor",
  "of",
  "on",
  "or",
  "per",
  "the",
  "to",
  "via",
  "vs",
  "with",
  "from",
  "into",
  "onto",
  "over",
]);

/** Every word capitalised except small words that are neither first nor last; white space kept as it was. */
export function titleCase(text: string): string {
  const parts = text.toLowerCase().split(/(\s+)/);
  const wordAt = parts.map((p, i) => (p !== "" && !/^\s+$/.test(p) ? i : -1)).filter((i) => i >= 0);
  const first = wordAt[0];
  const last = wordAt[wordAt.length - 1];
  for (const i of wordAt) {
    const w = parts[i];
    if (i !== first && i !== last && SMALL_WORDS.has(w)) continue;
    parts[i] = w.charAt(0).toUpperCase() + w.slice(1);
  }
  return parts.join("");
}

/** The text in upper case. */
export function upperCase(text: string): string {
  return text.toUpperCase();
}

/** Names for the names pass: trimmed, at least two characters, each once, longest first. */
export function nameList(characters: Iterable<string>, locations: Iterable<string>): string[] {
  const seen = new Set<string>();
  const add = (n: string) => {
    const t = n.trim();
    if (t.length >= 2) seen.add(t);
  };
  for (const c of characters) {
    add(c);
    const firstWord = c.trim().split(/\s+/)[0] ?? "";
    add(firstWord);
  }
  for (const l of locations) add(l);
  return [...seen].sort((a, b) => b.length - a.length);
}

/** Sentence case, then every whole-word occurrence of a name (any case) in capitals. */
export function sentenceCaseWithNames(text: string, names: readonly string[]): string {
  let out = sentenceCase(text);
  for (const name of names) {
    const re = wholeWordPattern([name], "gi");
    if (re) out = out.replace(re, name.toUpperCase());
  }
  return out;
}

const OPENERS = new Set(["(", "[", "{", "‘", "“"]);

/** Straight quotes turned typographic, looking at the character before each one. */
export function smartQuotes(text: string): string {
  let out = "";
  for (let i = 0; i < text.length; i++) {
    const c = text[i];
    const prev = i === 0 ? null : text[i - 1];
    const opens = prev === null || /\s/.test(prev) || OPENERS.has(prev);
    if (c === '"') out += opens ? "“" : "”";
    else if (c === "'") out += prev !== null && /[A-Za-z0-9]/.test(prev) ? "’" : opens ? "‘" : "’";
    else out += c;
  }
  return out;
}

/** The menu's title commands. */
export type TitleCommand =
  "titles-strip" | "titles-sentence" | "titles-title" | "titles-upper" | "titles-sentence-names" | "convert-smart-quotes";

/** True for the commands that also rename chapters (and leave synopses alone). */
export function isTitlePass(command: TitleCommand): boolean {
  return command === "titles-strip" || command === "titles-sentence" || command === "titles-title" || command === "titles-upper";
}

/** The transform of a command; the names pass needs the name list. */
export function titleTransform(command: TitleCommand, names: readonly string[] = []): (text: string) => string {
  switch (command) {
    case "titles-strip":
      return stripChapterNumbering;
    case "titles-sentence":
      return sentenceCase;
    case "titles-title":
      return titleCase;
    case "titles-upper":
      return upperCase;
    case "titles-sentence-names":
      return (t) => sentenceCaseWithNames(t, names);
    case "convert-smart-quotes":
      return smartQuotes;
  }
}
