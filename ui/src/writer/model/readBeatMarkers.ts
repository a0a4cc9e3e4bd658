// Beat markers tie a phrase of prose to something outside it (a beat note, a
// stem, a story question, a plant, a character's motivation, fact, backstory
// or knowledge). They are spans in the note; the highlighter stroke shows
// only while the writer asks to see markers.

import { isSafeId } from "../../kit/ids";
import { parseNoteFragment } from "./parseNoteFragment";

/** The class every marker span carries; a second class is "bm-" plus its type. */
export const MARKER_CLASS = "beat-marker";
/** The reveal class that shows every marker. */
export const MARKER_REVEAL_ALL = "bw-markers-on";
/** The reveal class that shows the markers of beat notes. */
export const MARKER_REVEAL_NOTES = "bw-marks-note";
/** The reveal class that shows the markers of stems. */
export const MARKER_REVEAL_STEMS = "bw-marks-stem";

export const MARKER_TYPE_ATTR = "data-bm-type";
export const MARKER_TARGET_ATTR = "data-bm-id";
export const MARKER_LABEL_ATTR = "data-bm-label";
export const MARKER_COLOR_ATTR = "data-bm-color";
export const MARKER_INSTANCE_ATTR = "data-bm-iid";

export const DEFAULT_MARKER_TYPE = "sq";
export const DEFAULT_MARKER_COLOR = "#6b7280";
const EXCERPT_CHARS = 70;

/** The ink of each marker type as an RGB triple. */
export const MARKER_INK: Readonly<Record<string, readonly [number, number, number]>> = {
  note: [202, 138, 4],
  stem: [59, 130, 246],
  sq: [245, 158, 11],
  motivation: [99, 102, 241],
  plant: [13, 148, 136],
  fact: [217, 119, 6],
  backstory: [139, 92, 246],
  knowledge: [168, 110, 45],
};
/** The ink of a type not in the table. */
export const OTHER_MARKER_INK: readonly [number, number, number] = [148, 163, 184];
/** The ink of markers whose beat note asks for an action. */
export const ACTION_MARKER_INK: readonly [number, number, number] = [220, 38, 38];

function inkOf(type: string): readonly [number, number, number] {
  return Object.hasOwn(MARKER_INK, type) ? MARKER_INK[type] : OTHER_MARKER_INK;
}

/** The ink of a marker type as CSS: opaque rgb at alpha 1, rgba with that alpha otherwise. */
export function markerInkCss(type: string, alpha = 1): string {
  const [r, g, b] = inkOf(type);
  return alpha === 1 ? `rgb(${r}, ${g}, ${b})` : `rgba(${r}, ${g}, ${b}, ${alpha})`;
}

/** One marker read back from a note. */
export interface BeatMarker {
  instanceId: string;
  type: string;
  targetId: string;
  label: string;
  color: string;
  /** The marked text, trimmed, at most 70 characters. */
  excerpt: string;
}

function randomBase36(count: number): string {
  let out = "";
  while (out.length < count) out += Math.random().toString(36).slice(2);
  return out.slice(0, count);
}

/** A new marker instance id: "bm-", the time in milliseconds, "-" and 4 base-36 characters. */
export function mintMarkerInstanceId(now: number = Date.now()): string {
  return `bm-${now}-${randomBase36(4)}`;
}

