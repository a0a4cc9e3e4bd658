// The shipped catalogue: the JSON sheets of content/templates read through
// the sheet normaliser, in catalogue order (structures, stack templates,
// tropes), and the lookup by name that also takes a former name.

import structures from "../../../../../content/templates/structures.json";
import stacks from "../../../../../content/templates/stacks.json";
import tropes from "../../../../../content/templates/tropes.json";
import aliases from "../../../../../content/templates/aliases.json";
import { normaliseTemplateSheet, type TemplateSheet } from "./templateSheet";

/** Sheets of raw content, each read through the normaliser; entries that are no sheet are left out. */
export function readCatalogue(raw: readonly unknown[]): TemplateSheet[] {
  return raw.map(normaliseTemplateSheet).filter((s): s is TemplateSheet => s !== null);
}

export const TEMPLATE_CATALOGUE: readonly TemplateSheet[] = readCatalogue([...structures, ...stacks, ...tropes]);

const FORMER_NAMES: Readonly<Record<string, string>> = aliases;

/** The sheet of a name (a former name accepted), or null. */
export function findTemplateSheet(name: string, catalogue: readonly TemplateSheet[] = TEMPLATE_CATALOGUE): TemplateSheet | null {
  const current = FORMER_NAMES[name] ?? name;
  return catalogue.find((s) => s.name === current) ?? null;
}
