// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";
import { CardViewPopover, type CardViewPopoverProps } from "./CardViewPopover";
import type { TrackLayoutRow } from "../model/trackLayout";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const row = (key: number, title: string, movable = true): TrackLayoutRow => ({
  key,
  title,
  height: null,
  hidden: false,
  cards: 2,
  movable,
});
const TWO = [row(-1, "Main Track", false), row(4, "Heist"), row(9, "Aftermath")];

let root: Root | null = null;
let host: HTMLDivElement;

function draw(props: Partial<CardViewPopoverProps>) {
  const all: CardViewPopoverProps = {
    rows: TWO,
    layout: { heights: {}, hidden: [] },
    master: "full",
    fanned: false,
    anchor: null,
    onChooseLook: vi.fn(),
    onLayout: vi.fn(),
    onMoveTrack: vi.fn(),
    onClose: vi.fn(),
    ...props,
  };
  host = document.createElement("div");
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(<CardViewPopover {...all} />));
  return all;
}

const pop = () => host.querySelector<HTMLElement>(".qm-cvp")!;
const sections = () => [...host.querySelectorAll(".qm-cvp-title")].map((h) => h.textContent);

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host.remove();
});

describe("the card-view popover", () => {
  it.each<[string, TrackLayoutRow[], boolean, number, string[]]>([
    ["two tracks or more: wide, with Per Track", TWO, false, 960, ["All Tracks", "Per Track"]],
    ["one track: narrow, no Per Track", [row(-1, "Main Track", false)], false, 384, ["All Tracks"]],
    ["custom views given: drawn after All Tracks", TWO, true, 960, ["All Tracks", "Custom Views", "Per Track"]],
  ])("%s", (_case, rows, custom, width, titles) => {
    draw({ rows, customViews: custom ? <h3 className="qm-cvp-title">Custom Views</h3> : undefined });
    expect(pop().style.width).toBe(`${width}px`);
    expect(sections()).toEqual(titles);
  });

  it("a look chosen in the grid is sent and closes the popover", () => {
    const props = draw({});
    act(() => host.querySelector<HTMLButtonElement>('[aria-label="Compact · Fanned"]')!.click());
    expect(props.onChooseLook).toHaveBeenCalledWith("compact", "fanned");
    expect(props.onClose).toHaveBeenCalled();
  });

  it("a row dragged onto another moves its track there; Main Track has no grip and takes no drop", () => {
    const props = draw({});
    const rowEl = (key: number) => host.querySelector<HTMLElement>(`[data-track-row="${key}"]`)!;
    expect([-1, 4, 9].map((k) => rowEl(k).draggable)).toEqual([false, true, true]);
    const fire = (el: HTMLElement, type: string) =>
      act(() => {
        const e = new Event(type, { bubbles: true, cancelable: true });
        Object.assign(e, { dataTransfer: { setData: () => {}, effectAllowed: "" } });
        el.dispatchEvent(e);
      });
    fire(rowEl(9), "dragstart");
    fire(rowEl(-1), "drop");
    expect(props.onMoveTrack).not.toHaveBeenCalled();
    fire(rowEl(9), "dragstart");
    fire(rowEl(4), "drop");
    expect(props.onMoveTrack).toHaveBeenCalledWith(9, 4);
  });

  it.each<[string, () => void, boolean]>([
    ["a press outside closes it", () => document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })), true],
    ["Escape closes it", () => document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })), true],
    ["a press inside keeps it", () => pop().dispatchEvent(new MouseEvent("mousedown", { bubbles: true })), false],
    [
      "an Escape a field inside took for itself keeps it",
      () => {
        const e = new KeyboardEvent("keydown", { key: "Escape", cancelable: true });
        e.preventDefault();
        document.dispatchEvent(e);
      },
      false,
    ],
  ])("%s", (_case, press, closed) => {
    const props = draw({});
    act(press);
    expect(props.onClose).toHaveBeenCalledTimes(closed ? 1 : 0);
  });
});
