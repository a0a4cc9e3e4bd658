// The filter matrix's own texts.

import type { SetFacet } from "../../model";

/** The section headings, by facet. */
export const SECTION_TITLES: Readonly<Record<SetFacet, string>> = {
  characters: "Characters",
  locations: "Locations",
  stages: "Status",
  acts: "Act",
  days: "Day",
  colours: "Colour",
  arcs: "Arc involvement",
};

/** The line under the title: the slots shown of the board's scenes while filtering, else the scene count. */
export function matrixHeader(filtering: boolean, shown: number, total: number): string {
  return filtering ? `Showing ${shown} of ${total} beats` : `${total} beats, nothing filtered`;
}

/** The banner over the lanes while filters are on; null while they are off. */
export function filterBanner(mode: "off" | "filter" | "spotlight", filtering: boolean, shown: number, total: number): string | null {
  if (!filtering) return null;
  return mode === "spotlight" ? "paused while an arc is open" : `showing ${shown} of ${total} beats`;
}
