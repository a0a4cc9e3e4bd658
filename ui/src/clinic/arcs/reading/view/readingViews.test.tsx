// @vitest-environment jsdom
import { act, type ComponentType } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { arcRows } from "../model";
import { plant, testBoard } from "../model/testBoard";
import { ARC_READING_VIEWS, type ArcReadingProps } from "./readingViews";

const t = testRoot();

// Eight story slots (the sixth holds no card) and two in Orphan Scenes; three arcs:
// a plant paid off at slot 6 with a red note on its step, one still open from
// slot 1, and a dropped one; "Waiting" has both its steps in Orphan Scenes.
const board = testBoard(8, 2, { empty: [5], titles: { 0: "Arrival", 2: "The <b>storm</b>" } });
const fixture = [
  plant("Key", 0, [2], 6, { arcNotes: { c2: { note: "It glints", color: "#dc2626", word: "betrayal" } } }),
  plant("<i>Letter</i>", 1, [3]),
  plant("Oath", 4, [], null, { status: "dropped" }),
];

function propsOf(plants: unknown[], more: Partial<ArcReadingProps> = {}): ArcReadingProps {
  return {
    rows: arcRows({ storyQuestions: [], plantPayoffs: plants, knowledgeItems: [] }, board.ctx),
    columns: board.ctx.columns,
    actMarkers: [4],
    actLabels: [],
    openBeat: vi.fn(),
    ...more,
  };
}

function draw(View: ComponentType<ArcReadingProps>, props: ArcReadingProps) {
  act(() => t.root.render(<View {...props} />));
  return t.host;
}

const texts = (sel: string) => [...t.host.querySelectorAll(sel)].map((e) => e.textContent);
const hoverOver = (el: Element) =>
  act(() => void el.dispatchEvent(new MouseEvent("mouseover", { bubbles: true, clientX: 40, clientY: 40 })));
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const hoverCard = () => t.host.querySelector(".qm-arcr-hover")?.textContent ?? null;

describe("Timeframes", () => {
  it("draws each arc's name as text, its steps as marks and the open ones' red tail", () => {
    draw(ARC_READING_VIEWS.timeframes, propsOf(fixture));
    expect(texts(".qm-arcr-name-text")).toEqual(["Key", "<i>Letter</i>", "Oath"]);
    expect(t.host.querySelector("i")).toBeNull();
    const rows = [...t.host.querySelectorAll(".qm-arcr-row")];
    expect(rows.map((r) => r.querySelectorAll(".qm-arcr-point").length)).toEqual([3, 2, 1]);
    expect(rows.map((r) => r.querySelector(".qm-arcr-open-end") !== null)).toEqual([false, true, true]);
    expect(texts(".qm-arcr-legend > span")).toEqual(["setup", "appearance", "pay-off", "unresolved"]);
  });

  it("shows a step's card on hover and opens its scene on a click", () => {
    const props = propsOf(fixture);
    draw(ARC_READING_VIEWS.timeframes, props);
    const step = t.host.querySelectorAll(".qm-arcr-row")[0].querySelectorAll(".qm-arcr-point")[1];
    hoverOver(step);
    expect(hoverCard()).toBe("Scene 03 · AppearsThe <b>storm</b>KeyIt glintsBetrayal");
    click(step);
    expect(props.openBeat).toHaveBeenCalledWith(2, null);
  });

  it("sits a step without a note at mid-height and one keyed Betrayal at the top", () => {
    draw(ARC_READING_VIEWS.timeframes, propsOf(fixture));
    const marks = [...t.host.querySelectorAll(".qm-arcr-row")[0].querySelectorAll(".qm-arcr-point circle:last-child")];
    expect(marks.map((m) => m.getAttribute("cy"))).toEqual(["38", "8", "38"]);
  });

  it("draws an arc whose steps all wait in the Not placed yet columns, and opens a waiting beat at its own card", () => {
    const props = propsOf([plant("Waiting", 8, [9])]);
    draw(ARC_READING_VIEWS.timeframes, props);
    expect(t.host.querySelector(".qm-arcr-unplaced-head")?.textContent).toBe("Not placed yet");
    expect(texts(".qm-arcr-legend > span")).toContain("not placed yet");
    const first = t.host.querySelector(".qm-arcr-point")!;
    hoverOver(first);
    expect(hoverCard()).toContain("Orphan Scene · not placed yet");
    click(first);
    expect(props.openBeat).toHaveBeenCalledWith(8, null);
  });
});

