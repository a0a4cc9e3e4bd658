// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { NewBoardChooser } from "./NewBoardChooser";
import { NewProjectDialog } from "./NewProjectDialog";

const t = testRoot();

function button(text: string): HTMLButtonElement {
  const b = [...document.querySelectorAll("button")].find((x) => x.textContent?.trim() === text || x.textContent?.startsWith(text));
  if (!b) throw new Error(`no button ${text}`);
  return b;
}

function click(el: Element) {
  act(() => (el as HTMLElement).click());
}

function type(field: HTMLInputElement, text: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, text);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function key(target: Element, k: string) {
  act(() => void target.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true, cancelable: true })));
}

describe("the New Project dialog", () => {
  function mount() {
    const onCreate = vi.fn();
    act(() => t.root.render(<NewProjectDialog defaultScriptPaper="a4" onCreate={onCreate} onClose={() => {}} />));
    const name = document.querySelector(".qm-new-project-name") as HTMLInputElement;
    const choose = (category: string, id: string) => {
      click(button(category));
      click(document.querySelector(`[data-starter="${id}"]`)!);
    };
    return { onCreate, name, choose };
  }

  it("focuses the story name, starts on Blank, and creates on Enter", () => {
    const { onCreate, name } = mount();
    expect(document.activeElement).toBe(name);
    type(name, "The Gull");
    key(name, "Enter");
    expect(onCreate).toHaveBeenCalledWith(
      expect.objectContaining({ id: "blank" }),
      expect.objectContaining({
        storyName: "The Gull",
        keepWritingRecord: false,
        writingStyle: "book",
        schedule: { on: true, target: null, deadline: null },
      }),
    );
  });

  it("fills the typical target in words and hands it over with the starter chosen", () => {
    const { onCreate, choose } = mount();
    choose("Fiction", "novel-3act");
    click(button("Typical: 85,000 words"));
    expect((document.querySelector('[aria-label="Target words"]') as HTMLInputElement).value).toBe("85,000");
    click(button("Create Project"));
    expect(onCreate.mock.calls[0][0].id).toBe("novel-3act");
    expect(onCreate.mock.calls[0][1].schedule.target).toBe(85000);
    expect(document.querySelector(".qm-starter-paper")).toBeNull();
  });

  it("asks for pages and the script paper for a script starter, and offers no typical target for a per-episode hint", () => {
    const { onCreate, choose } = mount();
    choose("Series", "tv-season");
    expect(document.querySelector('[aria-label="Target pages"]')).not.toBeNull();
    expect([...document.querySelectorAll("button")].some((b) => b.textContent?.startsWith("Typical"))).toBe(false);
    expect((document.querySelector(".qm-starter-paper select") as HTMLSelectElement).value).toBe("a4");
    click(button("Create Project"));
    expect(onCreate.mock.calls[0][1]).toMatchObject({ writingStyle: "script", scriptPaper: "a4" });
  });

  it("lists a category's starters under their sections in order", () => {
    const { choose } = mount();
    choose("Scriptwriting", "short-film");
    expect([...document.querySelectorAll(".qm-starter-section")].map((h) => h.textContent)).toEqual(["Formats", "Film genres"]);
  });
});

describe("the New Board chooser", () => {
  function mount() {
    const onAdd = vi.fn();
    act(() => t.root.render(<NewBoardChooser bookCount={2} boardCount={4} defaultStyle="script" onAdd={onAdd} onCancel={() => {}} />));
    return onAdd;
  }

  it.each([
    ["New book", "Add book", { name: "Book 3", backstage: false, style: "script" }],
    ["New backstage board", "Add board", { name: "Board 5", backstage: true, style: null }],
  ])("names an unnamed %s by its count", (kind, add, expected) => {
    const onAdd = mount();
    click(button(kind));
    click(button(add));
    expect(onAdd).toHaveBeenCalledWith(expected);
  });

  it("adds on Enter with the name and style chosen, and goes back to the kinds on Escape", () => {
    const onAdd = mount();
    click(button("New book"));
    const field = document.getElementById("qm-new-board-name") as HTMLInputElement;
    expect(document.activeElement).toBe(field);
    key(field, "Escape");
    expect(document.getElementById("qm-new-board-name")).toBeNull();
    click(button("New book"));
    click(button("Play"));
    const again = document.getElementById("qm-new-board-name") as HTMLInputElement;
    type(again, "  Act Two  ");
    key(again, "Enter");
    expect(onAdd).toHaveBeenCalledWith({ name: "Act Two", backstage: false, style: "play" });
  });
});
