// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { ChaptersPane } from "./ChaptersPane";
import { PlannerController } from "../controller/PlannerController";
import { createMemorySession } from "../controller/memorySession";
import { idMaker, testBoard, type SlotRow } from "./testBoards";
import { testRoot } from "../../kit/testing/testRoot";

const t = testRoot();

const ROWS: SlotRow[] = [
  { track: "Part One", card: "Arrival", chapter: "The Pass" },
  { card: "Storm", chapter: "The Pass" },
  { card: "Camp", chapter: "Night" },
  { card: "Loose end" },
  { card: null },
];

function mount(rows: SlotRow[] = ROWS) {
  const session = createMemorySession({ boards: [testBoard(rows, { chapterOrder: ["The Pass", "Night"] })] });
  const pushUndo = vi.fn();
  const controller = new PlannerController({ session, pushUndo, newId: idMaker("n") });
  const openBeatWriter = vi.fn();
  const draw = () =>
    act(() =>
      t.root.render(<ChaptersPane controller={controller} board={controller.board()!} session={session} openBeatWriter={openBeatWriter} />),
    );
  session.subscribe(draw);
  draw();
  return { controller, pushUndo, openBeatWriter, board: () => controller.board()! };
}

// jsdom has no DataTransfer; the view only sets its text and effect.
function dragEvent(type: string, clientX = 0): Event {
  const e = new Event(type, { bubbles: true, cancelable: true }) as Event & { dataTransfer: unknown; clientX: number };
  Object.defineProperty(e, "dataTransfer", { value: { setData() {}, effectAllowed: "" } });
  Object.defineProperty(e, "clientX", { value: clientX });
  return e;
}

function drag(from: Element, to: Element) {
  act(() => {
    from.dispatchEvent(dragEvent("dragstart"));
  });
  act(() => {
    to.dispatchEvent(dragEvent("dragover"));
    to.dispatchEvent(dragEvent("drop"));
  });
}

const chapterNamesShown = () => [...t.host.querySelectorAll(".qm-chapter-name")].map((n) => n.textContent);
const blockOf = (name: string) =>
  [...t.host.querySelectorAll(".qm-chapter")].find((b) => b.querySelector(".qm-chapter-name")?.textContent === name)!;

describe("the Chapters view on the page", () => {
  it("shows each chapter with its scenes, and the scenes no chapter holds in the pool", () => {
    mount();
    expect(chapterNamesShown()).toEqual(["The Pass", "Night"]);
    expect(blockOf("The Pass").querySelector(".qm-chapter-count")?.textContent).toBe("×2 scenes");
    expect(blockOf("Night").querySelector(".qm-chapter-count")?.textContent).toBe("×1 scene");
    expect(blockOf("The Pass").querySelector(".qm-chapter-scene-title")?.textContent).toBe("Arrival");
    expect(t.host.querySelector(".qm-pool-count")?.textContent).toBe("1 unassigned");
    expect((t.host.querySelector(".qm-pool-title-field") as HTMLInputElement).value).toBe("Loose end");
  });

  it("a pool scene dropped on a chapter joins it after its last scene, as one undo step", () => {
    const { pushUndo, board } = mount();
    drag(t.host.querySelector(".qm-pool-card")!, blockOf("The Pass"));
    expect(pushUndo).toHaveBeenCalledTimes(1);
    const b = board();
    expect(b.titles?.slice(0, 4)).toEqual(["Arrival", "Storm", "Loose end", "Camp"]);
    expect(b.slotChapterTags?.slice(0, 4)).toEqual(["The Pass", "The Pass", "The Pass", "Night"]);
    expect(t.host.querySelector(".qm-pool-count")?.textContent).toBe("0 unassigned");
  });

  it.each<[string, number, string[]]>([
    ["the left part of a block puts the chapter before it", 0, ["Night", "The Pass"]],
    ["the right part of a block puts it after", 0.8, ["The Pass", "Night"]],
  ])("a chapter header dropped on another: %s", (_name, share, order) => {
    const { board } = mount();
    const target = blockOf("The Pass");
    target.getBoundingClientRect = () => ({ left: 0, width: 200, top: 0, height: 100, right: 200, bottom: 100, x: 0, y: 0, toJSON() {} });
    act(() => {
      blockOf("Night").querySelector(".qm-chapter-head")!.dispatchEvent(dragEvent("dragstart"));
    });
    act(() => {
      target.dispatchEvent(dragEvent("dragover", share * 200));
      target.dispatchEvent(dragEvent("drop", share * 200));
    });
    expect(board().chapterOrder).toEqual(order);
  });

  it("removing a primary from Chapters clears its chapter tag as one undo step", () => {
    const { board, pushUndo, openBeatWriter } = mount();
    const night = blockOf("Night");
    // A single-scene chapter is drawn collapsed; its card opens in the editor.
    expect(night.querySelector(".qm-chapter-scene.is-collapsed")).not.toBeNull();
    act(() => {
      (night.querySelector(".qm-chapter-scene") as HTMLElement).dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));
    });
    expect(openBeatWriter).toHaveBeenCalledWith(2, -1);
    act(() => {
      [...blockOf("The Pass").querySelectorAll("button")].find((b) => b.textContent === "Expand")!.click();
    });
    act(() => {
      [...blockOf("The Pass").querySelectorAll("button")].filter((b) => b.textContent?.includes("Remove from Chapters"))[1].click();
    });
    expect(board().slotChapterTags?.[1] ?? null).toBeNull();
    expect(pushUndo).toHaveBeenCalledTimes(1);
    expect(chapterNamesShown()).toEqual(["The Pass", "Night"]);
  });
});
