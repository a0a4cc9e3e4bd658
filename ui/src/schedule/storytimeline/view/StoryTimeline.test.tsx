// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";
import { storyBoard } from "../../../clinic/arcs/storydays/model/testStory";
import type { StoryZone } from "../model";
import { StoryTimeline, type StoryTimelineProps } from "./StoryTimeline";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

const trial: StoryZone = { id: "zone-1", name: "The Trial", color: "#3b82f6", sortKey: 10 };

function mount(extra: Partial<StoryTimelineProps> = {}) {
  const edits = { addZone: vi.fn(), renameZone: vi.fn(), recolourZone: vi.fn(), removeZone: vi.fn(), assign: vi.fn() };
  const board = storyBoard([{ title: "Arrest", date: "2024-03-05" }, { title: "Verdict" }], { slotDates: ["zone-1", null] });
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(<StoryTimeline board={board} zones={[trial]} edits={edits} onClose={() => {}} {...extra} />));
  return edits;
}

const q = <T extends Element = HTMLElement>(css: string) => host.querySelector<T>(css);
const button = (text: string) => [...host.querySelectorAll("button")].find((b) => b.textContent?.trim() === text) as HTMLButtonElement;
const click = (el: Element | null | undefined) => act(() => (el as HTMLElement).click());
const key = (el: Element, k: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
function type(input: HTMLInputElement, text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
});

describe("the Story Timeline panel", () => {
  it("draws a zone in its palette colour with its scenes, and the rest under Unassigned", () => {
    mount();
    expect(q(".qm-tl-zonehead")!.style.background).toBe("rgb(191, 221, 240)");
    expect(q(".qm-tl-section .qm-tl-item-title")!.textContent).toBe("Arrest");
    expect(q(".is-unassigned .qm-tl-item-title")!.textContent).toBe("Verdict");
    expect(q(".qm-tl-sort")!.title).toBe("Newest first");
    click(q(".qm-tl-sort"));
    expect(q(".qm-tl-sort")!.textContent).toBe("↓ NEW");
    expect(q(".qm-tl-sort")!.title).toBe("Oldest first");
  });

  it("assigns a scene with the later-scenes option, and unassigns", () => {
    const edits = mount();
    click([...host.querySelectorAll("button.qm-tl-item-row")][1]);
    click(q(".qm-tl-menu-option input"));
    click(button("The Trial"));
    expect(edits.assign).toHaveBeenCalledWith(1, "zone-1", true);
    expect(q(".qm-tl-menu")).toBeNull();
    click(q("button.qm-tl-item-row"));
    click(button("Unassign"));
    expect(edits.assign).toHaveBeenLastCalledWith(0, null, false);
  });

  it.each([
    ["Enter adds the name", "Summer", "Enter", ["Summer"]],
    ["Escape adds nothing", "Summer", "Escape", []],
    ["a blank name adds nothing", "   ", "Enter", []],
  ])("adding a zone: %s", (_name, text, k, added) => {
    const edits = mount();
    click(button("Zones"));
    click(button("+ Add date zone"));
    const field = q<HTMLInputElement>('input[aria-label="New zone name"]')!;
    expect(field.placeholder).toBe("e.g. The Trial, Five Years Later");
    type(field, text);
    key(field, k);
    expect(edits.addZone.mock.calls.map((c) => c[0])).toEqual(added);
    expect(q('input[aria-label="New zone name"]')).toBeNull();
  });

  it("offers to make zones from the days only without zones and when it can", () => {
    const make = vi.fn();
    mount({ zones: [], onMakeZonesFromDays: make });
    expect(q(".qm-tl-empty")!.textContent).toContain("No zones yet. Switch to the Zones tab to add date zones, then assign beats here.");
    click(button("Make a zone for each story day"));
    expect(make).toHaveBeenCalledTimes(1);
    act(() => root!.unmount());
    host.remove();
    mount({ zones: [] });
    expect(button("Make a zone for each story day")).toBeUndefined();
  });
});
