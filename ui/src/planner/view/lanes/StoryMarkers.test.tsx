// @vitest-environment jsdom
import { act } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import type { Board, StoryMarker } from "../../model/board";
import { PlannerPage } from "../../../shell/planner/PlannerPage";
import { createMemorySession } from "../../controller/memorySession";
import { layout, testBoard, type SlotRow } from "../testBoards";
import { testRoot } from "../../../kit/testing/testRoot";
import { LAST_MARKER_COLOR_KEY, LAST_MARKER_STYLE_KEY } from "../../dnd";

const t = testRoot();
beforeEach(() => localStorage.clear());

function fire(el: Element | null, type: string, init: EventInit & { clientX?: number; clientY?: number } = {}) {
  if (!el) throw new Error(`nothing to fire ${type} on`);
  act(() => {
    el.dispatchEvent(
      type === "contextmenu"
        ? new MouseEvent(type, { bubbles: true, cancelable: true, ...init })
        : new Event(type, { bubbles: true, cancelable: true, ...init }),
    );
  });
}

function mount(rows: SlotRow[], markers: StoryMarker[] = []) {
  const session = createMemorySession({ boards: [testBoard(rows, { storyMarkers: markers })] });
  const pushUndo = vi.fn();
  act(() => t.root.render(<PlannerPage session={session} pushUndo={pushUndo} />));
  return { session, pushUndo, board: (): Board => session.getState().boards[0] };
}

const chip = (id: string) => t.host.querySelector(`[data-marker-id="${id}"]`);
const input = () => t.host.querySelector(".qm-story-marker-input") as HTMLInputElement | null;
/** The marker ids and slot labels of each lane's row, in drawing order. */
function rowOrder(): string[][] {
  return [...t.host.querySelectorAll(".qm-lane:not(.qm-lane-orphan) .qm-lane-row")].map((row) =>
    [...row.querySelectorAll("[data-marker-id], [data-drop-slot]")].map(
      (el) => (el as HTMLElement).dataset.markerId ?? `s${(el as HTMLElement).dataset.dropSlot}`,
    ),
  );
}

function type(el: HTMLInputElement, text: string, key: string) {
  act(() => {
    const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")?.set;
    set?.call(el, text);
    el.dispatchEvent(new Event("input", { bubbles: true }));
    el.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  });
}

/** The drop strips open a moment after a marker drag starts. */
const stripsOpen = () => act(() => new Promise<void>((r) => setTimeout(r, 120)));

const TWO_TRACKS: SlotRow[] = [{ track: "One", card: "A" }, { card: "B" }, { card: null }, { track: "Two", card: "C" }, { card: null }];