describe("Heatmap", () => {
  it("lights the scenes each arc touches, in its note's colour where it has one", () => {
    draw(ARC_READING_VIEWS.heatmap, propsOf(fixture));
    const rows = [...t.host.querySelectorAll(".qm-arcr-heat-row")];
    expect(rows.map((r) => [...r.querySelectorAll(".qm-arcr-heat-on")].map((e) => e.getAttribute("data-col")))).toEqual([
      ["0", "2", "6"],
      ["1", "3"],
      ["4"],
    ]);
    expect(rows[0].querySelector('[data-col="2"]')?.getAttribute("fill")).toBe("#dc2626");
    expect(rows[0].querySelector('[data-col="0"]')?.classList.contains("qm-arcr-heat-active")).toBe(true);
    expect(texts(".qm-arcr-legend > span")).toEqual(["Stop", "Limbo", "Caution", "Go", "Mind", "Cold", "Love", " active, no colour set"]);
    expect(t.host.querySelector(".qm-arcr-hint")?.textContent).toBe("Choose a beat's Beat Key on its note card in the Matrix view.");
  });

  it("shows the square's card on hover and opens its scene on a click", () => {
    const props = propsOf(fixture);
    draw(ARC_READING_VIEWS.heatmap, props);
    const square = t.host.querySelectorAll(".qm-arcr-heat-row")[1].querySelector('[data-col="3"]')!;
    hoverOver(square);
    expect(hoverCard()).toBe("Scene 04 · AppearsUntitled scene<i>Letter</i>No note on this beat yet");
    click(square);
    expect(props.openBeat).toHaveBeenCalledWith(3, null);
  });

  it("finds a note kept under a place of the board, or under a card no arc steps on, when told where the cards are", () => {
    const notes = { [`pos:${board.ctx.boardId}:4`]: { note: "By the well", color: "#22c55e" }, c7: { note: "Later", color: "#3b82f6" } };
    const lit = (more: Partial<ArcReadingProps>) => {
      draw(ARC_READING_VIEWS.heatmap, propsOf([plant("Key", 0, [2], 6, { arcNotes: notes })], more));
      return [...t.host.querySelectorAll(".qm-arcr-heat-row")[0].querySelectorAll("[fill]")]
        .filter((e) => e.getAttribute("data-col") !== null && e.getAttribute("fill")?.startsWith("#"))
        .map((e) => [e.getAttribute("data-col"), e.getAttribute("fill")]);
    };
    expect(lit({})).not.toContainEqual(["4", "#22c55e"]);
    expect(lit({ notePlaces: { boardId: board.ctx.boardId, uidPlaces: board.ctx.uidPlaces } })).toEqual(
      expect.arrayContaining([
        ["4", "#22c55e"],
        ["7", "#3b82f6"],
      ]),
    );
  });

  it("lights a scene where the arc keeps a note but has no step, and opens it from the keyboard", () => {
    const props = propsOf([plant("Key", 0, [2], 6, { arcNotes: { "7": { note: "An echo of the key", color: "#3b82f6" } } })]);
    draw(ARC_READING_VIEWS.heatmap, props);
    const square = t.host.querySelector('.qm-arcr-heat-row [data-col="7"]')!;
    expect(square.getAttribute("fill")).toBe("#3b82f6");
    act(() => (square as SVGElement).focus());
    expect(hoverCard()).toBe("Scene 08Untitled sceneKeyAn echo of the key#3b82f6");
    act(() => void square.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    expect(props.openBeat).toHaveBeenCalledWith(7, null);
  });
});

describe("Debt", () => {
  it("reads the open loops, the owed threads and opens a thread's start scene", () => {
    const props = propsOf(fixture);
    draw(ARC_READING_VIEWS.debt, props);
    expect(texts(".qm-arcr-tile-value")).toEqual(["2", "3", "1"]);
    expect(texts(".qm-arcr-panel-note")).toEqual(["taller = more unresolved", "2 unresolved"]);
    expect(texts(".qm-arcr-owed li")).toEqual(["<i>Letter</i>Object · set scene 02unpaid", "OathObject · set scene 05dropped"]);
    click(t.host.querySelectorAll(".qm-arcr-owed button")[1]);
    expect(props.openBeat).toHaveBeenCalledWith(4, null);
  });

  it("shows a column's open loops on hover and opens it on a click", () => {
    const props = propsOf(fixture);
    draw(ARC_READING_VIEWS.debt, props);
    const col = t.host.querySelector('.qm-arcr-chart-col[data-col="0"]')!;
    hoverOver(col);
    expect(hoverCard()).toBe("Scene 01Arrival1 open loop");
    click(t.host.querySelector('.qm-arcr-chart-col[data-col="7"]')!);
    expect(props.openBeat).toHaveBeenCalledWith(7, null);
  });

  it("says so when every thread pays off", () => {
    draw(ARC_READING_VIEWS.debt, propsOf([plant("Key", 0, [2], 6)]));
    expect(t.host.querySelector(".qm-arcr-owed")).toBeNull();
    expect(texts(".qm-arcr-quiet")).toEqual(["Every thread pays off. No dangling promises."]);
    expect(texts(".qm-arcr-tile-sub")[0]).toBe("everything resolves");
  });
});

describe("Load", () => {
  it("passes over the empty slot and opens the scene a bar stands for", () => {
    const props = propsOf(fixture);
    draw(ARC_READING_VIEWS.load, props);
    const cols = [...t.host.querySelectorAll(".qm-arcr-chart-col")];
    expect(cols).toHaveLength(7);
    hoverOver(cols[5]);
    // The sixth bar is slot 6 (slot 5 holds no card), where the key pays off.
    expect(hoverCard()).toBe("Scene 07Untitled scene3 live · 1 pay-off");
    click(cols[5]);
    expect(props.openBeat).toHaveBeenCalledWith(6, null);
    expect(texts(".qm-arcr-tile-label")).toEqual(["Busiest scene", "Pay-offs in the final act", "Thinnest stretch"]);
    expect(texts(".qm-arcr-notes li")[0]).toBe("Busiest at scene 05. 3 threads are live at once.");
  });

  it("warns of a finale pile-up at six pay-offs in the last act, not at five", () => {
    const ends = (k: number) => Array.from({ length: k }, (_, i) => plant(`p${i}`, 0, [], 7));
    draw(ARC_READING_VIEWS.load, propsOf(ends(5)));
    expect(texts(".qm-arcr-tile-sub")[1]).toBe("a lot to land at once");
    expect(texts(".qm-arcr-notes strong")).not.toContain("Finale pile-up.");
    draw(ARC_READING_VIEWS.load, propsOf(ends(6)));
    expect(texts(".qm-arcr-notes strong")).toContain("Finale pile-up.");
    expect(t.host.querySelectorAll(".qm-arcr-tile-amber")).toHaveLength(1);
  });
});
