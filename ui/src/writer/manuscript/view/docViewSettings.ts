// The Manuscript's reading settings the writer changes from the view: text
// size and line spacing (kept in range), and the pages' view and zoom.

import { updateSettings } from "../../../settings";
import type { PagesZoom } from "../model/pagesZoom";

/** The reading size in pixels, 12 to 24. */
export function setFontSize(v: number): void {
  updateSettings((s) => ({ ...s, docView: { ...s.docView, fontSize: Math.max(12, Math.min(24, Math.round(v))) } }));
}

/** The line spacing, 1.2 to 3 in tenths. */
export function setSpacing(v: number): void {
  updateSettings((s) => ({ ...s, docView: { ...s.docView, lineSpacing: Math.max(1.2, Math.min(3, Math.round(v * 10) / 10)) } }));
}

/** Single pages or spreads, and their zoom. */
export function setPagesView(view: "single" | "spread", zoom: PagesZoom): void {
  updateSettings((s) => ({ ...s, docView: { ...s.docView, pageView: view, pageZoom: zoom as typeof s.docView.pageZoom } }));
}

/** The paper a book's spine width is worked out for. */
export function setPaper(paper: "white" | "cream"): void {
  updateSettings((s) => (s.docView.paper === paper ? s : { ...s, docView: { ...s.docView, paper } }));
}
