// Which reader a chosen file goes to, and the limits every import keeps
// before and while reading.

import { outlineBoard, type OutlineProject } from "./outline/outlineBoard";
import { OutlineError } from "./outline/outlineErrors";
import { isMarkdownName, readMarkdown } from "./outline/readMarkdown";
import { readOpml } from "./outline/readOpml";
import { readFdx } from "./script/readFdx";
import { readFountain } from "./script/readFountain";
import { ScriptImportError, type ParsedScript } from "./script/scriptModel";
import { planScript, type ScriptPlan } from "./script/scriptPlan";

/** Largest outline file read, in bytes, looked up before reading. */
export const MAX_OUTLINE_BYTES = 50 * 1024 * 1024;
/** Largest script file read, in bytes, looked up before reading (the readers' character limit still follows). */
export const MAX_SCRIPT_BYTES = 40 * 1024 * 1024;
export const FILE_TOO_LARGE = "This file is too large to import.";
export const CHOOSE_SCRIPT = "Choose a Fountain (.fountain) or Final Draft (.fdx) file.";
export const SCRIPT_UNREADABLE = "This file couldn't be read.";

/** What an import read: the new project, or the sentence to show. */
export type ImportRead<T> = { ok: true; value: T } | { ok: false; message: string };

/** An outline file (MultiMarkdown by name, else OPML) as the new project's board. */
export function readOutlineFile(fileName: string, text: string): ImportRead<OutlineProject> {
  try {
    const outline = isMarkdownName(fileName) ? readMarkdown(fileName, text) : readOpml(fileName, text);
    return { ok: true, value: outlineBoard(outline) };
  } catch (err) {
    if (err instanceof OutlineError) return { ok: false, message: err.message };
    throw err;
  }
}

/** The kind of script a file name says, or null. */
export function scriptKindOf(fileName: string): "fdx" | "fountain" | null {
  if (/\.fdx$/i.test(fileName)) return "fdx";
  if (/\.(?:fountain|spmd)$/i.test(fileName)) return "fountain";
  return null;
}

export interface ReadScript {
  script: ParsedScript;
  plan: ScriptPlan;
}

/** A script file read and planned. */
export function readScriptFile(fileName: string, text: string): ImportRead<ReadScript> {
  const kind = scriptKindOf(fileName);
  if (kind === null) return { ok: false, message: CHOOSE_SCRIPT };
  try {
    const script = kind === "fdx" ? readFdx(text) : readFountain(text);
    return { ok: true, value: { script, plan: planScript(script, fileName) } };
  } catch (err) {
    if (err instanceof ScriptImportError) return { ok: false, message: err.message };
    console.error("Script import failed:", err);
    return { ok: false, message: SCRIPT_UNREADABLE };
  }
}