describe("story markers in the lanes", () => {
  it("draws each marker before its slot, and those past the last slot after the last lane's last card only", () => {
    mount(TWO_TRACKS, [
      { id: "m1", label: "Day 1", position: 1, color: "#1d3866" },
      { id: "m2", label: "", position: 3, color: "#ffcc55" },
      { id: "m3", label: "The end", position: 5, color: "#266210" },
    ]);
    expect(rowOrder()).toEqual([
      ["s0", "m1", "s1", "s2"],
      ["m2", "s3", "s4", "m3"],
    ]);
    expect(chip("m2")?.textContent).toContain("·");
    // A solid marker is painted in its colour with ink chosen for it.
    expect((chip("m2") as HTMLElement).style.color).toBe("rgb(29, 29, 29)");
    expect((chip("m1") as HTMLElement).style.color).toBe("rgb(255, 255, 255)");
  });

  it.each(["Enter", "Escape"])("a double-click edits the label in place and %s ends it, as one undo step", (key) => {
    const { board, pushUndo } = mount(TWO_TRACKS, [{ id: "m1", label: "Day 1", position: 1 }]);
    fire(chip("m1"), "dblclick");
    expect(input()?.value).toBe("Day 1");
    type(input() as HTMLInputElement, "Day 2", key);
    expect(input()).toBeNull();
    expect(board().storyMarkers).toEqual([{ id: "m1", label: "Day 2", position: 1 }]);
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });

  it("an unchanged label takes no undo step", () => {
    const { pushUndo } = mount(TWO_TRACKS, [{ id: "m1", label: "Day 1", position: 1 }]);
    fire(chip("m1"), "dblclick");
    type(input() as HTMLInputElement, "Day 1", "Enter");
    expect(pushUndo).not.toHaveBeenCalled();
  });

  it("the hover button removes the marker after an undo snapshot", () => {
    const { board, pushUndo } = mount(TWO_TRACKS, [
      { id: "m1", position: 1 },
      { id: "m2", position: 2 },
    ]);
    act(() => (chip("m1")?.querySelector('[aria-label="Remove marker"]') as HTMLButtonElement).click());
    expect(board().storyMarkers).toEqual([{ id: "m2", position: 2 }]);
    expect(pushUndo).toHaveBeenCalledTimes(1);
  });

  it("offers drop strips only while a marker is dragged, and a drop on one moves the marker there", async () => {
    const { board, pushUndo } = mount(TWO_TRACKS, [{ id: "m1", label: "Day 1", position: 1, stackPos: 0 }]);
    expect(t.host.querySelectorAll("[data-marker-strip]").length).toBe(0);
    fire(chip("m1"), "dragstart");
    expect(t.host.querySelectorAll("[data-marker-strip]").length).toBe(0);
    await stripsOpen();
    // One before every slot and one after each lane's last slot.
    expect(
      [...t.host.querySelectorAll(".qm-lane:not(.qm-lane-orphan) [data-marker-strip]")].map((s) =>
        Number((s as HTMLElement).dataset.markerStrip),
      ),
    ).toEqual([0, 1, 2, 3, 3, 4, 5]);
    const strip = () => t.host.querySelector('[data-marker-strip="4"]');
    fire(strip(), "dragenter");
    fire(strip(), "dragover");
    expect(strip()?.classList.contains("is-over")).toBe(true);
    fire(strip(), "drop");
    fire(chip("m1"), "dragend");
    expect(board().storyMarkers).toEqual([{ id: "m1", label: "Day 1", position: 4 }]);
    expect(pushUndo).toHaveBeenCalledTimes(1);
    expect(t.host.querySelectorAll("[data-marker-strip]").length).toBe(0);
  });

  it("a right click opens the style popover: a style and a colour restyle the marker and become those of new markers", () => {
    const { board, pushUndo } = mount(TWO_TRACKS, [{ id: "m1", label: "Day 1", position: 1, color: "#1d3866", style: "solid" }]);
    fire(chip("m1"), "contextmenu", { clientX: 40, clientY: 50 });
    const popover = () => document.querySelector(".qm-marker-popover");
    act(() => (popover()?.querySelector('[title="A pale strip with a coloured bar"]') as HTMLButtonElement).click());
    expect(board().storyMarkers?.[0]).toMatchObject({ style: "faint", color: "#1d3866" });
    expect(localStorage.getItem(LAST_MARKER_STYLE_KEY)).toBe("faint");
    expect(popover()).not.toBeNull();
    act(() => (popover()?.querySelector('[title="#266210"]') as HTMLButtonElement).click());
    expect(board().storyMarkers?.[0]).toMatchObject({ style: "faint", color: "#266210" });
    expect(localStorage.getItem(LAST_MARKER_COLOR_KEY)).toBe("#266210");
    expect(popover()).toBeNull();
    expect(pushUndo).toHaveBeenCalledTimes(2);
  });
});

