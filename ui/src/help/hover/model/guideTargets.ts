// Which guides the How-to Guide has written. A card links only into a guide
// that is there; a link to one that is not would open the guide's first page
// instead of the step it promises.

/** The guides that hold steps in this build. */
export const GUIDES_WITH_CONTENT: ReadonlySet<string> = new Set([
  "non-linear",
  "tracks-boards",
  "outline",
  "export",
  "reading-waveform",
  "character-profile",
  "character-map",
  "arc-matrix",
  "location-map",
  "places-research",
  "mystery",
  "story-time",
  "deadline",
  "capture-ideas",
  "craft-cards",
]);

/** Whether the guide named by `guideId` (or by the guide part of a "<guide>/<step>" target) has content. */
export function guideHas(guideId: string): boolean {
  return GUIDES_WITH_CONTENT.has(guideId.split("/")[0] ?? "");
}
