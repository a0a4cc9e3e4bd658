// The desktop page's set-up, run once per page: no browser context menu,
// the title strip moves the window, outside links go to the desktop, and the
// page's own scroll bar and wheel help (desktopScrollBar.ts).

import { hostOpenUrl, hostStartWindowDrag } from "../bridge";
import { outsideLinkAction } from "./model/outsideLink";
import { installDesktopScrollBar } from "./desktopScrollBar";
import { DRAG_REGION_ID } from "./dragRegion";
import "./pageSetup.css";

const MARK = "__qmPageSetUp";

function setUpMark(win: Window): { [MARK]?: true } {
  return win as unknown as { [MARK]?: true };
}

function suppressContextMenu(doc: Document): void {
  // Only the browser's own menu goes; editors that show a menu still receive the event.
  doc.addEventListener("contextmenu", (e) => e.preventDefault());
}

function dragByTitleStrip(doc: Document): void {
  doc.addEventListener(
    "mousedown",
    (e) => {
      if (e.button !== 0 || !(e.target instanceof Element)) return;
      if (e.target.closest(`#${DRAG_REGION_ID}`)) void hostStartWindowDrag();
    },
    true,
  );
}

function outsideLinks(doc: Document, win: Window): void {
  doc.addEventListener("click", (e) => {
    if (e.defaultPrevented || !(e.target instanceof Element)) return;
    const link = e.target.closest("a[href]");
    const href = link?.getAttribute("href");
    if (!href) return;
    const action = outsideLinkAction(href, win.location.href);
    if (!action) return;
    e.preventDefault();
    if (action.kind === "open") void hostOpenUrl(action.url);
  });
}

/** Runs the page set-up on `win` unless it already ran there; returns whether it ran now. */
export function installPageSetup(win: Window = window): boolean {
  const marked = setUpMark(win);
  if (marked[MARK]) return false;
  marked[MARK] = true;
  const doc = win.document;
  suppressContextMenu(doc);
  dragByTitleStrip(doc);
  outsideLinks(doc, win);
  installDesktopScrollBar(win);
  return true;
}
