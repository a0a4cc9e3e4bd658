// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { BLANK_SCENE_CARD, newBoard, readBoardIntoPage, type Board } from "../../model";
import { TracksPopover } from "./TracksPopover";

const t = testRoot();

function board(): Board {
  const b = readBoardIntoPage(newBoard("Book", 4, () => "b1"));
  return { ...b, chapterTitles: ["Road", null, "Home", null], slotIds: [BLANK_SCENE_CARD, null, null, null] };
}

function draw() {
  const calls = { onClose: vi.fn(), onSelect: vi.fn(), onRename: vi.fn(), onMove: vi.fn(), onDelete: vi.fn(), onNewTrack: vi.fn() };
  act(() => t.root.render(<TracksPopover board={board()} anchor={{ left: 40, bottom: 60 }} {...calls} />));
  return calls;
}

const row = (i: number) => document.querySelectorAll<HTMLLIElement>(".qm-tp-row")[i];
const field = () => document.querySelector<HTMLInputElement>(".qm-tp-field");

function typeInto(input: HTMLInputElement, text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(input, text);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
const key = (el: Element, k: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));

afterEach(() => vi.useRealTimers());

describe("the Tracks popover", () => {
  it("shows a row per titled track with its number, title and scenes", () => {
    draw();
    expect([...document.querySelectorAll(".qm-tp-row")].map((r) => r.textContent)).toEqual(["⠿1Road1 scene✎", "⠿2Home0 scenes✎"]);
  });

  it.each([
    ["Enter renames", (f: HTMLInputElement) => key(f, "Enter"), [[0, "Path"]]],
    ["leaving the field renames", (f: HTMLInputElement) => act(() => f.blur()), [[0, "Path"]]],
    ["Escape keeps the old title", (f: HTMLInputElement) => key(f, "Escape"), []],
  ])("%s", (_what, end, renames) => {
    const calls = draw();
    act(() => row(0).querySelector<HTMLButtonElement>(".qm-tp-rename")!.click());
    expect(row(0).draggable).toBe(false);
    typeInto(field()!, "Path");
    end(field()!);
    expect(calls.onRename.mock.calls).toEqual(renames);
    expect(field()).toBeNull();
  });

  it("renames nothing when the title is typed again as it was", () => {
    const calls = draw();
    act(() =>
      row(1)
        .querySelector<HTMLButtonElement>(".qm-tp-title")!
        .dispatchEvent(new MouseEvent("dblclick", { bubbles: true })),
    );
    typeInto(field()!, " Home ");
    key(field()!, "Enter");
    expect(calls.onRename).not.toHaveBeenCalled();
  });

  it("selects a track on a single click and closes; a double click renames instead", () => {
    vi.useFakeTimers();
    const calls = draw();
    const title = row(1).querySelector<HTMLButtonElement>(".qm-tp-title")!;
    act(() => title.click());
    act(() => void vi.advanceTimersByTime(300));
    expect(calls.onSelect).toHaveBeenCalledWith(2);
    expect(calls.onClose).toHaveBeenCalledTimes(1);

    act(() => title.dispatchEvent(new MouseEvent("click", { bubbles: true, detail: 1 })));
    act(() => title.dispatchEvent(new MouseEvent("dblclick", { bubbles: true })));
    act(() => void vi.advanceTimersByTime(300));
    expect(calls.onSelect).toHaveBeenCalledTimes(1);
    expect(field()).not.toBeNull();
  });

  it("asks before deleting a track, and adds a new one, closing each time", () => {
    const calls = draw();
    act(() => row(1).querySelector<HTMLButtonElement>(".qm-tp-delete")!.click());
    expect(calls.onDelete).toHaveBeenCalledWith(2);
    act(() => document.querySelector<HTMLButtonElement>(".qm-tp-new")!.click());
    expect(calls.onNewTrack).toHaveBeenCalledTimes(1);
    expect(calls.onClose).toHaveBeenCalledTimes(2);
  });

  it("moves a track dragged onto another row, the dragged row dimmed meanwhile", () => {
    const calls = draw();
    const fire = (el: Element, type: string) => act(() => void el.dispatchEvent(new Event(type, { bubbles: true, cancelable: true })));
    fire(row(1), "dragstart");
    expect(row(1).classList.contains("is-dragging")).toBe(true);
    fire(row(0), "dragover");
    fire(row(0), "drop");
    expect(calls.onMove).toHaveBeenCalledWith(2, 0);
    expect(row(1).classList.contains("is-dragging")).toBe(false);
  });

  it("closes on a press outside but not on one inside", () => {
    const calls = draw();
    act(() => void row(0).dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(calls.onClose).not.toHaveBeenCalled();
    act(() => void document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(calls.onClose).toHaveBeenCalledTimes(1);
  });
});
