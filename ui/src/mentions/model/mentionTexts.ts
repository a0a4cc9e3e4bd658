// What the review of untagged mentions says: the findings handed in by a
// scan, the line under the title, each row's count and the footer's summary.

/** One name found on cards that do not carry it yet; `matches` are the scan's own places. */
export interface MentionFinding<M = unknown> {
  /** Set for findings with an id of their own (story objects); others are known by name. */
  id?: string;
  name: string;
  matches: readonly M[];
}

/** The words of one kind of review. */
export interface MentionOptions {
  title: string;
  /** The singular noun for a finding ("character"); "s" is added for several. */
  noun: string;
  hint: string;
}

export const CHARACTER_MENTION_OPTIONS: MentionOptions = {
  title: "Character Mentions",
  noun: "character",
  hint: "Uncheck any name that looks over-matched (common words as names can catch ordinary sentences) before applying.",
};

export const OBJECT_MENTION_OPTIONS: MentionOptions = {
  title: "Object Mentions",
  noun: "object",
  hint: "Uncheck any object whose name catches ordinary sentences (“the key”, “the letter”) before applying.",
};

export const NO_MENTIONS = "No untagged mentions found in beat titles, synopses or text.";

const counted = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

/** How a finding is told apart: its id when it has one, else its name. */
export function findingKey(f: MentionFinding): string {
  return f.id !== undefined ? `id:${f.id}` : `name:${f.name}`;
}

/** The line under the title. */
export function mentionsHeadline(count: number, noun: string): string {
  return count === 0 ? NO_MENTIONS : `${counted(count, noun)} found in beat titles, synopses or text, not yet tagged`;
}

/** A row's count of cards. */
export function matchCountText(matches: number): string {
  return counted(matches, "card");
}

/** The footer: the tags the selected findings would add, or "Nothing selected". */
export function selectionSummary(findings: readonly MentionFinding[], selected: ReadonlySet<string>, noun: string): string {
  const chosen = findings.filter((f) => selected.has(findingKey(f)));
  if (chosen.length === 0) return "Nothing selected";
  const tags = chosen.reduce((n, f) => n + f.matches.length, 0);
  return `${counted(tags, "tag")} across ${counted(chosen.length, noun)}`;
}
