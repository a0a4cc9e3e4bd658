// A read script planned as cards: each scene's title, place, speakers and
// note, the acts, and the project's name and title-page facts.

import { sanitizeMadeNotes } from "../madeNotes";
import { ScriptImportError, type ParsedScene, type ParsedScript, type ScriptPaper } from "./scriptModel";

export interface PlannedCard {
  title: string;
  synopsis: string | null;
  html: string;
  chars: string[];
  place: string | null;
}

export interface ScriptPlan {
  name: string;
  cards: PlannedCard[];
  actMarkers: number[];
  actLabels: string[] | null;
  characters: string[];
  places: string[];
  author: string;
  contact: string;
  paper: ScriptPaper | null;
}

export const NO_SCENES = "No scenes were found in this file.";

/** Lower case with a capital at the start and after a space, comma, "(", "/" or "-". */
export function titleCase(text: string): string {
  return text.toLowerCase().replace(/(^|[\s,(/-])(\p{L})/gu, (_, before: string, letter: string) => before + letter.toUpperCase());
}

const hasLower = (text: string) => /\p{Ll}/u.test(text);
const titledIfCaps = (text: string) => (hasLower(text) ? text : titleCase(text));

const PREFIX = /^(?:INT\.?\/EXT|EXT\.?\/INT|I\/E|INT|EXT|EST)\.?\s*/i;
const TIME_OF_DAY =
  /\s+[-–—]+\s*(?:DAY|NIGHT|MORNING|AFTERNOON|EVENING|DAWN|DUSK|SUNRISE|SUNSET|NOON|MIDNIGHT|LATER|MOMENTS LATER|CONTINUOUS|SAME TIME|SAME|MAGIC HOUR|DAYBREAK|NIGHTFALL)\.?$/i;

/** The place a scene heading names, as written (null for none). */
export function headingPlace(heading: string): string | null {
  const place = heading
    .replace(PREFIX, "")
    .replace(TIME_OF_DAY, "")
    .replace(/[.\s]+$/, "");
  return place === "" ? null : place;
}

/** The speaker of a cue as a character's name: extensions and a dual mark removed, capitals title-cased. */
export function speakerName(cue: string): string {
  const bare = cue
    .replace(/\([^)]*\)/g, " ")
    .replace(/\^/g, "")
    .replace(/\s+/g, " ")
    .trim();
  return titledIfCaps(bare);
}

function cardOf(scene: ParsedScene): PlannedCard {
  const placeText = scene.heading ? headingPlace(scene.heading) : null;
  const place = placeText ? titleCase(placeText) : null;
  const chars = [...new Set(scene.paras.filter((p) => p.el === "s-char").map((p) => speakerName(p.text)))].filter((n) => n !== "");
  const title = scene.title ?? place ?? (scene.heading ? titledIfCaps(scene.heading) : "Opening");
  const html = scene.paras.map((p) => `<p class="${p.el}">${p.html}</p>`).join("");
  return { title, synopsis: scene.synopsis, html, chars, place };
}

function actsOf(script: ParsedScript, n: number): { actMarkers: number[]; actLabels: string[] | null } {
  const byIndex = new Map<number, string>();
  for (const a of script.acts) if (a.at >= 0 && a.at < n) byIndex.set(a.at, a.label);
  const acts = [...byIndex].sort((a, b) => a[0] - b[0]);
  if (acts.length >= 2) {
    const actMarkers = acts
      .slice(1)
      .map(([at]) => at)
      .filter((at) => at > 0);
    const actLabels = acts.slice(-(actMarkers.length + 1)).map(([, label]) => titledIfCaps(label));
    return { actMarkers, actLabels };
  }
  return { actMarkers: n >= 3 ? [Math.round(n / 3), Math.round((2 * n) / 3)] : [], actLabels: null };
}

/** The plan of a read script; throws `ScriptImportError` when it has no scene. */
export function planScript(script: ParsedScript, fileName: string): ScriptPlan {
  const cards = script.scenes.map(cardOf);
  if (cards.length === 0) throw new ScriptImportError(NO_SCENES);
  const safe = sanitizeMadeNotes(cards.map((c) => c.html));
  cards.forEach((c, k) => (c.html = safe[k]));
  const base = fileName.slice(fileName.lastIndexOf("/") + 1);
  const fromFile = base
    .replace(/\.[^.]*$/, "")
    .replace(/_/g, " ")
    .trim();
  const name = (script.title.trim() ? titledIfCaps(script.title.trim()) : "") || fromFile || "Imported Script";
  return {
    name,
    cards,
    ...actsOf(script, cards.length),
    characters: [...new Set(cards.flatMap((c) => c.chars))],
    places: [...new Set(cards.flatMap((c) => (c.place ? [c.place] : [])))],
    author: script.author,
    contact: script.contact,
    paper: script.paper,
  };
}
