// What the New Project dialog says about a starter: its act bars, chips,
// the footer's summary and the typical target its word-count hint gives.

import { STYLE_BLURB, STYLE_LABEL, isScriptLike, type WritingStyle } from "../../../writer/model";
import type { StarterTemplate } from "./starterTypes";

/** The colours of the act bars, used in turn. */
export const ACT_BAR_COLOURS: readonly string[] = [
  "#81a6c6",
  "#ffcc55",
  "#99b898",
  "#dd5e3f",
  "#1d3866",
  "#ec4899",
  "#cd6c84",
  "#1ec1cb",
  "#9d6638",
  "#266210",
];

function acts(slotCount: number, markers: readonly number[], labels: readonly string[]): number {
  return labels.length > 0 ? labels.length : slotCount > 0 ? markers.length + 1 : 0;
}

function sum(values: readonly number[]): number {
  return values.reduce((a, b) => a + b, 0);
}

function plural(n: number, one: string, many = `${one}s`): string {
  return `${n} ${n === 1 ? one : many}`;
}

/** The bars of a starter's card, as shares of its width: one per act, or one per board for multi-board starters. */
export function actBars(starter: StarterTemplate): { share: number; colour: string }[] {
  const colour = (i: number) => ACT_BAR_COLOURS[i % ACT_BAR_COLOURS.length];
  if (starter.tracks?.length) return starter.tracks.map((_, i) => ({ share: 1 / starter.tracks!.length, colour: colour(i) }));
  const n = Math.max(starter.slotCount, 1);
  const bounds = [0, ...starter.actMarkers, n];
  return bounds.slice(1).map((end, i) => ({ share: (end - bounds[i]) / n, colour: colour(i) }));
}

/** How many scene cards a starter lays on one board. */
export function sceneTotal(starter: StarterTemplate): number {
  return starter.stageScenes ? sum(starter.stageScenes.map((k) => Math.max(k, 1))) : starter.slotCount;
}

/** The chips of a starter's card. */
export function starterChips(starter: StarterTemplate): string[] {
  const tracks = starter.tracks;
  if (tracks?.length) {
    const t = tracks[0];
    return [`${tracks.length} boards`, `${t.slotCount} scenes each`, `${acts(t.slotCount, t.actMarkers, t.actLabels)} acts each`];
  }
  const k = acts(starter.slotCount, starter.actMarkers, starter.actLabels);
  const scenes = starter.stageScenes ? `${starter.slotCount} stages · ${sceneTotal(starter)} scenes` : plural(starter.slotCount, "scene");
  return k > 1 ? [scenes, `${k} acts`] : [scenes];
}

/** The footer's summary of the chosen starter. */
export function starterFooter(starter: StarterTemplate, style: WritingStyle): string[] {
  const tracks = starter.tracks;
  let line: string;
  if (tracks?.length) {
    const t = tracks[0];
    line = `Starts with ${tracks.length} boards · ${t.slotCount} scenes, ${acts(t.slotCount, t.actMarkers, t.actLabels)} acts each`;
  } else {
    const k = acts(starter.slotCount, starter.actMarkers, starter.actLabels);
    line = `Starts with ${plural(sceneTotal(starter), "scene")}` + (k > 1 ? ` · ${k} acts` : "");
  }
  if (starter.wordCountHint) line += ` · ${starter.wordCountHint} is typical for this format`;
  return [line, `Written as ${STYLE_LABEL[style]} · ${STYLE_BLURB[style]}`];
}

/** The unit of the schedule target: pages for script-like styles, else words. */
export function targetUnit(style: WritingStyle): "words" | "pages" {
  return isScriptLike(style) ? "pages" : "words";
}

/**
 * The typical target a hint gives in `unit`: the middle of its range (words
 * rounded to thousands, pages to whole pages), or null for a hint in the
 * other unit, one that is not a range, or one that describes a whole series
 * or a single episode.
 */
export function typicalTarget(hint: string | undefined, unit: "words" | "pages"): number | null {
  if (!hint || /total|per /i.test(hint)) return null;
  const m = /^\s*(\d+(?:\.\d+)?)(k?)\s*[–-]\s*(\d+(?:\.\d+)?)(k?)\s+(words|pages)\s*$/i.exec(hint);
  if (!m || m[5].toLowerCase() !== unit) return null;
  const value = (n: string, k: string) => Number(n) * (k ? 1000 : 1);
  const middle = (value(m[1], m[2]) + value(m[3], m[4])) / 2;
  return unit === "words" ? Math.round(middle / 1000) * 1000 : Math.round(middle);
}

/** A target field's text: digits and commas only, at most nine characters. */
export function cleanTargetText(text: string): string {
  return text.replace(/[^\d,]/g, "").slice(0, 9);
}

/** The number a target field holds, or null when it holds none. */
export function targetValue(text: string): number | null {
  const n = Number(text.replace(/,/g, ""));
  return text.replace(/,/g, "") !== "" && Number.isFinite(n) && n > 0 ? n : null;
}
