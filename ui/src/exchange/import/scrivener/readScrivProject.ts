// A package read in as the groups the import dialog routes.

import type { ScrivPackage } from "../../../bridge";
import { SCRIV_UNREADABLE, ScrivImportError, type ScrivProjectRead } from "./binderModel";
import { binderGroups, readBinder } from "./readBinder";

/** The project of a package, or the sentence to show. */
export function readScrivProject(pkg: ScrivPackage): { ok: true; value: ScrivProjectRead } | { ok: false; message: string } {
  try {
    return { ok: true, value: { name: pkg.name, groups: binderGroups(readBinder(pkg.scrivxXml, pkg.rtfByUuid)) } };
  } catch (err) {
    if (err instanceof ScrivImportError) return { ok: false, message: err.message };
    console.error("Scrivener import failed:", err);
    return { ok: false, message: SCRIV_UNREADABLE };
  }
}
