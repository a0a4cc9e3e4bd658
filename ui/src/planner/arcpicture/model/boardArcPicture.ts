// The board arc picture: the active board as one SVG, a row of card boxes in
// slot order with the act markers, and under it the Speed, Demand and Tension
// curves. A pure function of the board as the page shows it, so the export
// and its tests see the same text.

import type { Board } from "../../model";
import { boardLabels } from "../../chapters";
import { cardBox, emptyBox, textOf, type ArcPictureCard } from "./cardBoxes";
import { curveBand } from "./curveBand";
import { SLOT_W, actLines, ink } from "./pictureInk";
import { svgEl, svgText } from "./svgMarkup";

export type { ArcPictureCard } from "./cardBoxes";

/** The board as the page shows it: the record padded to the page length, and each slot's card or null. */
export interface ArcPictureInput {
  board: Board;
  cards: readonly (ArcPictureCard | null | undefined)[];
  /** A slot's scene label; the board's own numbering when not given. */
  labelOf?: (slot: number) => string;
}

/** The height of the whole picture. */
export const PICTURE_H = 344;
const BAND_TOP = 188;

/** The picture's width for a board of `slots` slots. */
export function pictureWidth(slots: number): number {
  return SLOT_W * slots;
}

/** The board arc picture as SVG text: 200 × the number of slots wide, 344 high. */
export function boardArcPicture(input: ArcPictureInput): string {
  const { board } = input;
  const n = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const width = pictureWidth(n);
  const labelOf = input.labelOf ?? boardLabels(board);
  const titles: readonly unknown[] = Array.isArray(board.titles) ? board.titles : [];
  const stacks: readonly unknown[] = Array.isArray(board.slotStacks) ? board.slotStacks : [];
  const markers = (Array.isArray(board.actMarkers) ? board.actMarkers : []).filter((m) => typeof m === "number" && Number.isFinite(m));
  const cards = Array.from({ length: n }, (_, i) => input.cards[i] ?? null);

  let body = svgEl("rect", { x: 0, y: 0, width, height: PICTURE_H, fill: "#f0f2f6" });
  const labelAttrs = { y: 14, "text-anchor": "middle", "font-size": 8, "font-family": "monospace", fill: ink(0.35) };
  for (let i = 0; i < n; i++) body += svgText({ x: SLOT_W * i + 100, ...labelAttrs }, labelOf(i));
  body += actLines(markers, 20, 180, "4 3");
  cards.forEach((card, i) => {
    const stack = stacks[i];
    const title = textOf(titles[i]);
    body += card ? cardBox(SLOT_W * i, card, title, Array.isArray(stack) ? stack.length : 0) : emptyBox(SLOT_W * i, title);
  });
  body += svgEl("g", { transform: `translate(0 ${BAND_TOP})` }, curveBand(cards, markers, board.actLabels));

  const root = {
    xmlns: "http://www.w3.org/2000/svg",
    width,
    height: PICTURE_H,
    viewBox: `0 0 ${width} ${PICTURE_H}`,
    style: "font-family:Inter,system-ui,sans-serif;background:#f0f2f6",
  };
  // The board's name as the picture's own title, which viewers show and screen readers read.
  const name = textOf(board.name);
  return svgEl("svg", root, (name.trim() !== "" ? svgText({}, name, "title") : "") + body);
}
