// The steps that finish the example records when the interface loads. Each
// refuses inconsistent data by throwing an error whose message begins with the
// step's name, so a bad example stops the build (its test) instead of
// reaching a writer half made.

import type { Board } from "../../planner/model";
import { markerInkCss } from "../../writer/model";
import { proseToMarkup, startsWithMarkup } from "./proseMarkup";
import type { StoryExample } from "./storyExample";

/** A build step's refusal: the message names the step first. */
export class ExampleBuildError extends Error {
  constructor(step: string, detail: string) {
    super(`${step}: ${detail}`);
    this.name = "ExampleBuildError";
  }
}

function find(examples: readonly StoryExample[], step: string, title: string): StoryExample {
  const found = examples.find((e) => e.title === title);
  if (!found) throw new ExampleBuildError(step, `no story titled ${title}`);
  return found;
}

/** The board `id` of the example `title`. */
export function demoBoard(examples: readonly StoryExample[], title: string, id: string): Board {
  const story = find(examples, "demoBoard", title);
  const board = story.planners.find((b) => b.id === id);
  if (!board) throw new ExampleBuildError("demoBoard", `${title} has no board ${id}`);
  return board;
}

/** One phrase of a card's prose to mark. */
export interface DemoPhrase {
  slot: number;
  noteId: string;
  phrase: string;
  type: string;
  label?: string;
  color?: string;
}

/** One phrase of a stacked beat's prose to mark. */
export interface DemoBeatPhrase extends DemoPhrase {
  beat: number;
}

// The label a marker of each kind shows when its phrase names none.
const DEFAULT_LABELS: Readonly<Record<string, string>> = {
  note: "Beat note",
  stem: "Stem",
  sq: "Story question",
  motivation: "Motivation",
  plant: "Plant",
  fact: "Fact",
  backstory: "Backstory",
  knowledge: "Knowledge",
};

function escapeText(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

function escapeAttr(text: string): string {
  return escapeText(text).replace(/"/g, "&quot;");
}

function countOf(haystack: string, needle: string): number {
  let n = 0;
  for (let at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.length)) n++;
  return n;
}

function markerAround(text: string, p: DemoPhrase): string {
  const label = p.label ?? DEFAULT_LABELS[p.type] ?? p.type;
  const color = p.color ?? markerInkCss(p.type);
  return (
    `<span class="beat-marker bm-${escapeAttr(p.type)}" data-bm-type="${escapeAttr(p.type)}" data-bm-id="${escapeAttr(p.noteId)}"` +
    ` data-bm-label="${escapeAttr(label)}" data-bm-color="${escapeAttr(color)}" data-bm-iid="bm-${escapeAttr(p.noteId)}">${text}</span>`
  );
}

/**
 * The prose with `p` marked, or `null` when its note is marked already.
 * `place` names the card in the messages; the phrase must occur exactly once.
 */
function markPhrase(step: string, place: string, prose: string, p: DemoPhrase): string | null {
  if (prose.includes(`data-bm-id="${escapeAttr(p.noteId)}"`)) return null;
  const needle = escapeText(p.phrase);
  const found = countOf(prose, needle);
  const shown = [...p.phrase].slice(0, 60).join("");
  if (found === 0) throw new ExampleBuildError(step, `${place} phrase not found: ${shown}`);
  if (found > 1) throw new ExampleBuildError(step, `${place} phrase found ${found} times: ${shown}`);
  const at = prose.indexOf(needle);
  return prose.slice(0, at) + markerAround(needle, p) + prose.slice(at + needle.length);
}

function asMarkup(prose: string): string {
  return startsWithMarkup(prose) ? prose : proseToMarkup(prose);
}

/** Wraps each phrase of a slot's prose in a beat marker; the board is changed in place and returned. */
export function tagDemoPhrases(board: Board, phrases: readonly DemoPhrase[]): Board {
  const notes = [...(board.notes ?? [])];
  for (const p of phrases) {
    const place = `${board.id} slot ${p.slot}`;
    const prose = notes[p.slot];
    if (typeof prose !== "string" || prose.trim() === "") throw new ExampleBuildError("tagDemoPhrases", `${place} has no prose`);
    const marked = markPhrase("tagDemoPhrases", place, asMarkup(prose), p);
    notes[p.slot] = marked ?? asMarkup(prose);
  }
  board.notes = notes;
  return board;
}

/** The same for the prose of stacked beats. */
export function tagDemoBeatPhrases(board: Board, phrases: readonly DemoBeatPhrase[]): Board {
  const stacks = (board.stackNotes as ((string | null)[] | null)[] | undefined) ?? [];
  const next = stacks.map((s) => (s ? [...s] : s));
  for (const p of phrases) {
    const place = `${board.id} ${p.slot}.${p.beat}`;
    if (/[<>]/.test(p.phrase))
      throw new ExampleBuildError("tagDemoBeatPhrases", `phrase contains markup: ${[...p.phrase].slice(0, 50).join("")}`);
    const prose = next[p.slot]?.[p.beat];
    if (typeof prose !== "string" || prose.trim() === "") throw new ExampleBuildError("tagDemoBeatPhrases", `${place} has no prose`);
    const marked = markPhrase("tagDemoBeatPhrases", place, asMarkup(prose), p);
    next[p.slot]![p.beat] = marked ?? asMarkup(prose);
  }
  board.stackNotes = next;
  return board;
}

/** Sets an example's story objects; refused when it already holds one the list does not carry. */
export function attachDemoObjects(examples: readonly StoryExample[], title: string, objects: readonly { id: string }[]): void {
  const story = find(examples, "attachDemoObjects", title);
  const held = Array.isArray(story.values.objects) ? (story.values.objects as { id?: unknown }[]) : [];
  const ids = new Set(objects.map((o) => o.id));
  if (held.some((o) => typeof o.id !== "string" || !ids.has(o.id)))
    throw new ExampleBuildError("attachDemoObjects", `${title} already has objects`);
  story.values.objects = objects.map((o) => ({ ...o }));
}

/** Sets an example's story days. */
export function attachDemoStoryDays(examples: readonly StoryExample[], title: string, days: unknown): void {
  find(examples, "attachDemoStoryDays", title).values.storyDays = days;
}
