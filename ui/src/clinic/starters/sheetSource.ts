// Where the starters find their structure sheets: the template catalogue
// (with beat descriptions for synopses), else the stages the starters carry
// themselves.

import { findTemplateSheet } from "../templates";
import { stageSheetLookup, type StructureSheetLookup } from "./model";

/** A sheet by name: from the template catalogue, else from the starters' own stages. */
export const findStructureSheet: StructureSheetLookup = (name) => findTemplateSheet(name) ?? stageSheetLookup(name);
