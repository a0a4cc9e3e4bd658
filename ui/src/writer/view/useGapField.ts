// The label field of a gap just typed: it opens under the gap, and the
// label it is given (none when dismissed) goes on the gap as its title.

import { useState, type RefObject } from "react";
import { GAP_LABEL_ATTR } from "../model/resolveGapInHtml";

/** The open label field: which gap, where, and the label typed so far. */
export interface GapFieldState {
  id: string;
  top: number;
  left: number;
  label: string;
}

/** The open field, if any, and the operations that open it, change its label and store it. */
export function useGapField(editor: RefObject<HTMLDivElement | null>, page: RefObject<HTMLDivElement | null>, edited: () => void) {
  const [gapField, setGapField] = useState<GapFieldState | null>(null);

  const openGapField = (gap: HTMLElement) => {
    const box = page.current;
    const r = gap.getBoundingClientRect();
    const frame = box?.getBoundingClientRect();
    setGapField({
      id: gap.getAttribute("data-gap-id") ?? "",
      top: r.bottom - (frame?.top ?? 0) + (box?.scrollTop ?? 0) + 4,
      left: r.left - (frame?.left ?? 0),
      label: "",
    });
  };

  const changeLabel = (label: string) => {
    if (gapField) setGapField({ ...gapField, label });
  };

  const storeGapLabel = (label: string | null) => {
    const root = editor.current;
    const field = gapField;
    setGapField(null);
    if (!root || !field) return;
    const gap = root.querySelector(`[data-gap-id="${CSS.escape(field.id)}"]`);
    const text = (label ?? "").trim();
    if (gap && text !== "") {
      gap.setAttribute(GAP_LABEL_ATTR, text);
      gap.setAttribute("title", text);
      edited();
    }
    root.focus();
  };

  return { gapField, openGapField, changeLabel, storeGapLabel };
}
