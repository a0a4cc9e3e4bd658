// One colour and typeface given to every stem, or to the stems of chosen
// forms, with each changed stem as it was so the change can be taken back.

import { isStem, type StickyNote } from "../../model";

/** A stem's look: its colour ("fill:<hex>") and typeface id. */
export interface StemLook {
  stemColor: string;
  stemFont: string;
}

/** The stems the look goes to (every stem when `forms` is empty) with the look, and each as it was. */
export function applyStemLook(
  notes: readonly StickyNote[],
  look: StemLook,
  forms: readonly string[],
): { after: StickyNote[]; before: StickyNote[] } {
  const after: StickyNote[] = [];
  const before: StickyNote[] = [];
  for (const n of notes) {
    if (!isStem(n) || (forms.length > 0 && !forms.includes(n.stem ?? "line"))) continue;
    if (n.stemColor === look.stemColor && n.stemFont === look.stemFont) continue;
    before.push(n);
    after.push({ ...n, ...look });
  }
  return { after, before };
}
