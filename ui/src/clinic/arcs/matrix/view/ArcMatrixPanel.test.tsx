// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { registerSlotScopeSource, stackLength } from "../../../../planner/model";
import { testRoot } from "../../../../kit/testing/testRoot";
import { ArcMatrixPanel } from "./ArcMatrixPanel";
import { testPanelContext } from "./testPanel";

const t = testRoot(() => localStorage.clear());

const Pills = () => null;

function draw(story: number, count: number) {
  const { context, arcs } = testPanelContext(story, count);
  act(() => t.root.render(<ArcMatrixPanel id="arcs" context={context} arcs={arcs} TypePills={Pills} onClose={() => {}} />));
  return { context, arcs };
}

const rows = () => t.host.querySelectorAll(".qm-arc-row").length;
const click = (el: Element | null | undefined) => act(() => (el as HTMLElement).click());
// Menus are drawn over the page, outside the panel's own element.
const button = (text: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === text);

describe("ArcMatrixPanel", () => {
  it("draws only the rows near the view", () => {
    draw(60, 80);
    expect(rows()).toBeGreaterThan(0);
    // One screen of 900 px and 400 px beyond it: far fewer than 80 rows of about 230 px.
    expect(rows()).toBeLessThan(12);
  });

  it.each([
    ["no arcs at all", 0, "", "No arcs yet. Start one with New arc."],
    ["a search that matches none", 3, "nothing like this", "No arcs match these filters."],
  ])("says so with %s", (_, arcs, search, text) => {
    draw(10, arcs);
    if (search) {
      const field = t.host.querySelector<HTMLInputElement>(".qm-arcs-search")!;
      act(() => {
        const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
        set.call(field, search);
        field.dispatchEvent(new Event("input", { bubbles: true }));
      });
    }
    expect(t.host.querySelector(".qm-arcs-empty")?.textContent).toBe(text);
  });

  it("makes a new arc and lists it even while the status filter hides it", () => {
    const { context, arcs } = draw(10, 1);
    click(button("closed"));
    expect(rows()).toBe(0);
    click(button("New arc"));
    click(button("Story Question"));
    click(button("Create"));
    const questions = arcs.records().storyQuestions;
    expect(questions).toHaveLength(1);
    expect(questions[0]).toMatchObject({ plannerIds: [context.board.id] });
    expect(button("all")?.getAttribute("aria-pressed")).toBe("true");
    const names = [...t.host.querySelectorAll(".qm-arc-row-name")].map((n) => n.textContent);
    expect(names).toContain("Untitled question");
  });

  describe("removing a waiting beat", () => {
    let stop: (() => void) | null = null;
    afterEach(() => stop?.());
    const cells = () => t.host.querySelectorAll(".qm-arc-row .qm-arc-cell");
    const menuItem = (text: string) => [...document.querySelectorAll(".qm-arcs-menu button")].find((b) => b.textContent?.startsWith(text));
    const question = () => t.host.ownerDocument.querySelector("[role=alertdialog]");

    it("asks first when its card has writing, keeps it on Keep, and deletes the card on Remove", () => {
      const { context, arcs } = draw(6, 1);
      stop = registerSlotScopeSource(arcs.scopeSource());
      // The page draws the panel again with the board as it is after each edit.
      const redraw = () =>
        act(() =>
          t.root.render(
            <ArcMatrixPanel
              id="arcs"
              context={{ ...context, board: context.controller.board()! }}
              arcs={arcs}
              TypePills={Pills}
              onClose={() => {}}
            />,
          ),
        );
      click([...t.host.querySelectorAll("button")].find((b) => b.textContent?.startsWith("Add new Arc Beat")));
      redraw();
      expect(cells()).toHaveLength(5);
      const board = context.controller.board()!;
      const slot = board.stackUids!.findIndex((r) => Array.isArray(r) && r.length > 0);
      act(() => context.controller.setStackField(slot, 0, "stackNotes", "<p>She hides the key.</p>"));
      redraw();

      const openMenu = () => click([...t.host.querySelectorAll(".qm-arc-cell-role")].pop());
      openMenu();
      click(menuItem("Remove from arc"));
      expect(question()?.textContent).toContain("Remove this beat?");
      click(
        [...t.host.ownerDocument.querySelectorAll("[role=alertdialog] button")].find((b) => b.textContent?.startsWith("Keep the beat")),
      );
      expect(cells()).toHaveLength(5);

      openMenu();
      click(menuItem("Remove from arc"));
      click([...t.host.ownerDocument.querySelectorAll("[role=alertdialog] button")].find((b) => b.textContent?.startsWith("Remove it")));
      redraw();
      expect(cells()).toHaveLength(4);
      expect(stackLength(context.controller.board()!, slot)).toBe(0);
    });
  });

  it("makes a group from an arc's Add to group, lists its block, and keeps the fold and the order", () => {
    const { arcs } = draw(10, 2);
    click([...t.host.querySelectorAll(".qm-arc-add-group")][0]);
    const field = document.querySelector<HTMLInputElement>("input[aria-label='Name the group']")!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, "  The night train ");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    expect(arcs.groups().map((g) => [g.name, g.arcIds.length])).toEqual([["The night train", 1]]);
    const heads = () => [...t.host.querySelectorAll(".qm-arc-group-head")].map((h) => h.querySelector("h2")?.textContent);
    expect(heads()).toEqual(["The night train", "In no group"]);

    click(t.host.querySelector("[title='Fold this group away']"));
    expect(JSON.parse(localStorage.getItem("qm-arc-groups-folded")!)).toEqual([arcs.groups()[0].id]);
    expect(rows()).toBe(1);

    click(button("By group ▾"));
    click([...document.querySelectorAll(".qm-arcs-menu button")].find((b) => b.textContent?.startsWith("A to Z")));
    expect(localStorage.getItem("qm-arc-order")).toBe("az");
    expect(heads()).toEqual([]);
    expect(rows()).toBe(2);
  });

  it("offers Edit arc only when the page can open an arc's side panel, and closes itself first", () => {
    const { context, arcs } = draw(10, 1);
    expect(button("Edit arc")).toBeUndefined();
    const calls: string[] = [];
    act(() =>
      t.root.render(
        <ArcMatrixPanel
          id="arcs"
          context={context}
          arcs={arcs}
          TypePills={Pills}
          onClose={() => calls.push("close")}
          onEditArc={(kind, id) => calls.push(`${kind}:${id}`)}
        />,
      ),
    );
    click(button("Edit arc"));
    expect(calls).toEqual(["close", `pp:${arcs.records().plantPayoffs[0].id}`]);
  });
});
