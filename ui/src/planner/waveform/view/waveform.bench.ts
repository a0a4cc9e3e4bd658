// What the waveform strip costs on a board of 1,500 cards: the board laid
// out and drawn (layout, chart data and markup), and what an edit that
// leaves the plotted values alone costs (the layout and its signature only,
// since the drawing is kept).

import { bench, describe } from "vitest";
import { createElement } from "react";
import { renderToString } from "react-dom/server";
import type { SlotSwt } from "../../model/board";
import { newBoard, type Board } from "../../model/board";
import { cardDataList } from "../../model/cardData";
import { waveformChart } from "../../../schedule";
import { boardStripLayout, stripChartInput } from "../model/stripInput";
import { INITIAL_STRIP } from "../model/stripState";
import { WaveformStrip } from "./WaveformStrip";

const N = 1500;
const SPEEDS = ["Acceleration", "Static", "Deceleration"] as const;
const LEVELS = ["High", "Medium", "Low"] as const;
const at = <T>(fn: (i: number) => T): T[] => Array.from({ length: N }, (_, i) => fn(i));

function longBoard(tracks: number): Board {
  const per = N / tracks;
  return {
    ...newBoard("Long Road", N, () => "bench-board"),
    slotIds: at(() => -1),
    slotUids: at((i) => `c${i}`),
    titles: at((i) => `Scene ${i + 1}`),
    notes: at((i) => `<p>Paragraph one of scene ${i + 1}.</p>`),
    slotSwt: at((i): SlotSwt => ({ s: SPEEDS[i % 3], w: LEVELS[(i * 7) % 3], t: 1 + (i % 5) })),
    chapterTitles: at((i) => (i % per === 0 ? `Part ${i / per + 1}` : null)),
    storyMarkers: at((i) => i)
      .filter((i) => i % 50 === 0)
      .map((position) => ({ position })),
    slotStacks: at((i) => (i % 40 === 0 ? [-1, -1, -1] : null)),
  };
}

const CHAPTERS = { color: () => "#000", number: () => null };
const none = () => undefined;
const fanned = at((i) => i).filter((i) => i % 40 === 0);

for (const tracks of [1, 10]) {
  const board = longBoard(tracks);
  const cards = cardDataList(board, () => undefined, CHAPTERS);
  const typed = { ...board, notes: board.notes?.map((n, i) => (i === 0 ? `${n}<p>More.</p>` : n)) };

  describe(`the waveform of 1,500 cards in ${tracks === 1 ? "one track" : `${tracks} tracks`}, stacks fanned`, () => {
    bench("laid out and drawn as chart data", () => {
      const layout = boardStripLayout(board, cards, none, fanned, null, null);
      const drawing = waveformChart(stripChartInput(board, layout, INITIAL_STRIP));
      if (drawing.nodes.length === 0) throw new Error("nothing drawn");
    });

    bench("the whole strip rendered to markup", () => {
      renderToString(createElement(WaveformStrip, { board, cards, stackedMeasures: none, fanned, activeTrack: null, undoDepth: 3 }));
    });

    bench("prose handed back: layout and signature, drawing kept", () => {
      const layout = boardStripLayout(typed, cards, none, fanned, null, null);
      JSON.stringify(stripChartInput(typed, layout, INITIAL_STRIP));
    });
  });
}
