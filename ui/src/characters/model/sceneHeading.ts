// A screenplay scene's heading and the place it names: "INT. OLD MILL -
// NIGHT" names "OLD MILL".

import { scriptParagraphs } from "../../writer/model";

const PREFIX = /^(?:INT\.?\/EXT|EXT\.?\/INT|I\/E|INT|EXT|EST)\.?\s+([\s\S]*)$/i;
const TIME_OF_DAY =
  /\s*[-\u2013\u2014]\s*(?:CONTINUOUS|MOMENTS LATER|LATER|SAME TIME|SAME|DAWN|SUNRISE|MORNING|DAY|NOON|AFTERNOON|DUSK|SUNSET|EVENING|NIGHT)\.?\s*$/i;

/** The place a scene heading names, without its prefix, its time of day and trailing dots; null when there is none. */
export function headingLocation(heading: string | null | undefined): string | null {
  if (typeof heading !== "string") return null;
  const m = PREFIX.exec(heading.trim());
  if (!m) return null;
  const place = m[1]
    .replace(TIME_OF_DAY, "")
    .replace(/[.\s]+$/, "")
    .trim();
  return place === "" ? null : place;
}

const HEADING_CACHE_LIMIT = 2000;
const headingCache = new Map<string, string | null>();

/** The text of a note's first scene-heading paragraph, or null; remembered per note text. */
export function sceneHeadingOf(note: string | null | undefined): string | null {
  // Only screenplay notes carry heading paragraphs; the others are never parsed.
  if (typeof note !== "string" || !note.includes("s-slug")) return null;
  const known = headingCache.get(note);
  if (known !== undefined) return known;
  const slug = scriptParagraphs(note).find((p) => p.el === "s-slug");
  const heading = slug ? slug.text.trim() || null : null;
  if (headingCache.size >= HEADING_CACHE_LIMIT) headingCache.clear();
  headingCache.set(note, heading);
  return heading;
}
