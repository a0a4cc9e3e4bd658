// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { SpellPopover } from "./SpellPopover";

const t = testRoot();
const AT = { left: 10, top: 20, above: 5 };
const texts = () => [...document.querySelectorAll('[aria-label="Spelling"] > *')].map((el) => el.textContent).filter(Boolean);

describe("SpellPopover", () => {
  it.each([
    ["suggestions in the order given", ["The", "Ten"], ["Spelling", "The", "Ten", "Add to Dictionary"]],
    ["none", [], ["Spelling", "No suggestions", "Add to Dictionary"]],
  ])("shows Checking… until the suggestions arrive, then %s", async (_name, suggestions, expected) => {
    let arrive: (s: string[]) => void = () => undefined;
    const pending = new Promise<string[]>((r) => (arrive = r));
    act(() => t.root.render(<SpellPopover at={AT} suggestions={pending} onChoose={() => {}} onAdd={() => {}} onClose={() => {}} />));
    expect(texts()).toEqual(["Spelling", "Checking…", "Add to Dictionary"]);
    await act(async () => arrive(suggestions));
    expect(texts()).toEqual(expected);
  });

  it("chooses a suggestion, adds the word, and closes on Escape or a press outside", async () => {
    const onChoose = vi.fn();
    const onAdd = vi.fn();
    const onClose = vi.fn();
    await act(async () =>
      t.root.render(<SpellPopover at={AT} suggestions={Promise.resolve(["The"])} onChoose={onChoose} onAdd={onAdd} onClose={onClose} />),
    );
    const button = (label: string) =>
      [...document.querySelectorAll<HTMLButtonElement>('[aria-label="Spelling"] button')].find((b) => b.textContent === label)!;
    act(() => button("The").click());
    act(() => button("Add to Dictionary").click());
    expect(onChoose).toHaveBeenCalledWith("The");
    expect(onAdd).toHaveBeenCalledTimes(1);
    act(() => void document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })));
    act(() => void document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
