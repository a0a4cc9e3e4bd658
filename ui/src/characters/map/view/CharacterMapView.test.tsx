// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { PlannerController, createMemorySession } from "../../../planner/controller";
import { readBoardIntoPage } from "../../../planner/model";
import type { PanelContext } from "../../../planner/toolbar";
import { defaultSettings } from "../../../settings";
import { testRoot } from "../../../kit/testing/testRoot";
import { charactersOf } from "../../pageCharacters";
import type { CharRelTree } from "../../mapmodel";
import type { MapTimeline } from "../model";
import { CharacterMapView } from "./CharacterMapView";

const t = testRoot(() => localStorage.clear());
const HOSTILE = "<img src=x onerror=alert(1)>";

/** A small board: Ada with Bram in three scenes, Cora with Ada once, and a hostile name. */
function contextOf(): PanelContext {
  const scenes = [["Ada", "Bram"], ["Ada", "Bram"], ["Ada", "Bram", "Cora"], [HOSTILE]];
  const board = readBoardIntoPage({
    id: "b1",
    name: "Test",
    slotIds: scenes.map(() => -1),
    slotUids: scenes.map((_, i) => `c${i}`),
    titles: scenes.map((_, i) => `Scene ${i + 1}`),
    sceneChars: scenes,
  });
  const session = createMemorySession({ boards: [board] });
  const controller = new PlannerController({ session });
  return { board: controller.board() ?? board, controller, session, settings: defaultSettings() };
}

async function draw(timeline?: MapTimeline) {
  const context = contextOf();
  await act(async () => t.root.render(<CharacterMapView context={context} onClose={() => {}} timeline={timeline} />));
  // The first arrangement answers on a later turn where the page has no workers.
  await act(() => new Promise((r) => setTimeout(r, 30)));
  const tree = () => charactersOf(context.session).records().charRelTree as unknown as CharRelTree;
  return { context, tree };
}

const node = (name: string) => [...t.host.querySelectorAll<SVGGElement>(".qm-charmap-node")].find((g) => g.dataset.name === name)!;
const button = (text: string) => [...t.host.querySelectorAll("button")].find((b) => b.textContent?.trim() === text);
function clickNode(name: string) {
  act(() => void node(name).dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, button: 0 })));
  act(() => void t.host.querySelector(".qm-charmap-canvas")!.dispatchEvent(new MouseEvent("pointerup", { bubbles: true, button: 0 })));
}
const click = (el: Element | undefined) => act(() => (el as HTMLElement).click());

describe("CharacterMapView", () => {
  it("arranges a map never arranged as an onion and stores every position", async () => {
    const { tree } = await draw();
    expect(tree().view).toBe("onion");
    expect(Object.keys(tree().nodePositions).sort()).toEqual([HOSTILE, "Ada", "Bram", "Cora"].sort());
  });

  it("shows a name that looks like markup as text, on the canvas and in the panel, and makes no image of it", async () => {
    await draw();
    expect(node(HOSTILE).querySelector(".qm-charmap-name")?.textContent).toBe(HOSTILE);
    clickNode(HOSTILE);
    expect(t.host.querySelector(".qm-charmap-heading")?.textContent).toBe(HOSTILE);
    expect(t.host.querySelectorAll("img, image")).toHaveLength(0);
  });

  it("links two selected characters, and Ctrl+Z on the map takes the link back", async () => {
    const { tree } = await draw();
    clickNode("Ada");
    clickNode("Cora");
    click(button("+ Link these characters"));
    click(button("Add Connection (2 characters)"));
    expect(tree().relationships).toMatchObject([{ chars: ["Ada", "Cora"], label: "Ada, Cora", type: "other" }]);
    // The new relationship is selected in the panel.
    expect(button("Delete this relationship")).toBeDefined();
    act(() => {
      t.host.querySelector(".qm-charmap")!.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true, bubbles: true }));
    });
    expect(tree().relationships).toEqual([]);
  });

  it("suggests the pair that shares three scenes until it is marked as no relationship", async () => {
    const { tree } = await draw();
    expect(t.host.textContent).toContain("Relationships in your story · 1");
    expect(t.host.textContent).toContain("In 3 scenes together. No relationship yet.");
    click(button("Not a relationship"));
    expect(tree().notLinked).toEqual([["Ada", "Bram"]]);
    expect(t.host.textContent).not.toContain("Relationships in your story");
  });

  it("adds a third character to the selection and drops one clicked again", async () => {
    await draw();
    clickNode("Ada");
    clickNode("Bram");
    clickNode("Ada");
    expect(t.host.querySelector(".qm-charmap-heading")?.textContent).toBe("Bram");
  });

  it("offers the timeline only with story steps, and fades who has not come in yet", async () => {
    await draw();
    expect(button("Timeline")).toBeUndefined();
    await draw({
      unit: "chapter",
      steps: [
        { label: "Chapter 1", chars: ["Ada", "Bram"] },
        { label: "Chapter 2", chars: ["Cora"] },
      ],
    });
    click(button("Timeline"));
    click(t.host.querySelector('[aria-label="Step on"]') ?? undefined);
    expect(t.host.textContent).toContain("Chapter 1 of 2 · 2 characters");
    expect(node("Cora").getAttribute("opacity")).toBe("0.1");
    expect(node("Ada").getAttribute("opacity")).toBe("1");
  });
});
