// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: true }));

import { testRoot } from "../../../kit/testing/testRoot";
import { PlannerController, createMemorySession } from "../../controller";
import { board } from "../../chapters/model/testBoard";
import { ARC_BAND_KEY, applyArcBandEdit, arcBandSwitch } from "..";
import { ArcBand } from "./ArcBand";
import { useArcBandMenu } from "./useArcBandMenu";

const t = testRoot(() => localStorage.clear());

afterEach(() => arcBandSwitch().set(true));

function mount(extra = { structureMarkers: [4], structureLabels: ["Setup", ""] }) {
  // Eight slots, the last one empty.
  const session = createMemorySession({ boards: [board(["a", "b", "c", "d", "e", "f", "g", null], extra)] });
  const pushUndo = vi.fn();
  const controller = new PlannerController({ session, pushUndo });
  const chapters = [{ name: "One", color: "#a33", primaries: [0, 1], sequence: [{ slot: 0 }, { slot: 1 }] }];
  const render = () =>
    t.root.render(<ArcBand board={controller.board()!} chapters={chapters} onEdit={(edit) => applyArcBandEdit(controller, edit)} />);
  act(render);
  session.subscribe(() => act(render));
  return { controller, pushUndo };
}

const q = <T extends HTMLElement = HTMLElement>(css: string) => t.host.querySelector<T>(css);
const labels = () => [...t.host.querySelectorAll<HTMLInputElement>(".qm-arc-band-label")];
const type = (el: HTMLInputElement, value: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
const key = (el: HTMLElement, k: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));

describe("the chapter arc band", () => {
  it("shows each stage by name, an unnamed one by its number, and the chapter over its first card", () => {
    mount();
    expect(labels().map((l) => [l.value, l.placeholder])).toEqual([
      ["Setup", "Setup"],
      ["", "Stage 2"],
    ]);
    expect(q(".qm-arc-band-number")?.textContent).toBe("1");
    expect(t.host.querySelectorAll(".qm-arc-band-tick")).toHaveLength(2);
    expect(q(".qm-arc-band-remove")?.title).toBe("Remove this node. The cards stay; only the line and its name go.");
  });

  it("a single stage asks for arc nodes", () => {
    mount({ structureMarkers: [], structureLabels: [] });
    expect(labels().map((l) => l.placeholder)).toEqual(["Add story structure arc nodes"]);
  });

  it("Enter keeps a new name as one undo step; Escape puts the old one back and changes nothing", () => {
    const { controller, pushUndo } = mount();
    const [first, second] = labels();
    act(() => second.focus());
    expect(second.placeholder).toBe("Name this stage");
    type(second, "Midpoint");
    key(second, "Enter");
    expect(controller.board()!.structureLabels).toEqual(["Setup", "Midpoint"]);
    act(() => first.focus());
    type(first, "Something else");
    key(first, "Escape");
    expect(first.value).toBe("Setup");
    expect(controller.board()!.structureLabels).toEqual(["Setup", "Midpoint"]);
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });

  it("offers + at a free boundary near the pointer; the new stage opens for its name", () => {
    const { controller, pushUndo } = mount();
    const band = q(".qm-arc-band")!;
    // A boundary every 100 px.
    const width = controller.board()!.slotIds.length * 100;
    band.getBoundingClientRect = () => ({ left: 0, top: 0, width, height: 60, right: width, bottom: 60, x: 0, y: 0, toJSON: () => ({}) });
    const move = (x: number) => act(() => void band.dispatchEvent(new MouseEvent("pointermove", { clientX: x, bubbles: true })));
    move(410);
    expect(q(".qm-arc-band-add")).toBeNull();
    move(630);
    const add = q(".qm-arc-band-add")!;
    expect([add.title, add.dataset.slot]).toEqual(["Add a stage node here", "6"]);
    act(() => add.click());
    expect(controller.board()!.structureMarkers).toEqual([4, 6]);
    expect(controller.board()!.structureLabels).toEqual(["Setup", "New Stage", "New Stage"]);
    expect(pushUndo).toHaveBeenCalledTimes(1);
    const opened = labels()[2];
    expect(document.activeElement).toBe(opened);
    // Its whole name is selected, so typing replaces it.
    expect([opened.value, opened.selectionStart, opened.selectionEnd]).toEqual(["New Stage", 0, 9]);
  });

  it("− takes the node and the name of the stage after it away", () => {
    const { controller } = mount({ structureMarkers: [2, 5], structureLabels: ["Setup", "Middle", "End"] });
    act(() => t.host.querySelectorAll<HTMLButtonElement>(".qm-arc-band-remove")[0].click());
    expect([controller.board()!.structureMarkers, controller.board()!.structureLabels]).toEqual([[5], ["Setup", "End"]]);
  });
});

describe("the arc band switch on the page", () => {
  function Page({ send }: { send: (c: unknown) => Promise<void> }) {
    useArcBandMenu(arcBandSwitch(), send);
    return null;
  }

  it("hides the band, stores the choice and keeps the menu's check mark in step from the start", () => {
    const send = vi.fn(() => Promise.resolve());
    mount();
    act(() => t.root.render(<Page send={send} />));
    expect(send).toHaveBeenLastCalledWith({ cmd: "set_chapter_view_menu", args: { arcBand: true } });
    act(() => arcBandSwitch().toggle());
    expect(send).toHaveBeenLastCalledWith({ cmd: "set_chapter_view_menu", args: { arcBand: false } });
    expect(send).toHaveBeenCalledTimes(2);
    expect(localStorage.getItem(ARC_BAND_KEY)).toBe("0");
  });

  it("draws nothing while the switch is off", () => {
    arcBandSwitch().set(false);
    mount();
    expect(q(".qm-arc-band")).toBeNull();
  });
});
