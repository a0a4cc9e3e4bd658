// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { newBoard, type Board } from "../../model/board";
import { ProbeIndex } from "../model";
import { ProbePalette } from "./ProbePalette";

const t = testRoot();

function board(id: string, titles: string[]): Board {
  return { ...newBoard(id, titles.length, () => id), titles };
}

const prepared = new ProbeIndex().prepare({
  boards: [board("A", ["Harbour", "Supper"]), board("B", ["Harbour lights"])],
  questions: [],
  characters: { motivations: {}, facts: { Mara: [{ text: "was born by the harbour" }] }, backstory: {} },
});

function draw(handlers: Partial<{ onScene: () => void; onCharacter: () => void; onClose: () => void }> = {}) {
  const props = { onScene: vi.fn(), onCharacter: vi.fn(), onClose: vi.fn(), ...handlers };
  act(() => t.root.render(<ProbePalette prepared={prepared} {...props} />));
  return props;
}

const field = () => document.querySelector<HTMLInputElement>(".qm-probe-field")!;
const text = () => document.querySelector(".qm-probe")!.textContent ?? "";
const lit = () => document.querySelector(".qm-probe-row.is-lit .qm-probe-title")?.textContent;

function type(value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field(), value);
    field().dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function key(k: string) {
  act(() => void field().dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true })));
}

describe("ProbePalette", () => {
  it.each([
    ["", "Type to search across all your scenes"],
    ["  zebra ", 'No results for "zebra"'],
    ["harbour", "2 scenes · 1 character entry↑↓ navigate · Enter to open"],
  ])("for %j shows %s", (query, shown) => {
    draw();
    type(query);
    expect(text()).toContain(shown);
  });

  it("heads both groups, names the boards, and moves the highlight over scenes then characters", () => {
    const p = draw();
    type("harbour");
    expect([...document.querySelectorAll(".qm-probe-heading")].map((h) => h.textContent)).toEqual(["Scenes", "Characters"]);
    expect([...document.querySelectorAll(".qm-probe-where")].map((w) => w.textContent)).toEqual(["A", "· Track 1", "B", "· Track 1"]);
    expect(lit()).toBe("Harbour");
    key("ArrowDown");
    key("ArrowDown");
    key("ArrowDown");
    expect(lit()).toBe("Mara");
    key("ArrowUp");
    expect(lit()).toBe("Harbour lights");
    key("Enter");
    expect(p.onClose).toHaveBeenCalled();
    expect(p.onScene).toHaveBeenCalledWith(expect.objectContaining({ boardId: "B", slot: 0 }));
  });

  it("goes back to the first row when the counts change", () => {
    draw();
    type("harbour");
    key("ArrowDown");
    type("harbour l");
    expect(lit()).toBe("Harbour lights");
    type("harbour");
    expect(lit()).toBe("Harbour");
  });

  it.each([
    ["Escape", () => key("Escape")],
    [
      "a click on the backdrop",
      () => act(() => void document.querySelector(".qm-probe-backdrop")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))),
    ],
  ])("closes on %s", (_, close) => {
    const p = draw();
    close();
    expect(p.onClose).toHaveBeenCalledTimes(1);
  });

  it("clears the field with ✕ and opens a character entry on a click", () => {
    const p = draw();
    type("born");
    act(() => document.querySelector<HTMLButtonElement>(".qm-probe-row")!.click());
    expect(p.onCharacter).toHaveBeenCalledWith({ character: "Mara", kind: "Fact", text: "was born by the harbour" });
    act(() => document.querySelector<HTMLButtonElement>(".qm-probe-clear")!.click());
    expect(field().value).toBe("");
  });
});

describe("a long list", () => {
  const many = new ProbeIndex().prepare({
    boards: [
      board(
        "L",
        Array.from({ length: 150 }, (_, i) => `Scene ${i + 1}`),
      ),
    ],
    questions: [],
    characters: { motivations: {}, facts: {}, backstory: {} },
  });

  it("draws a page of rows, counts them all, and draws on as the highlight moves past the page", () => {
    act(() => t.root.render(<ProbePalette prepared={many} onScene={vi.fn()} onCharacter={vi.fn()} onClose={vi.fn()} />));
    type("scene");
    const drawn = () => document.querySelectorAll(".qm-probe-row").length;
    expect(drawn()).toBe(24);
    expect(text()).toContain("150 scenes");
    for (let i = 0; i < 70; i++) key("ArrowDown");
    expect(lit()).toBe("Scene 71");
    expect(drawn()).toBe(71);
  });
});
