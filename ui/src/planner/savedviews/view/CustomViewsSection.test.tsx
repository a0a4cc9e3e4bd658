// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { SavedView } from "../model";
import { CustomViewsSection, type CustomViewsSectionProps } from "./CustomViewsSection";

const t = testRoot();

const view = (id: string, name: string, boardId = "b1"): SavedView => ({
  id,
  name,
  boardId,
  boardName: "",
  tracks: {},
  newTrackPolicy: "hide",
  createdAt: 0,
});

function draw(over: Partial<CustomViewsSectionProps> = {}) {
  const handlers = {
    onApply: vi.fn(),
    onSave: vi.fn(),
    onUpdate: vi.fn(),
    onDismiss: vi.fn(),
    onToggleDefault: vi.fn(),
    onRename: vi.fn(),
    onDelete: vi.fn(),
    onMove: vi.fn(),
  };
  const props: CustomViewsSectionProps = {
    views: [view("a", "Outline"), view("b", "Sea", "b2"), view("c", "Lost", "gone")],
    activeId: "a",
    defaultViewId: "b",
    changed: false,
    boards: [
      { id: "b1", name: "Book" },
      { id: "b2", name: "Sequel" },
    ],
    activeBoardId: "b1",
    ...handlers,
    ...over,
  };
  act(() => t.root.render(<CustomViewsSection {...props} />));
  return handlers;
}

const row = (i: number) => document.querySelectorAll<HTMLLIElement>(".qm-cv-row")[i];
const titleOf = (el: Element | null) => el?.getAttribute("title");

describe("the Custom Views section", () => {
  it("names each row's board when it is another, and marks the active and default views", () => {
    draw();
    expect([...document.querySelectorAll(".qm-cv-board")].map((b) => b.textContent)).toEqual(["Sequel", "another board"]);
    expect(titleOf(row(0).querySelector(".qm-cv-apply"))).toBe("Active view");
    expect(titleOf(row(1).querySelector(".qm-cv-apply"))).toBe("Apply “Sea”");
    expect(titleOf(row(1).querySelector(".qm-cv-star"))).toBe("Remove as default view");
    expect(titleOf(row(0).querySelector(".qm-cv-star"))).toBe("Always open this project in this view");
  });

  it("deletes a view only on the second click of its ✕", () => {
    const h = draw();
    const del = () => row(2).querySelector<HTMLButtonElement>(".qm-cv-delete")!;
    act(() => del().click());
    expect(h.onDelete).not.toHaveBeenCalled();
    expect(del().textContent).toBe("Delete?");
    expect(titleOf(del())).toBe("Click again to permanently delete this view");
    act(() => del().click());
    expect(h.onDelete).toHaveBeenCalledWith("c");
  });

  it.each([
    [true, 1],
    [false, 0],
  ])("shows the change mark on the active view when changed is %s", (changed, marks) => {
    const h = draw({ changed });
    expect(document.querySelectorAll(".qm-cv-changed").length).toBe(marks);
    if (!changed) return;
    act(() => document.querySelector<HTMLButtonElement>(".qm-cv-update")!.click());
    act(() => document.querySelector<HTMLButtonElement>(".qm-cv-dismiss")!.click());
    expect(h.onUpdate).toHaveBeenCalledTimes(1);
    expect(h.onDismiss).toHaveBeenCalledTimes(1);
  });

  it("renames through the pencil's field on Enter", () => {
    const h = draw();
    act(() => row(1).querySelector<HTMLButtonElement>(".qm-cv-rename")!.click());
    const field = document.querySelector<HTMLInputElement>(".qm-cv-field")!;
    const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
    act(() => {
      set.call(field, "Deep sea");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    expect(h.onRename).toHaveBeenCalledWith("b", "Deep sea");
  });

  it("offers the name field at once without views, and behind + with them", () => {
    draw({ views: [], activeId: null, defaultViewId: null });
    expect(document.querySelector(".qm-cv-new")?.getAttribute("placeholder")).toBe("Name this view…");
    draw();
    expect(document.querySelector(".qm-cv-new")).toBeNull();
    act(() => document.querySelector<HTMLButtonElement>(".qm-cv-add")!.click());
    expect(document.querySelector(".qm-cv-new")).not.toBeNull();
  });
});
