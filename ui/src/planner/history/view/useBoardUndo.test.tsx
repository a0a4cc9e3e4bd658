// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { UndoOwnerRegistry } from "../model/undoOwners";
import type { UndoPageState } from "../model/undoSnapshot";
import { useBoardUndo, type BoardUndo, type BoardUndoOptions } from "./useBoardUndo";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function state(title: string): UndoPageState {
  return {
    board: { id: "b", name: "B", slotIds: [-1], slotUids: ["a"], titles: [title] },
    stickyNotes: [],
    arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] },
    collapsedChapters: [],
    chapterActMap: {},
    templateStartSlot: null,
  };
}

let root: Root;
let host: HTMLDivElement;
let undo: BoardUndo;
let now = 0;
let current = state("one");
const applied: string[] = [];

function Probe(props: Omit<BoardUndoOptions, "getState" | "applyState" | "now">) {
  undo = useBoardUndo({
    ...props,
    now: () => now,
    getState: () => current,
    applyState: (s) => {
      current = s;
      applied.push(String(s.board.titles?.[0]));
    },
  });
  return null;
}

beforeEach(() => {
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  now = 0;
  current = state("one");
  applied.length = 0;
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const press = (target: EventTarget = window) =>
  act(() => void target.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true, bubbles: true, cancelable: true })));
const menu = () => act(() => void window.dispatchEvent(new CustomEvent("host-edit-undo")));

describe("useBoardUndo", () => {
  it("one ⌘Z that brings a key press and the menu's event undoes once", () => {
    act(() => root.render(<Probe loadProject={vi.fn()} markUnsaved={vi.fn()} />));
    act(() => undo.push());
    current = state("two");
    act(() => undo.push());
    current = state("three");
    press();
    now = 120;
    menu();
    expect(applied).toEqual(["two"]);
    now = 600;
    menu();
    expect(applied).toEqual(["two", "one"]);
  });

  it("⌘Z in a text field leaves the board's stack alone", () => {
    act(() => root.render(<Probe loadProject={vi.fn()} markUnsaved={vi.fn()} />));
    act(() => undo.push());
    const field = document.createElement("textarea");
    document.body.appendChild(field);
    press(field);
    field.remove();
    expect(applied).toEqual([]);
    expect(undo.depth).toBe(1);
  });

  it("undoing Clear All opens the whole project again and marks it unsaved", () => {
    const loadProject = vi.fn();
    const markUnsaved = vi.fn();
    act(() => root.render(<Probe loadProject={loadProject} markUnsaved={markUnsaved} />));
    act(() => undo.pushWithProject('{"version":2}'));
    now = 42;
    act(() => void undo.undo());
    expect(loadProject).toHaveBeenCalledWith('{"version":2}');
    expect(markUnsaved).toHaveBeenCalledWith(42);
    expect(applied).toEqual([]);
  });

  it("undoing back to a mark undoes every step taken since", () => {
    act(() => root.render(<Probe loadProject={vi.fn()} markUnsaved={vi.fn()} />));
    act(() => undo.push());
    const mark = undo.mark();
    current = state("two");
    act(() => undo.push());
    current = state("three");
    act(() => undo.push());
    current = state("four");
    act(() => undo.undoSince(mark));
    expect(applied).toEqual(["three", "two"]);
    expect(undo.depth).toBe(1);
  });

  it("each step brings back every owner's state with the page's; Clear All leaves them to the project it opens", () => {
    const owners = new UndoOwnerRegistry();
    let zones = "dawn";
    owners.register({ id: "zones", snapshot: () => zones, restore: (z: string) => (zones = z) });
    act(() => root.render(<Probe loadProject={vi.fn()} markUnsaved={vi.fn()} owners={owners} />));
    act(() => undo.push());
    zones = "noon";
    current = state("two");
    act(() => undo.push());
    zones = "dusk";
    act(() => undo.pushWithProject('{"version":2}'));
    act(() => void undo.undo());
    expect([applied, zones]).toEqual([[], "dusk"]);
    act(() => void undo.undo());
    expect([applied, zones]).toEqual([["two"], "noon"]);
    act(() => void undo.undo());
    expect([applied, zones]).toEqual([["two", "one"], "dawn"]);
  });
});
