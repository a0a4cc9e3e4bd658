// Where the starters find their structure sheets: the template catalogue
// (with beat descriptions for synopses), or another one provided, else the
// stages the starters carry themselves.

import { findTemplateSheet } from "../templates";
import { stageSheetLookup, type StructureSheetLookup } from "./model";

// The shipped catalogue of story structures, with their beats' descriptions.
let provided: StructureSheetLookup | null = (name) => findTemplateSheet(name) ?? undefined;

/** Makes a catalogue of structure sheets the first place starters look. */
export function provideStructureSheets(lookup: StructureSheetLookup | null): void {
  provided = lookup;
}

/** A sheet by name: from the provided catalogue, else from the starters' own stages. */
export const findStructureSheet: StructureSheetLookup = (name) => provided?.(name) ?? stageSheetLookup(name);
