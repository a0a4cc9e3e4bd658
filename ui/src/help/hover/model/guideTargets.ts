// Which steps of the How-to Guide hover cards may link to. A card links only
// to a step that is written; a link to one that is not would open the
// guide's first page instead of the step it promises. The guide's content
// loads with the guide window only, so the planner keeps this short list,
// and a test holds it to the content.

/** The "<guide>/<step>" targets of hover cards that the guide holds in this build. */
export const WRITTEN_TARGETS: ReadonlySet<string> = new Set([
  "arc-matrix/s01",
  "capture-ideas/s01",
  "character-map/s01",
  "character-profile/s01",
  "craft-cards/s07",
  "deadline/s01",
  "deadline/s04",
  "export/s01",
  "mystery/s04",
  "mystery/s08",
  "non-linear/s01",
  "non-linear/s16",
  "outline/s04",
  "outline/s08",
  "outline/s09",
  "places-research/s01",
  "reading-waveform/s01",
  "story-time/s02",
  "story-time/s05",
  "tour/s11",
  "tour/s12",
  "tour/s13",
  "tour/s17",
  "tour/s19",
  "tour/s20",
  "tracks-boards/s02",
  "tracks-boards/s06",
  "tracks-boards/s09",
]);

/** Whether a hover card's "<guide>/<step>" target is written. */
export function guideHas(target: string): boolean {
  return WRITTEN_TARGETS.has(target);
}
