// The words the Beat Key picker offers before anything is typed: kinds the
// note already names, their near kin, the arc's own words, the project's
// favourites, then a few that suit the step's role.

import type { ArcRole } from "../../model";
import { MOMENT_KINDS, momentKindById } from "./momentKinds";
import type { MomentKind } from "./momentVocabulary";
import { stemTokens } from "./wordStem";

/** At most this many suggestions. */
export const SUGGESTION_LIMIT = 6;

/** The words that suit a step's role (a step between start and end is "mid"). */
export const ROLE_SUGGESTIONS: Readonly<Record<ArcRole, readonly string[]>> = Object.freeze({
  start: ["charge", "hint", "spark", "omen", "secret", "foreshadowing"],
  mid: ["complication", "escalation", "doubt", "setback", "clue", "pressure"],
  end: ["revelation", "consequence", "climax", "triumph", "cost", "release"],
});

/** What the suggestions are drawn from. */
export interface SuggestionInput {
  /** The step's note text. */
  note: string;
  /** The step's word now, never suggested. */
  current?: string | null;
  /** The words already on this arc, nearest steps first. */
  arcWords?: readonly string[];
  /** Every use of a word in the project's arcs (one entry per use). */
  projectWords?: readonly string[];
  role?: ArcRole | null;
}

// Each kind's stemmed word tokens, worked out once.
const WORD_STEMS = new Map(MOMENT_KINDS.map((k) => [k.id, stemTokens(k.word)]));
// Longest word first, so "Surrender to love" is offered before "Love".
const BY_LENGTH = [...MOMENT_KINDS].sort((a, b) => b.word.length - a.word.length);

function containsRun(tokens: readonly string[], run: readonly string[]): boolean {
  for (let i = 0; i + run.length <= tokens.length; i++) if (run.every((t, j) => tokens[i + j] === t)) return true;
  return false;
}

function namedBy(kind: MomentKind, tokens: readonly string[], set: ReadonlySet<string>): boolean {
  const stems = WORD_STEMS.get(kind.id) ?? [];
  if (stems.length === 0) return false;
  if (stems.length > 1) return containsRun(tokens, stems);
  const stem = stems[0];
  if (set.has(stem)) return true;
  // A long stem also meets a note word that shares its first five letters ("betrayal" and "betray").
  return stem.length >= 6 && tokens.some((t) => t.length >= 5 && t.startsWith(stem.slice(0, 5)));
}

/** The kinds whose word the note names, longest word first. */
export function kindsNamedIn(note: string): MomentKind[] {
  const tokens = stemTokens(note);
  if (tokens.length === 0) return [];
  const set = new Set(tokens);
  return BY_LENGTH.filter((k) => namedBy(k, tokens, set));
}

/** Up to three kinds of the same family and colour as `kind`, nearest in height first, then by word. */
export function nearKin(kind: MomentKind): MomentKind[] {
  return MOMENT_KINDS.filter((k) => k.id !== kind.id && k.family === kind.family && k.colour === kind.colour)
    .sort((a, b) => Math.abs(a.height - kind.height) - Math.abs(b.height - kind.height) || a.word.localeCompare(b.word))
    .slice(0, 3);
}

/** The project's words, most used first, ties by id. */
export function byUse(words: readonly string[]): string[] {
  const counts = new Map<string, number>();
  for (const w of words) counts.set(w, (counts.get(w) ?? 0) + 1);
  return [...counts.keys()].sort((a, b) => counts.get(b)! - counts.get(a)! || (a < b ? -1 : a > b ? 1 : 0));
}

/** The picker's suggestions: at most six known kinds, never the current word, none twice. */
export function suggestWords(input: SuggestionInput): MomentKind[] {
  const out: MomentKind[] = [];
  const seen = new Set<string>(input.current ? [input.current] : []);
  const offer = (id: string): boolean => {
    if (out.length >= SUGGESTION_LIMIT) return false;
    const kind = momentKindById(id);
    if (kind && !seen.has(kind.id)) {
      seen.add(kind.id);
      out.push(kind);
    }
    return out.length < SUGGESTION_LIMIT;
  };
  const named = kindsNamedIn(input.note);
  const ids = [
    ...named.map((k) => k.id),
    ...named.slice(0, 2).flatMap((k) => nearKin(k).map((n) => n.id)),
    ...(input.arcWords ?? []),
    ...byUse(input.projectWords ?? []),
    ...(input.role ? ROLE_SUGGESTIONS[input.role] : []),
  ];
  for (const id of ids) if (!offer(id)) break;
  return out;
}

/** The words of an arc's steps (null where a step has none), nearest to step `at` first; on a tie the earlier step. */
export function nearestArcWords(steps: readonly (string | null | undefined)[], at: number): string[] {
  return steps
    .map((word, k) => ({ word, k }))
    .filter((s): s is { word: string; k: number } => !!s.word && s.k !== at)
    .sort((a, b) => Math.abs(a.k - at) - Math.abs(b.k - at) || a.k - b.k)
    .map((s) => s.word);
}
