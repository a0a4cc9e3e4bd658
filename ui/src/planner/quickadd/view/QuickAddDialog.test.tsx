// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { requestQuickAdd } from "../quickAddRequests";
import type { QuickAddKind } from "../model";
import { QuickAddDialog } from "./QuickAddDialog";

const t = testRoot();

function draw(opts: { panels?: string[] } = {}) {
  const added: [QuickAddKind, string][] = [];
  const add = vi.fn((kind: QuickAddKind, text: string) => {
    if (text.trim() === "") return null;
    added.push([kind, text]);
    return kind === "character" ? ("characters" as const) : ("sq" as const);
  });
  const openPanel = vi.fn();
  const has = new Set(opts.panels ?? []);
  act(() => t.root.render(<QuickAddDialog add={add} hasPanel={(id) => has.has(id)} openPanel={openPanel} />));
  return { add, added, openPanel };
}

const field = () => document.querySelector<HTMLInputElement>(".qm-quickadd-field");
const title = () => document.querySelector(".qm-quickadd .qm-modal-title")?.textContent;
const button = (label: string) =>
  [...document.querySelectorAll<HTMLButtonElement>(".qm-quickadd button")].find((b) => b.textContent === label)!;

function ask(kind: QuickAddKind) {
  act(() => requestQuickAdd(kind));
}

function type(value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field(), value);
    field()!.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function key(k: string) {
  act(() => void field()!.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true })));
}

describe("the quick-add dialog", () => {
  it("stays closed until the menu asks for it", () => {
    draw();
    expect(field()).toBeNull();
  });

  it.each<[QuickAddKind, string, string]>([
    ["character", "New Character", "Name"],
    ["location", "New Location", "Name"],
    ["pp", "New Plant & Payoff", "Name"],
    ["sq", "New Story Question", "Question text"],
    ["kn", "New Story Knowledge", "Name"],
  ])("for %s reads %j with the placeholder %j and takes the focus", (kind, heading, placeholder) => {
    draw();
    ask(kind);
    expect(title()).toBe(heading);
    expect(field()!.placeholder).toBe(placeholder);
    expect(document.activeElement).toBe(field());
  });

  it.each([
    ["Enter", () => key("Enter")],
    ["Add", () => act(() => button("Add").click())],
  ])("adds the text on %s, closes, and opens the panel the page has", (_how, commit) => {
    const { added, openPanel } = draw({ panels: ["characters"] });
    ask("character");
    type("Ivo");
    commit();
    expect(added).toEqual([["character", "Ivo"]]);
    expect(field()).toBeNull();
    expect(openPanel).toHaveBeenCalledWith("characters");
  });

  it("opens no panel whose owner the page lacks", () => {
    const { added, openPanel } = draw({ panels: ["characters"] });
    ask("sq");
    type("Who sank the boat?");
    key("Enter");
    expect(added).toEqual([["sq", "Who sank the boat?"]]);
    expect(openPanel).not.toHaveBeenCalled();
  });

  it("stays open with a text of spaces", () => {
    const { added } = draw();
    ask("location");
    type("   ");
    key("Enter");
    expect(added).toEqual([]);
    expect(field()!.value).toBe("   ");
  });

  it.each([
    ["Escape in the field", () => key("Escape")],
    ["Cancel", () => act(() => button("Cancel").click())],
    [
      "a press on the backdrop",
      () => act(() => void document.querySelector(".qm-modal-backdrop")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }))),
    ],
  ])("closes on %s without adding, and the same item opens it again empty", (_how, dismiss) => {
    const { add } = draw();
    ask("kn");
    type("The letter was forged");
    dismiss();
    expect(field()).toBeNull();
    expect(add).not.toHaveBeenCalled();
    ask("kn");
    expect(field()!.value).toBe("");
  });

  it("keeps open on a press inside the card", () => {
    draw();
    ask("pp");
    act(() => void document.querySelector(".qm-quickadd")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(field()).not.toBeNull();
  });

  it("takes another kind over an open dialog with an empty field", () => {
    draw();
    ask("character");
    type("Ivo");
    ask("sq");
    expect(title()).toBe("New Story Question");
    expect(field()!.value).toBe("");
  });
});
