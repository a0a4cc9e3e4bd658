// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newBoard, type Board } from "../../model/board";
import { cardDataList, type CardData } from "../../model/cardData";
import type { SlotSwt } from "../../model/board";
import { WaveformStrip, type WaveformStripProps } from "./WaveformStrip";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;

beforeEach(() => {
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
});

afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const CHAPTERS = { color: () => "#000", number: () => null };

function boardOf(swt: (SlotSwt | null)[], extra: Partial<Board> = {}): Board {
  const b = newBoard("B", swt.length, () => "b1");
  return { ...b, slotIds: swt.map((s) => (s ? -1 : null)), slotSwt: swt, ...extra };
}

function cardsOf(board: Board): CardData[] {
  return cardDataList(board, () => undefined, CHAPTERS);
}

function draw(board: Board, props: Partial<WaveformStripProps> = {}) {
  act(() =>
    root.render(
      <WaveformStrip
        board={board}
        cards={cardsOf(board)}
        stackedMeasures={() => undefined}
        fanned={[]}
        activeTrack={null}
        undoDepth={0}
        {...props}
      />,
    ),
  );
}

const svg = () => host.querySelector("svg.qm-wave-svg")!;
const button = (text: string) => [...host.querySelectorAll("button")].find((b) => b.textContent?.includes(text));

describe("WaveformStrip", () => {
  const swt: (SlotSwt | null)[] = [{ s: "Acceleration", w: "High", t: 5 }, { s: "Static", w: "Low", t: 2 }, null, { s: "Deceleration" }];

  it("draws the board's curves with the pace counts and the undo hint", () => {
    draw(boardOf(swt), { undoDepth: 2 });
    expect(svg().getAttribute("width")).toBe("800");
    expect(svg().querySelectorAll('path[data-series="S"]')).toHaveLength(1);
    const texts = (sel: string) => [...host.querySelectorAll(sel)].map((e) => e.textContent);
    expect(texts(".qm-wave-count")).toEqual(["▲ 1", "– 1", "▼ 1"]);
    expect(texts(".qm-wave-scenes")).toEqual(["3 scenes"]);
    expect(texts(".qm-wave-undo")).toEqual(["⌘Z to undo (2)"]);
  });

  it("is not drawn again when an edit leaves the plotted values alone", () => {
    const board = boardOf(swt);
    draw(board);
    expect(svg().getAttribute("data-draws")).toBe("1");
    draw({ ...board, notes: ["<p>New prose</p>", null, null, null], titles: ["Renamed", null, null, null] });
    expect(svg().getAttribute("data-draws")).toBe("1");
    draw({ ...board, slotSwt: [{ s: "Deceleration" }, ...swt.slice(1)] });
    expect(svg().getAttribute("data-draws")).toBe("2");
  });

  it("hides a line from its toggle and swaps to the heatmap", () => {
    draw(boardOf(swt));
    act(() => button("S · Speed")!.click());
    expect(svg().querySelectorAll('path[data-series="S"]')).toHaveLength(0);
    act(() => button("H · Heatmap")!.click());
    expect(svg().getAttribute("aria-label")).toBe("Heatmap of Speed, Demand and Tension");
    expect([...host.querySelectorAll("path[data-cells]")].reduce((n, p) => n + Number(p.getAttribute("data-count")), 0)).toBe(12);
  });

  it("steps through the titled tracks and shows the focused one's title", () => {
    const board = boardOf([...swt, { s: "Static" }, { s: "Static" }], { chapterTitles: ["Harbour", null, null, "Hills", null, null] });
    draw(board);
    expect(host.querySelector(".qm-wave-track-title")?.textContent).toBe("All Tracks");
    expect(host.querySelector(".qm-wave-scenes")?.textContent).toBe("5 scenes");
    act(() => host.querySelector<HTMLButtonElement>('[aria-label="Next track"]')!.click());
    act(() => host.querySelector<HTMLButtonElement>('[aria-label="Next track"]')!.click());
    expect(host.querySelector(".qm-wave-track-title")?.textContent).toBe("Hills");
    expect(host.querySelector(".qm-wave-scenes")?.textContent).toBe("3 scenes");
    expect(svg().getAttribute("width")).toBe("600");
  });

  it.each([
    { name: "a Non-Fiction board has no Dialogue button", style: "plain", dialogue: false },
    { name: "a Novel board with dialogue cells has one", style: "book", dialogue: true },
  ])("$name", ({ style, dialogue }) => {
    draw(boardOf(swt, { writingStyle: style as Board["writingStyle"] }), { extras: { dialogue: [null, null, null, null] } });
    expect(button("Dialogue") !== undefined).toBe(dialogue);
  });

  it("offers Connections from the matrix and draws the chips of the scenes where they are in play, turning Dialogue off", () => {
    const board = boardOf(swt, { sceneChars: [["Ada", "Bo"], ["Ada"], null, ["Bo", "Ada"]] });
    const characterLinks = {
      cmmState: { links: [{ linkType: "clash", name: "Old debt", entries: [{ char: "Ada" }, { char: "Bo" }] }] },
      profiles: {},
    };
    draw(board, { characterLinks, extras: { dialogue: [null, null, null, null] } });
    act(() => button("Dialogue")!.click());
    expect(svg().querySelectorAll("[data-bubble]")).toHaveLength(3);
    act(() => button("Connections")!.click());
    expect([...svg().querySelectorAll("[data-connections]")].map((g) => g.getAttribute("data-connections"))).toEqual(["0", "3"]);
    expect(svg().querySelectorAll("[data-bubble]")).toHaveLength(0);
    expect(button("Dialogue")!.getAttribute("aria-pressed")).toBe("false");
  });

  it("offers no buttons for inputs nobody supplies", () => {
    draw(boardOf(swt));
    for (const label of ["Dialogue", "Connections", "Measured", "Sight", "All"]) expect(button(label)).toBeUndefined();
  });

  it("tells the page what it shows, and draws the measured steps in Measured mode", () => {
    const board = boardOf(swt, { writingStyle: "book", slotUids: ["u0", "u1", null, "u3"] });
    const onWants = vi.fn();
    const extras = { measured: { u0: { speed: 1 as const, demand: 3 as const }, u1: { speed: 3 as const, demand: null } }, dialogue: [] };
    draw(board, { extras, onWants });
    expect(onWants).toHaveBeenLastCalledWith({ measured: false, dialogue: false });
    expect(svg().querySelector('[data-measured="S"]')).toBeNull();

    act(() => button("Measured")!.click());
    expect(onWants).toHaveBeenLastCalledWith({ measured: true, dialogue: false });
    expect(svg().querySelector('[data-measured="S"]')).not.toBeNull();
    // Demand was measured on one card only: dots, no line.
    expect(svg().querySelector('[data-measured="W"]')).toBeNull();
    expect(svg().querySelector('[data-dots="W-measured"]')).not.toBeNull();

    act(() => button("Dialogue")!.click());
    expect(onWants).toHaveBeenLastCalledWith({ measured: true, dialogue: true });
    act(() => button("Heatmap")!.click());
    expect(onWants).toHaveBeenLastCalledWith({ measured: false, dialogue: false });
    act(() => root.render(<></>));
    expect(onWants).toHaveBeenLastCalledWith({ measured: false, dialogue: false });
  });
});
