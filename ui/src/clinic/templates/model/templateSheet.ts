// One sheet of the template catalogue (a story structure, a stack template
// or an arc trope) and the readings of it every view shares: a beat's short
// label, the act labels a sheet falls back to, a beat's tension mark.

import type { SpeedWord } from "../../../library/sdt";

export type SheetCategory = "structure" | "scene" | "trope";

/** One entry of the catalogue. */
export interface TemplateSheet {
  category: SheetCategory;
  name: string;
  slots: number;
  actMarkers: number[];
  actLabels: string[];
  /** A label alone, or a label, ": " and a short detail. */
  beats: string[];
  beatDescriptions: string[];
  /** Per beat, 0 the highest tension and 1 the calmest. */
  guideWave: number[];
  beatSpeed: (SpeedWord | null)[];
  description: string;
  genres: string[];
  subgenres: string[];
  sceneCategory: string | null;
}

const CATEGORIES: readonly SheetCategory[] = ["structure", "scene", "trope"];
const SPEEDS: readonly string[] = ["Acceleration", "Static", "Deceleration"];

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const texts = (v: unknown): string[] => (Array.isArray(v) ? v.map((x) => (typeof x === "string" ? x : "")) : []);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

/** A catalogue entry as read from content, or null when it is no sheet (no name, no beats, unknown category). */
export function normaliseTemplateSheet(raw: unknown): TemplateSheet | null {
  if (!isObject(raw) || !CATEGORIES.includes(raw.category as SheetCategory)) return null;
  const name = text(raw.name).trim();
  const beats = texts(raw.beats);
  if (name === "" || beats.length === 0) return null;
  const n = beats.length;
  const markers = Array.isArray(raw.actMarkers)
    ? [...new Set(raw.actMarkers.filter((m): m is number => Number.isInteger(m) && m > 0 && m < n))].sort((a, b) => a - b)
    : [];
  const wave = Array.isArray(raw.guideWave) ? raw.guideWave.slice(0, n) : [];
  return {
    category: raw.category as SheetCategory,
    name,
    slots: n,
    actMarkers: markers,
    actLabels: texts(raw.actLabels),
    beats,
    beatDescriptions: texts(raw.beatDescriptions).slice(0, n),
    guideWave: wave.every((v) => typeof v === "number" && Number.isFinite(v)) ? wave.map((v: number) => Math.min(1, Math.max(0, v))) : [],
    beatSpeed: (Array.isArray(raw.beatSpeed) ? raw.beatSpeed.slice(0, n) : []).map((s) => (SPEEDS.includes(s) ? (s as SpeedWord) : null)),
    description: text(raw.description),
    genres: texts(raw.genres).filter((g) => g !== ""),
    subgenres: texts(raw.subgenres).filter((g) => g !== ""),
    sceneCategory: typeof raw.sceneCategory === "string" && raw.sceneCategory !== "" ? raw.sceneCategory : null,
  };
}

/** A beat's short label: the text before the first ": ", trimmed, or the whole text when that is empty. */
export function beatLabel(beat: string): string {
  const at = beat.indexOf(": ");
  const head = at >= 0 ? beat.slice(0, at).trim() : beat.trim();
  return head === "" ? beat : head;
}

/** A beat split for display: a label and its detail when the first ": " falls after the first character and before the 60th. */
export function beatParts(beat: string): { label: string; detail: string | null } {
  const at = beat.indexOf(": ");
  if (at >= 1 && at < 59) return { label: beat.slice(0, at), detail: beat.slice(at + 2) };
  return { label: beat, detail: null };
}

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"];

/** The act labels of a sheet: its own when there is one per act, else the defaults by count. */
export function actLabelsFor(markers: readonly number[], labels: readonly string[] | null): string[] {
  const acts = markers.length + 1;
  if (labels && labels.length === acts && labels.every((l) => l.trim() !== "")) return [...labels];
  if (acts === 1) return ["Story"];
  if (acts === 2) return ["Beginning", "End"];
  if (acts === 3) return ["Beginning", "Middle", "End"];
  return Array.from({ length: acts }, (_, i) => `Act ${i < ROMAN.length ? ROMAN[i] : String(i + 1)}`);
}

/** The tension mark of a guide-wave value: 5 up to 0.15, 3 up to 0.6, none above. */
export function tensionOf(value: number | undefined): number | undefined {
  if (value === undefined) return undefined;
  if (value <= 0.15) return 5;
  if (value <= 0.6) return 3;
  return undefined;
}

/** The number of acts a sheet shows: its markers above 0, plus one. */
export function actCount(sheet: { actMarkers: readonly number[] }): number {
  return sheet.actMarkers.filter((m) => m > 0).length + 1;
}
