// What the story band says: the hover card of a step (or of the start and
// end cells), the summary of the chosen names and the chips.

import type { StoryTimeline } from "./storyTimeline";
import type { Together } from "./stepQueries";

export type BandUnit = "chapter" | "scene";

/** Names shown on a hover card. */
const HOVER_NAMES = 8;
/** Chips shown at most; with more names, one fewer and "+{n} more". */
const MAX_CHIPS = 6;

/** The texts the view using the band gives for the two ends. */
export interface BandEndTexts {
  start: string;
  end: string;
}

export interface BandHover {
  label: string;
  status: string;
  /** "nobody tagged", "1 character", "{n} characters"; empty at the ends. */
  count: string;
  title: string;
  synopsis: string;
  names: string[];
  more: number;
  /** Speed, Demand and Tension rounded to 1–3, or null where the step has none. */
  speed: number | null;
  demand: number | null;
  tension: number | null;
}

const scenes = (n: number) => (n === 1 ? "1 scene" : `${n} scenes`);
const rounded = (v: number | null) => (v === null ? null : Math.min(3, Math.max(1, Math.round(v))));

/** How many characters a step holds, as the hover says it. */
export function characterCount(n: number): string {
  return n === 0 ? "nobody tagged" : n === 1 ? "1 character" : `${n} characters`;
}

/** The hover card at a position (−1 the start, steps.length the end). */
export function bandHover(t: StoryTimeline, pos: number, who: readonly string[], at: readonly Together[], ends: BandEndTexts): BandHover {
  const blank = { count: "", names: [], more: 0, speed: null, demand: null, tension: null };
  if (pos < 0) return { ...blank, label: "Start", status: "Before the story begins", title: "", synopsis: ends.start };
  if (pos >= t.steps.length) return { ...blank, label: "End", status: "End of the novel", title: "", synopsis: ends.end };
  const s = t.steps[pos];
  const n = at[pos]?.cards ?? 0;
  let status = "";
  if (who.length === 1) status = n > 0 ? `In ${scenes(n)}` : "Not in this one";
  else if (who.length > 1) status = n > 0 ? `Together in ${scenes(n)}` : "Not together here";
  const ordered = [...who.filter((w) => s.chars.includes(w)), ...s.chars.filter((c) => !who.includes(c))];
  return {
    label: s.label,
    status,
    count: characterCount(s.chars.length),
    title: s.title.trim() || "Untitled",
    synopsis: s.synopsis.trim() || "No synopsis yet",
    names: ordered.slice(0, HOVER_NAMES),
    more: Math.max(0, ordered.length - HOVER_NAMES),
    speed: rounded(s.speed),
    demand: rounded(s.demand),
    tension: rounded(s.tension),
  };
}

/** The summary of the chosen names, or null with none chosen. */
export function bandSummary(who: readonly string[], featured: readonly boolean[], unit: BandUnit): string | null {
  if (who.length === 0) return null;
  const k = featured.filter(Boolean).length;
  if (who.length === 1) return k > 0 ? `In ${k} of ${featured.length} ${unit}s` : `In no ${unit}`;
  return k > 0 ? `Together in ${k} ${k === 1 ? unit : `${unit}s`}` : "Never all in one scene";
}

/** The chips: up to 6 names, or 5 and "+{n} more"; each with its number of steps when several are chosen. */
export function bandChips(t: StoryTimeline, who: readonly string[]): { chips: { name: string; steps: number | null }[]; more: number } {
  const shown = who.length > MAX_CHIPS ? who.slice(0, MAX_CHIPS - 1) : who;
  const chips = shown.map((name) => ({ name, steps: who.length > 1 ? t.steps.filter((s) => s.chars.includes(name)).length : null }));
  return { chips, more: who.length - shown.length };
}

/** "Previous {unit}" and "Next {unit}". */
export function stepButtonTitles(unit: BandUnit): { previous: string; next: string } {
  return { previous: `Previous ${unit}`, next: `Next ${unit}` };
}

/** A step's number on the band: chapters by number, scenes by label without "Scene ". */
export function stepNumber(t: StoryTimeline, i: number): string {
  return t.kind === "chapters" ? String(i + 1) : t.steps[i].label.replace(/^Scene /, "");
}
