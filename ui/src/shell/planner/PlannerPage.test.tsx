// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { PlannerPage } from "./PlannerPage";
import { createMemorySession } from "../../planner/controller/memorySession";
import { layout, testBoard } from "../../planner/view/testBoards";
import { testRoot } from "../../kit/testing/testRoot";

const t = testRoot();

function click(el: Element | null | undefined) {
  if (!el) throw new Error("nothing to click");
  act(() => {
    el.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    (el as HTMLElement).click();
  });
}

function button(text: string): HTMLButtonElement | undefined {
  return [...t.host.querySelectorAll("button")].find((b) => b.textContent?.trim() === text);
}

describe("the planner page", () => {
  it("draws the board's lanes, and its buttons edit the board through the session", () => {
    const board = testBoard([{ track: "Part One", card: "Snow on the pass" }, { card: null }]);
    const session = createMemorySession({ boards: [board] });
    act(() => t.root.render(<PlannerPage session={session} />));
    expect([...t.host.querySelectorAll(".qm-track-title")].map((t) => t.textContent)).toEqual(["Part One"]);
    expect((t.host.querySelector(".qm-card-title") as HTMLTextAreaElement).value).toBe("Snow on the pass");

    click(button("+ Track"));
    click(button("+ New Track"));
    expect([...t.host.querySelectorAll(".qm-track-title")].map((t) => t.textContent)).toEqual(["Part One", "Track 2"]);

    const lanes = t.host.querySelectorAll(".qm-lane");
    click(lanes[1].querySelector(".qm-add-card"));
    const active = () => session.getState().boards[0];
    expect(layout(active())).toBe("|Part One| Snow on the pass _ |Track 2| · _");
  });

  it("asks before deleting a card that holds writing, and deletes it on the answer", () => {
    const board = testBoard([{ track: "Part One", card: "Arrival" }, { card: "Second" }, { card: null }]);
    const session = createMemorySession({ boards: [board] });
    act(() => t.root.render(<PlannerPage session={session} />));
    click(t.host.querySelector('[data-slot="0"] [aria-label="Delete from track"]'));
    expect(document.querySelector(".qm-modal-title")?.textContent).toBe("Delete “Arrival”?");
    click(button("Delete the card"));
    expect(layout(session.getState().boards[0])).toBe("|Part One| Second _");
  });

  it("shows the Welcome screen in place of the board once the project is closed", async () => {
    const session = createMemorySession({ boards: [testBoard([{ track: "Part One", card: "Arrival" }, { card: null }])] });
    act(() => t.root.render(<PlannerPage session={session} />));
    expect(t.host.querySelector(".qm-board")).not.toBeNull();
    await act(() => session.close());
    const tileTitles = [...t.host.querySelectorAll(".qm-welcome-tile-title")].map((e) => e.textContent);
    expect(t.host.querySelector("h1")?.textContent).toBe("Welcome to Quillmere");
    expect(tileTitles).toEqual(["New Project", "Open…", "How-to Guide", "Story Examples"]);
    expect(t.host.querySelector(".qm-board")).toBeNull();
  });

  it("leaves the Manuscript when the active board is sent backstage, and only then", () => {
    const board = testBoard([{ track: "Part One", card: "Arrival", note: "<p>Snow.</p>" }, { card: null }]);
    const session = createMemorySession({ boards: [board] });
    act(() => t.root.render(<PlannerPage session={session} />));
    click(t.host.querySelector(".qm-tb-view.is-manuscript"));
    expect(t.host.querySelector(".qm-manuscript-host")).not.toBeNull();
    act(() => session.updateActiveBoard((b) => ({ ...b, titles: ["Arrival, again", null] })));
    expect(t.host.querySelector(".qm-manuscript-host")).not.toBeNull();
    act(() => session.replaceBoards!([{ ...session.getState().boards[0], backstage: true }], board.id));
    expect(t.host.querySelector(".qm-manuscript-host")).toBeNull();
  });
});
