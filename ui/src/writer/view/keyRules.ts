// The decisions behind the Beat Writer's key commands, apart from the DOM:
// which panel a tool shortcut toggles, the editing command of each
// alignment, Tab's next script element, what Enter gives a script
// paragraph and the next, and what Escape closes first.

import { NEXT_ELEMENT, SCRIPT_CYCLE, capsPromotion, type ScriptEl } from "../model/contdCues";

export { capsPromotion };
import type { BwShortcut } from "./editorKeys";

/** The panels and modes the Beat Writer toggles. */
export type WriterTool = "focus" | "typewriter" | "tags" | "context" | "versions" | "microrev" | "notes";

/** The panel or mode each tool shortcut toggles; the others' owners are not part of the editor. */
export const TOOL_OF_SHORTCUT: Readonly<Partial<Record<BwShortcut, WriterTool>>> = {
  bw_focus: "focus",
  bw_typewriter: "typewriter",
  bw_tags: "tags",
  bw_context: "context",
  bw_microrev: "microrev",
  bw_notes: "notes",
};

/** The editing command of each alignment. */
export const ALIGN_COMMAND: Readonly<Record<"left" | "center" | "right", string>> = {
  left: "justifyLeft",
  center: "justifyCenter",
  right: "justifyRight",
};

/** The element after `current` in Tab's order (before it with `direction` -1), wrapping round. */
export function cycledScriptElement(current: ScriptEl | null, direction: 1 | -1): ScriptEl | null {
  const at = SCRIPT_CYCLE.indexOf(current);
  return SCRIPT_CYCLE[(at + direction + SCRIPT_CYCLE.length) % SCRIPT_CYCLE.length];
}

/** Enter at a script paragraph's end: the element the paragraph itself takes first (or null to keep its own), and the new paragraph's. */
export function enterScriptElements(current: ScriptEl | null, line: string): { promoted: ScriptEl | null; next: ScriptEl } {
  const promoted = capsPromotion(current, line);
  return { promoted, next: NEXT_ELEMENT[promoted ?? current ?? ""] };
}

/** What Escape closes first: the gap's label field, then Drafts & takes, then Story Tags, then the Beat Writer. */
export function escapeStep(open: { gapField: boolean; versions: boolean; tags: boolean }): "gap" | "versions" | "tags" | "close" {
  if (open.gapField) return "gap";
  if (open.versions) return "versions";
  if (open.tags) return "tags";
  return "close";
}
