// Where the starters find their structure sheets: the catalogue once one is
// provided (with beat descriptions for synopses), else the stages the
// starters carry themselves.

import { stageSheetLookup, type StructureSheetLookup } from "./model";

let provided: StructureSheetLookup | null = null;

/** Makes a catalogue of structure sheets the first place starters look. */
export function provideStructureSheets(lookup: StructureSheetLookup | null): void {
  provided = lookup;
}

/** A sheet by name: from the provided catalogue, else from the starters' own stages. */
export const findStructureSheet: StructureSheetLookup = (name) => provided?.(name) ?? stageSheetLookup(name);
