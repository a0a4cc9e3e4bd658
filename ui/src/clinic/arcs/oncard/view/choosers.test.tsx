// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { fixtureBoard } from "../../model/arcFixture";
import { ArcService } from "../../arcService";
import { ArcStore } from "../../arcStore";
import type { ArcCardRef } from "../model";
import { PlantsChooser } from "./PlantsChooser";
import { QuestionsChooser } from "./QuestionsChooser";

const t = testRoot();
const board = fixtureBoard();
const card: ArcCardRef = { slot: 1, stack: null, uid: "u1", title: "The Letter", pov: null, chars: ["Mara"], location: null };

function service(records: Record<string, unknown[]> = {}) {
  const session = {
    getState: () => ({ ready: true, boards: [board], activeBoardId: "A", activeBoard: board }),
    subscribe: () => () => {},
    updateActiveBoard: () => {},
    markUnsaved: vi.fn(),
  };
  const undo = vi.fn();
  const s = new ArcService(session, new ArcStore(null), undo);
  s.store.update(records as never);
  return { s, undo };
}

const buttons = (name: string) => [...document.querySelectorAll<HTMLButtonElement>("button")].filter((b) => b.textContent === name);
const rowOf = (id: string) => document.querySelector<HTMLElement>(`[data-arc-id="${id}"]`)!;
const sectionTitles = () => [...document.querySelectorAll(".qm-arcchooser-head")].map((h) => h.textContent);

function type(el: HTMLInputElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
const press = (el: Element, key: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true })));
const click = (el: Element) => act(() => void (el as HTMLElement).click());

describe("the Plants chooser", () => {
  it("makes a plant on this card with Enter, as one undo step, and closes", () => {
    const { s, undo } = service();
    const onClose = vi.fn();
    act(() => t.root.render(<PlantsChooser service={s} card={card} anchor={null} onClose={onClose} />));
    expect(document.body.textContent).toContain("No plants yet.\nName one above to get started.");
    click(buttons("Symbol")[0]);
    const field = document.querySelector<HTMLInputElement>('input[placeholder="Name a new plant…"]')!;
    type(field, "  The silver key ");
    press(field, "Enter");
    expect(s.lists().plantPayoffs).toEqual([
      expect.objectContaining({ name: "The silver key", type: "symbol", plantedAt: 1, cardUid: "u1", stackIdx: null, plannerIds: ["A"] }),
    ]);
    expect(String(s.lists().plantPayoffs[0].id)).toMatch(/^pp-\d+-/);
    expect(undo).toHaveBeenCalledTimes(1);
    expect(onClose).toHaveBeenCalled();
  });

  it("pays a plant off here and lists it as linked; filters once there are more than three", () => {
    const plants = ["Locket", "Map", "Knife", "Song"].map((name, i) => ({ id: `p${i}`, name, type: "object", status: "open" }));
    const { s } = service({ plantPayoffs: plants });
    act(() => t.root.render(<PlantsChooser service={s} card={card} anchor={null} onClose={() => {}} />));
    click([...rowOf("p2").querySelectorAll("button")].find((b) => b.textContent === "payoff")!);
    expect(s.find("pp", "p2")).toMatchObject({ payoffAt: 1, endCardUid: "u1", status: "paid-off" });
    expect(sectionTitles()).toEqual(["Linked to this scene 1", "Other plants 3"]);
    const filter = document.querySelector<HTMLInputElement>('input[placeholder="Filter plants…"]')!;
    type(filter, "zzz");
    expect(document.body.textContent).toContain('No plants match "zzz"');
  });
});

describe("the Questions chooser", () => {
  it("raises questions on this card and stays open; suggests those naming the card's characters", () => {
    const { s } = service({ storyQuestions: [{ id: "q1", text: "Can Mara trust him?", type: "theme", status: "open" }] });
    const onClose = vi.fn();
    act(() => t.root.render(<QuestionsChooser service={s} card={card} anchor={null} onClose={onClose} />));
    expect(sectionTitles()).toEqual(["Suggested 1based on characters & location"]);
    const field = document.querySelector<HTMLInputElement>('input[placeholder="Raise a new question…"]')!;
    type(field, "Who sent the letter?");
    click(buttons("+")[0]);
    expect(s.lists().storyQuestions[1]).toMatchObject({ text: "Who sent the letter?", type: "central", raisedAt: 1, cardUid: "u1" });
    expect(onClose).not.toHaveBeenCalled();
    expect(sectionTitles()[0]).toBe("Linked to this scene 1");
  });

  it("makes knowledge active on this card from its tab", () => {
    const { s } = service();
    act(() => t.root.render(<QuestionsChooser service={s} card={card} anchor={null} onClose={() => {}} />));
    click(document.querySelectorAll('[role="tab"]')[1]);
    const field = document.querySelector<HTMLInputElement>('input[placeholder="Name new story knowledge…"]')!;
    type(field, "She is his sister");
    press(field, "Enter");
    expect(s.lists().knowledgeItems[0]).toMatchObject({
      name: "She is his sister",
      type: "reveal",
      raisedAt: 1,
      stages: [1],
      stageCardUids: ["u1"],
    });
    expect(s.lists().knowledgeItems[0].plannerIds).toBeUndefined();
    expect(rowOf(String(s.lists().knowledgeItems[0].id)).querySelector('[aria-pressed="true"]')?.textContent).toBe("introduced");
  });
});

describe("a chooser whose card has gone", () => {
  it("changes nothing and closes", () => {
    const { s } = service({ plantPayoffs: [{ id: "p", name: "Locket", status: "open" }] });
    const onClose = vi.fn();
    act(() => t.root.render(<PlantsChooser service={s} card={card} anchor={null} onClose={onClose} live={() => false} />));
    click([...rowOf("p").querySelectorAll("button")].find((b) => b.textContent === "plant")!);
    expect(s.find("pp", "p")).toEqual({ id: "p", name: "Locket", status: "open" });
    expect(onClose).toHaveBeenCalled();
  });
});
