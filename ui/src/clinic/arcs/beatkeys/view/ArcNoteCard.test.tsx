// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import type { ArcNote } from "../../model";
import { ArcNoteCard, type WordPickerSource } from "./ArcNoteCard";

const t = testRoot();
const picker: WordPickerSource = { arcWords: [], projectWords: [], role: "start", context: "Scene 3 · Arrival · The letter" };

function draw(arcNote: ArcNote | null, withPicker: boolean) {
  const onUpdate = vi.fn();
  act(() =>
    t.root.render(<ArcNoteCard slot={7} arcNote={arcNote} cardW={170} onUpdate={onUpdate} wordPicker={withPicker ? picker : undefined} />),
  );
  return onUpdate;
}

const area = () => document.querySelector<HTMLTextAreaElement>(".qm-arc-note-text")!;
function type(text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!;
  act(() => {
    set.call(area(), text);
    area().dispatchEvent(new Event("input", { bubbles: true }));
  });
}
const click = (sel: string) => act(() => void document.querySelector<HTMLElement>(sel)!.click());

describe("the note card of an arc step", () => {
  it.each([
    ["text on an empty step makes a note", null, "A letter arrives", { note: "A letter arrives", color: null }],
    ["clearing the text of a plain note drops it", { note: "x", color: null }, "", null],
    ["blank text of a plain note drops it", { note: "x", color: null }, "   ", null],
    ["clearing the text keeps a coloured note", { note: "x", color: "#3b82f6" }, "", { note: "", color: "#3b82f6" }],
    [
      "text keeps the word",
      { note: "", color: "#dc2626", word: "betrayal" },
      "He sells them",
      { note: "He sells them", color: "#dc2626", word: "betrayal" },
    ],
  ])("%s", (_what, note, text, sent) => {
    const onUpdate = draw(note, true);
    type(text);
    expect(onUpdate).toHaveBeenLastCalledWith(7, sent);
  });

  it("grows from the given lines and shows its placeholder", () => {
    draw(null, true);
    expect(area().placeholder).toBe("Key info for this arc beat.");
    expect(area().style.minHeight).toBe(`${Math.ceil(4 * 15.4 + 8)}px`);
  });

  it("offers Beat Key on a step with no colour, and picking sets the word and its colour", () => {
    const onUpdate = draw({ note: "Quiet at last", color: null }, true);
    const key = document.querySelector<HTMLButtonElement>(".qm-arc-note-key")!;
    expect(key.textContent).toBe("Beat Key");
    expect(key.title).toBe("Choose this beat's key: a word that sets its colour and its height on the arc's curve");
    click(".qm-arc-note-key");
    expect(document.querySelector(".qm-bk-context")!.textContent).toBe("Scene 3 · Arrival · The letter");
    const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
    const field = document.querySelector<HTMLInputElement>(".qm-bk-field")!;
    act(() => {
      set.call(field, "calm");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    expect(onUpdate).toHaveBeenLastCalledWith(7, { note: "Quiet at last", color: "#22c55e", word: "calm" });
    expect(document.querySelector(".qm-bk")).toBeNull();
  });

  it("shows the word with its meaning, and removing it from the picker keeps the text", () => {
    const onUpdate = draw({ note: "He sells them", color: "#dc2626", word: "betrayal" }, true);
    const word = document.querySelector<HTMLButtonElement>(".qm-arc-note-word")!;
    expect(word.textContent).toBe("Betrayal");
    expect(word.title).toBe("Betrayal: Someone trusted turns against them");
    click(".qm-arc-note-word");
    click(".qm-bk-remove");
    expect(onUpdate).toHaveBeenLastCalledWith(7, { note: "He sells them", color: null });
  });

  it("a coloured step with a picker opens the picker from its dot", () => {
    draw({ note: "", color: "#f97316" }, true);
    expect(document.querySelector<HTMLButtonElement>(".qm-arc-note-dot")!.title).toBe("Choose this beat's key");
    click(".qm-arc-note-dot");
    expect(document.querySelector(".qm-bk")).not.toBeNull();
  });

  it.each([
    ["a colour", { note: "", color: null }, 0, { note: "", color: "#3b82f6" }],
    ["the hottest colour", { note: "x", color: null }, 5, { note: "x", color: "#dc2626" }],
    ["the current colour again, which clears it", { note: "", color: "#3b82f6" }, 0, null],
    ["Clear colour", { note: "x", color: "#eab308" }, "clear", { note: "x", color: null }],
  ] as const)("without a picker, the temperature menu sets %s", (_what, note, choice, sent) => {
    const onUpdate = draw(note, false);
    const dot = document.querySelector<HTMLButtonElement>(".qm-arc-note-dot")!;
    expect(dot.title).toBe("Temperature colour");
    click(".qm-arc-note-dot");
    expect([...document.querySelectorAll(".qm-temp-head, .qm-temp-sub")].map((e) => e.textContent)).toEqual(["Cold → Hot", "Heatmap view"]);
    if (choice === "clear") click(".qm-temp-clear");
    else act(() => void document.querySelectorAll<HTMLElement>(".qm-temp-swatch")[choice].click());
    expect(onUpdate).toHaveBeenLastCalledWith(7, sent);
    expect(document.querySelector(".qm-temp-menu")).toBeNull();
  });
});

describe("the note card's popups", () => {
  it("a press on the button of the open picker closes it without opening it again", () => {
    draw({ note: "x", color: null }, true);
    click(".qm-arc-note-key");
    expect(document.querySelector(".qm-bk")).not.toBeNull();
    const key = document.querySelector<HTMLElement>(".qm-arc-note-key")!;
    act(() => void key.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    act(() => key.click());
    expect(document.querySelector(".qm-bk")).toBeNull();
    act(() => key.click());
    expect(document.querySelector(".qm-bk")).not.toBeNull();
  });
});
