// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { drawEchoing } from "./drawEchoing";
import { parseNoteList, writeNoteList, type NoteList } from "../model/noteList";
import { NoteListBody } from "./NoteListBody";

const t = testRoot();

function draw(note: string): { notes: string[] } {
  return drawEchoing(t, note, (n, onNote) => <NoteListBody note={n} onNote={onNote} />);
}

const last = (w: { notes: string[] }) => parseNoteList(w.notes[w.notes.length - 1]);
const fields = () => [...document.querySelectorAll<HTMLInputElement>(".qm-nl-text")];
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const choice = (label: string) => [...document.querySelectorAll(".qm-special-choice")].find((b) => b.textContent?.startsWith(label))!;

function typeInto(el: HTMLInputElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function key(el: HTMLElement, k: string) {
  act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true })));
}

const list = (t: string, ...xs: string[]): string => writeNoteList({ t, i: xs.map((x) => ({ x, c: false })) } as NoteList);

describe("NoteListBody", () => {
  it("a note of plain text shows the chooser, and Scene Requirements fills the presets", () => {
    const w = draw("Remember the lighthouse");
    expect(document.body.textContent).toContain("Select list type");
    click(choice("Scene Requirements"));
    expect(last(w)?.i.map((i) => i.x)).toEqual([
      "Goal established",
      "Conflict introduced",
      "Stakes clear",
      "Setting grounded",
      "Distinct voice",
      "Story moves on",
    ]);
    expect(fields()[0].title).toBe("It is clear what the character wants in this scene");
    expect(document.body.textContent).toContain("0 / 6");
  });

  it("typing is kept until Enter, which writes it and opens an empty item after it", () => {
    const w = draw(list("bullet", "Oars", "Rope"));
    typeInto(fields()[0], "Oars and a lamp");
    expect(w.notes).toEqual([]);
    key(fields()[0], "Enter");
    expect(last(w)?.i.map((i) => i.x)).toEqual(["Oars and a lamp", "", "Rope"]);
    expect(document.activeElement).toBe(fields()[1]);
  });

  it.each<[string, string[], number, string[]]>([
    ["Backspace in an empty item removes it", ["a", "", "c"], 1, ["a", "c"]],
    ["Backspace in the only item keeps it", [""], 0, []],
    ["Backspace in a filled item leaves the list alone", ["a", "b"], 1, []],
  ])("%s", (_, items, at, after) => {
    const w = draw(list("num", ...items));
    key(fields()[at], "Backspace");
    expect(w.notes.length === 0 ? [] : last(w)!.i.map((i) => i.x)).toEqual(after);
  });

  it("ticks an item and strikes it through", () => {
    const w = draw(list("check", "Tide tables", "Ferry times"));
    click(document.querySelectorAll(".qm-nl-check")[1]);
    expect(last(w)?.i.map((i) => i.c)).toEqual([false, true]);
    expect(document.querySelectorAll(".qm-nl-done")).toHaveLength(1);
    expect(document.body.textContent).toContain("1 / 2");
  });

  it("removing the last item with × leaves one empty item", () => {
    const w = draw(list("bullet", "only"));
    click(document.querySelector(".qm-nl-remove")!);
    expect(last(w)).toEqual({ t: "bullet", i: [{ x: "", c: false }] });
  });
});
