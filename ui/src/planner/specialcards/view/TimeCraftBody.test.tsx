// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { drawEchoing } from "./drawEchoing";
import { parseTimeCraft } from "../model/timeCraft";
import { TimeCraftBody } from "./TimeCraftBody";

const t = testRoot();
const S = "\u001f";

function draw(note: string, detailed: boolean): { notes: string[] } {
  return drawEchoing(t, note, (n, onNote) => <TimeCraftBody note={n} detailed={detailed} onNote={onNote} />);
}

const text = () => document.body.textContent ?? "";
const button = (label: string) => [...document.querySelectorAll("button")].find((b) => b.textContent === label)!;
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const last = (w: { notes: string[] }) => parseTimeCraft(w.notes[w.notes.length - 1]);

function pickDate(at: number, iso: string) {
  const input = document.querySelectorAll<HTMLInputElement>(".qm-tc-date-input")[at];
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, iso);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

describe("TimeCraftBody", () => {
  it("an empty note asks for a sub-type; Timeframe asks for two dates", () => {
    const w = draw("", false);
    expect(text()).toContain("Select type");
    expect(text()).not.toContain("cancel");
    click(button("Timeframe"));
    expect(w.notes).toEqual([`Timeframe${S}${S}${S}`]);
    expect(text()).toMatch(/From.*Add date….*Until.*Add date…/);
  });

  it("a picked date reads in British order, and ✕ clears it", () => {
    const w = draw(`Time Jump${S}${S}${S}`, false);
    pickDate(0, "2031-01-03");
    expect(last(w).from).toBe("2031-01-03");
    expect(text()).toContain("3 Jan 2031");
    click(document.querySelector('[aria-label="Clear date"]')!);
    expect(last(w).from).toBe("");
  });

  it("in detailed view filled dates become blocks joined by an arrow, and a block reopens its field", () => {
    draw(`Timeframe${S}2024-03-22${S}2024-04-01${S}`, true);
    expect(text()).toContain("FROMFRIDAY22ND MAR2024→TOMONDAY1ST APR2024");
    expect(document.querySelectorAll(".qm-tc-date")).toHaveLength(0);
    click(document.querySelector(".qm-tc-block")!);
    expect(document.querySelectorAll(".qm-tc-date")).toHaveLength(1);
  });

  it.each([
    ["another sub-type empties both dates", "Flashback", { type: "Flashback", from: "", to: "" }],
    ["the same sub-type keeps them", "Timeframe", { type: "Timeframe", from: "2024-03-22", to: "2024-04-01" }],
  ])("changing the sub-type: %s", (_, choice, expected) => {
    const w = draw(`Timeframe${S}2024-03-22${S}2024-04-01${S}keep`, false);
    click(button("change"));
    expect(text()).toContain("cancel");
    click(button(choice));
    expect(w.notes.length === 0 ? parseTimeCraft(`Timeframe${S}2024-03-22${S}2024-04-01${S}keep`) : last(w)).toEqual({
      ...expected,
      notes: "keep",
    });
  });
});