const CSS_COLOR = /^(?:#[0-9a-f]{3,8}|(?:rgb|rgba|hsl|hsla)\(\s*[\d.,%\s/+-]+\)|[a-z]{3,30})$/i;

/** The markers of a note in document order; a colour that is not a plain CSS colour reads as the default. */
export function readBeatMarkers(html: string | null | undefined): BeatMarker[] {
  if (!html || !html.includes(MARKER_CLASS)) return [];
  const body = parseNoteFragment(html);
  if (!body) return [];
  return [...body.querySelectorAll(`span.${MARKER_CLASS}`)].map((el) => {
    const color = (el.getAttribute(MARKER_COLOR_ATTR) ?? "").trim();
    return {
      instanceId: el.getAttribute(MARKER_INSTANCE_ATTR) ?? "",
      type: el.getAttribute(MARKER_TYPE_ATTR) || DEFAULT_MARKER_TYPE,
      targetId: el.getAttribute(MARKER_TARGET_ATTR) ?? "",
      label: el.getAttribute(MARKER_LABEL_ATTR) ?? "",
      color: CSS_COLOR.test(color) ? color : DEFAULT_MARKER_COLOR,
      excerpt: [...(el.textContent ?? "").trim()].slice(0, EXCERPT_CHARS).join(""),
    };
  });
}

/** Unwraps every marker that points at the beat note `noteId`, keeping its text. */
export function removeNoteAnchorFromHtml(html: string, noteId: string): { html: string; removed: boolean } {
  const body = parseNoteFragment(html);
  if (!body) return { html, removed: false };
  const hits = [...body.querySelectorAll(`span.${MARKER_CLASS}`)].filter((el) => el.getAttribute(MARKER_TARGET_ATTR) === noteId);
  for (const el of hits) el.replaceWith(...el.childNodes);
  return hits.length ? { html: body.innerHTML, removed: true } : { html, removed: false };
}

function inkRule(type: string, ink: readonly number[]): string {
  return `.${MARKER_CLASS}.bm-${type} { --bm-ink: ${ink.join(",")}; }`;
}

/**
 * The highlighter: a tapered stroke low in the line under each shown marker,
 * in its type's ink, heavier on the dark page. Markers stay unmarked until
 * one of the reveal classes is set on an ancestor.
 */
export const BEAT_MARKER_CSS = [
  `.${MARKER_CLASS} { --bm-ink: ${OTHER_MARKER_INK.join(",")}; --bm-a: 0.34; }`,
  ...Object.entries(MARKER_INK).map(([type, ink]) => inkRule(type, ink)),
  `.bw-dark .${MARKER_CLASS} { --bm-a: 0.55; }`,
  `.${MARKER_REVEAL_ALL} .${MARKER_CLASS}, .${MARKER_REVEAL_NOTES} .${MARKER_CLASS}.bm-note, .${MARKER_REVEAL_STEMS} .${MARKER_CLASS}.bm-stem {` +
    " background-image: linear-gradient(104deg, rgba(var(--bm-ink), 0) 0.9%, rgba(var(--bm-ink), var(--bm-a)) 2.4%," +
    " rgba(var(--bm-ink), calc(var(--bm-a) * 0.8)) 5.8%, rgba(var(--bm-ink), calc(var(--bm-a) * 0.6)) 93%," +
    " rgba(var(--bm-ink), calc(var(--bm-a) * 0.4)) 96%, rgba(var(--bm-ink), 0) 98%);" +
    " background-size: 100% 74%; background-position: 0 90%; background-repeat: no-repeat;" +
    " text-decoration: none; -webkit-box-decoration-break: clone; box-decoration-break: clone; }",
].join("\n");

/** A beat note as far as its markers' look depends on it. */
export interface MarkerNoteState {
  id: unknown;
  done?: unknown;
  action?: unknown;
}

/** Style rules for the markers of particular beat notes: done ones lose their stroke (with hideDone), ones with an action take the action ink. */
export function beatMarkerOverrideCss(notes: readonly MarkerNoteState[], hideDone: boolean): string {
  const rules: string[] = [];
  for (const note of notes) {
    // The id is written into a selector, so only bare ids are used.
    if (!isSafeId(note.id)) continue;
    const marker = `span.${MARKER_CLASS}[${MARKER_TARGET_ATTR}="${note.id}"]`;
    if (hideDone && note.done === true) {
      rules.push(`.${MARKER_REVEAL_NOTES} ${marker}, .${MARKER_REVEAL_STEMS} ${marker} { background-image: none; }`);
    }
    if (typeof note.action === "string" && note.action !== "") {
      rules.push(`${marker} { --bm-ink: ${ACTION_MARKER_INK.join(",")}; }`);
    }
  }
  return rules.join("\n");
}
