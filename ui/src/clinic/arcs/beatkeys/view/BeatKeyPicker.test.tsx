// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { BeatKeyPicker, type BeatKeyPickerProps } from "./BeatKeyPicker";

const t = testRoot();

function draw(over: Partial<BeatKeyPickerProps> = {}) {
  const calls = { onPick: vi.fn(), onClear: vi.fn(), onClose: vi.fn() };
  act(() =>
    t.root.render(
      <BeatKeyPicker
        anchor={{ left: 40, top: 80, bottom: 100 }}
        note="She lies to him, then confesses."
        role="mid"
        context="Chapter 2 · The Harbour · Who sank the boat?"
        {...calls}
        {...over}
      />,
    ),
  );
  return calls;
}

const dialog = () => document.querySelector<HTMLElement>(".qm-bk")!;
const field = () => document.querySelector<HTMLInputElement>(".qm-bk-field")!;
const texts = (sel: string) => [...document.querySelectorAll(sel)].map((e) => e.textContent);
const highlighted = () => document.querySelector(".qm-bk .is-highlighted .qm-bk-word")?.textContent ?? null;

function type(text: string) {
  const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
  act(() => {
    set.call(field(), text);
    field().dispatchEvent(new Event("input", { bubbles: true }));
  });
}
const key = (k: string) => act(() => void field().dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
const click = (el: Element) => act(() => void (el as HTMLElement).click());
const button = (label: string) => [...document.querySelectorAll<HTMLButtonElement>(".qm-bk button")].find((b) => b.textContent === label)!;

describe("the Beat Key picker", () => {
  it("opens below its anchor on the question, the step's place, the search and the suggestions", () => {
    draw();
    expect(dialog().getAttribute("aria-label")).toBe("Choose a beat key");
    expect(dialog().style.top).toBe("104px");
    expect(dialog().style.width).toBe("380px");
    expect(texts(".qm-bk-question, .qm-bk-context")).toEqual(["What is this beat?", "Chapter 2 · The Harbour · Who sank the boat?"]);
    expect(field().placeholder).toBe("Type what happens: angry, betrayed, makes up…");
    expect(document.activeElement).toBe(field());
    expect(texts(".qm-bk-section")).toEqual(["Suggested", "Browse by what is happening"]);
    expect(texts(".qm-bk-chip").slice(0, 2)).toEqual(["Confession", "Lie"]);
    expect(document.querySelector(".qm-bk-chip")!.getAttribute("title")).toBe(
      "Admitting the truth (a love confession is Declaration, in pink)",
    );
    expect(texts(".qm-bk-group")).toHaveLength(12);
  });

  it("searches as the writer types, and Enter picks the best word and closes", () => {
    const calls = draw();
    type("betray");
    expect(document.querySelector(".qm-bk-count")!.textContent).toBe("1 word");
    expect(highlighted()).toBe("Betrayal");
    expect(document.querySelector(".qm-bk-energy")!.getAttribute("title")).toBe("Energy 5 of 5");
    key("Enter");
    expect(calls.onPick).toHaveBeenCalledWith("betrayal");
    expect(calls.onClose).toHaveBeenCalled();
  });

  it("moves the highlight with Up and Down and picks the highlighted row", () => {
    const calls = draw();
    type("fear");
    const words = texts(".qm-bk-row .qm-bk-word");
    key("ArrowDown");
    key("ArrowDown");
    key("ArrowUp");
    expect(highlighted()).toBe(words[1]);
    key("Enter");
    expect(calls.onPick).toHaveBeenCalledWith(words[1]!.toLowerCase().replace(/ /g, "-"));
  });

  it("counts the words, and says so when nothing matches", () => {
    draw();
    type("fear");
    expect(document.querySelector(".qm-bk-count")!.textContent).toBe(`${document.querySelectorAll(".qm-bk-row").length} words`);
    type("qqqq");
    expect(document.querySelector(".qm-bk-count")!.textContent).toBe("0 words");
    expect(document.querySelector(".qm-bk-empty")!.textContent).toBe("No word matches. Try another way of saying it.");
  });

  it("with no text and no group, Enter picks the first suggestion", () => {
    const calls = draw();
    key("Enter");
    expect(calls.onPick).toHaveBeenCalledWith("confession");
  });

  it("browses a group, and Escape clears the text, then leaves the group, then closes", () => {
    const calls = draw();
    click(button("Love"));
    expect(texts(".qm-bk-section")).toEqual(["Love"]);
    expect(button("‹ All groups")).toBeTruthy();
    expect(texts(".qm-bk-row .qm-bk-word")[0]).toBe("Breakup");
    key("ArrowDown");
    expect(highlighted()).toBe("Breakup");
    type("kiss");
    key("Escape");
    expect(field().value).toBe("");
    expect(texts(".qm-bk-section")).toEqual(["Love"]);
    key("Escape");
    expect(texts(".qm-bk-section")).toEqual(["Suggested", "Browse by what is happening"]);
    expect(calls.onClose).not.toHaveBeenCalled();
    key("Escape");
    expect(calls.onClose).toHaveBeenCalledTimes(1);
    expect(calls.onPick).not.toHaveBeenCalled();
  });

  it("shows the current word, never suggests it, and removes it", () => {
    const calls = draw({ current: "confession" });
    expect(document.querySelector(".qm-bk-current")!.textContent).toBe("Now: ConfessionRemove word");
    expect(texts(".qm-bk-chip")).not.toContain("Confession");
    type("confess");
    expect(document.querySelector(".qm-bk-row.is-current .qm-bk-word")!.textContent).toBe("Confession · now");
    click(button("Remove word"));
    expect(calls.onClear).toHaveBeenCalled();
    expect(calls.onClose).toHaveBeenCalled();
  });

  it("a click on a suggestion picks it; a press outside closes without a pick", () => {
    const calls = draw();
    act(() => void document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(calls.onClose).toHaveBeenCalledTimes(1);
    click(document.querySelectorAll(".qm-bk-chip")[1]);
    expect(calls.onPick).toHaveBeenCalledWith("lie");
  });
});