describe("the starter bar", () => {
  const openBar = () => act(() => (t.host.querySelector(".qm-tb-starter") as HTMLButtonElement).click());
  const button = (label: string) =>
    [...t.host.querySelectorAll(".qm-starter button")].find((b) => b.textContent === label) as HTMLButtonElement;

  it("shows only while toggled on", () => {
    mount(TWO_TRACKS);
    expect(t.host.querySelector(".qm-starter")).toBeNull();
    openBar();
    expect(t.host.querySelector(".qm-starter")).not.toBeNull();
    openBar();
    expect(t.host.querySelector(".qm-starter")).toBeNull();
  });

  it("Favourites opens the Card Dock on its favourites", () => {
    mount(TWO_TRACKS);
    openBar();
    expect(t.host.querySelector(".qm-dock-pinned")).toBeNull();
    act(() => button("Favourites").click());
    expect(t.host.querySelector(".qm-dock-pinned")).not.toBeNull();
    const chosen = t.host.querySelector('.qm-dock-tabs [aria-selected="true"]');
    expect(chosen?.textContent).toMatch(/^Favourites · /);
  });

  it.each([
    { label: "Psychology", route: "/sea/surface" },
    { label: "Techniques", route: "/quillmere/development" },
  ])("$label goes to $route, asking for its greeting", ({ label, route }) => {
    const at = window.location.pathname;
    try {
      mount(TWO_TRACKS);
      openBar();
      expect(button(label).disabled).toBe(false);
      act(() => button(label).click());
      expect(window.location.pathname).toBe(route);
      expect(sessionStorage.getItem("dazed-play-wave")).toBe("1");
    } finally {
      window.history.replaceState(null, "", at);
      sessionStorage.clear();
    }
  });

  it("Marker adds a marker after the last slot in the last look chosen, open for typing its label", () => {
    localStorage.setItem(LAST_MARKER_COLOR_KEY, "#872341");
    localStorage.setItem(LAST_MARKER_STYLE_KEY, "faint");
    const { board, pushUndo } = mount(TWO_TRACKS);
    openBar();
    act(() => button("Marker").click());
    const [m] = board().storyMarkers ?? [];
    expect(m).toMatchObject({ label: "Day 1", position: 5, color: "#872341", style: "faint" });
    expect(String(m.id)).toMatch(/^m-\d+-[0-9a-z]+$/);
    expect(rowOrder()[1].at(-1)).toBe(m.id);
    expect(input()?.value).toBe("Day 1");
    expect(document.activeElement).toBe(input());
    type(input() as HTMLInputElement, "Day 4", "Enter");
    expect(board().storyMarkers?.[0]).toMatchObject({ label: "Day 4" });
    expect(pushUndo).toHaveBeenCalledTimes(2);
  });

  it("a Marker dragged onto a strip places a new marker there, open for editing", async () => {
    const { board } = mount(TWO_TRACKS);
    openBar();
    fire(button("Marker"), "dragstart");
    await stripsOpen();
    const strip = () => t.host.querySelector('[data-marker-strip="1"]');
    fire(strip(), "dragenter");
    fire(strip(), "dragover");
    fire(strip(), "drop");
    fire(button("Marker"), "dragend");
    expect(board().storyMarkers).toEqual([expect.objectContaining({ label: "Day 1", position: 1, color: "#1d3866", style: "solid" })]);
    expect(input()?.value).toBe("Day 1");
  });

  it.each([
    { label: "Blank Scene Card", kind: -1 },
    { label: "Photo Card", kind: -10 },
    { label: "Note/List", kind: -9 },
    { label: "Time Craft", kind: -8 },
  ])("$label adds its card to the end of the active track, and a drag of it fills an empty slot", ({ label, kind }) => {
    const { board } = mount(TWO_TRACKS);
    openBar();
    // Clicking a card selects its track.
    fire(t.host.querySelector('[data-drop-slot="0"] article'), "mousedown");
    act(() => button(label).click());
    expect(layout(board())).toBe("|One| A B · _ |Two| C _");
    fire(button(label), "dragstart");
    const target = () => t.host.querySelector('[data-drop-slot="5"]');
    fire(target(), "dragenter");
    fire(target(), "dragover");
    fire(target(), "drop");
    fire(button(label), "dragend");
    expect(layout(board())).toBe("|One| A B · _ |Two| C · _");
    expect([board().slotIds[2], board().slotIds[5]]).toEqual([kind, kind]);
  });
});
