// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { defaultSettings } from "../../../../settings";
import { PlannerController } from "../../../../planner/controller/PlannerController";
import { createMemorySession } from "../../../../planner/controller/memorySession";
import { testBoard } from "../../../../planner/view/testBoards";
import { registerSlotScopeSource, type Board } from "../../../../planner/model";
import { ArcService } from "../../arcService";
import { ArcStore } from "../../arcStore";
import type { ArcKind } from "../../model";
import { focusArc, onArcPanelRequest, type ArcPanelRequest } from "../sideRequests";
import { ArcTypePills } from "../../view/ArcTypePills";
import { ArcSidePanel } from "./ArcSidePanel";

const t = testRoot();
const stops: (() => void)[] = [];
afterEach(() => stops.splice(0).forEach((stop) => stop()));

const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const button = (text: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === text)!;
const select = (label: string) => document.querySelector<HTMLSelectElement>(`select[aria-label="${label}"]`)!;
const options = (label: string) => [...select(label).options].map((o) => o.textContent);

function choose(label: string, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value")!.set!.call(select(label), value);
    select(label).dispatchEvent(new Event("change", { bubbles: true }));
  });
}

function typeInto(el: HTMLInputElement | HTMLTextAreaElement, value: string) {
  const proto = el instanceof HTMLInputElement ? HTMLInputElement.prototype : HTMLTextAreaElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function key(el: Element, k: string) {
  act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
}

/** A page of one board (three scenes, Mara and Tomas on them), its arcs service and its undo steps. */
function mount(kind: ArcKind, lists: Partial<Record<"storyQuestions" | "plantPayoffs" | "knowledgeItems", unknown[]>> = {}) {
  const board = testBoard([{ track: "One", card: "Arrival" }, { card: "The ledger" }, { card: "Crossing" }], {
    id: "A",
    sceneChars: [["Mara"], ["Tomas"], null],
  });
  const session = createMemorySession({ boards: [board], activeBoardId: "A" });
  let undoSteps = 0;
  const service = new ArcService(session, new ArcStore(null), () => undoSteps++);
  service.store.update({ storyQuestions: [], plantPayoffs: [], knowledgeItems: [], ...lists } as never);
  stops.push(registerSlotScopeSource(service.scopeSource()));
  const controller = new PlannerController({ session, pushUndo: () => undoSteps++, newId: () => "new-uid" });
  const render = () =>
    t.root.render(
      <ArcSidePanel
        kind={kind}
        service={service}
        TypePills={ArcTypePills}
        context={{ board: controller.board() as Board, controller, session, settings: defaultSettings() }}
        onClose={() => {}}
      />,
    );
  stops.push(session.subscribe(render), service.subscribe(render));
  act(render);
  return { service, session, steps: () => undoSteps };
}

describe("an arc side panel", () => {
  it("adds a question in edit mode, its title written as typed in one undo step", () => {
    const page = mount("sq");
    expect(document.querySelector(".qm-arcside-empty")?.textContent).toContain("“Will Hamlet avenge his father?”");
    click(button("+ Add Story Question Event"));
    const title = document.activeElement as HTMLInputElement;
    expect(title.classList.contains("qm-arcside-rename")).toBe(true);
    typeInto(title, "W");
    typeInto(title, "Who sank it?");
    expect(page.service.lists().storyQuestions[0]).toMatchObject({
      text: "Who sank it?",
      type: "central",
      status: "open",
      plannerIds: ["A"],
    });
    expect(page.steps()).toBe(2);
    key(title, "Enter");
    expect(document.querySelector(".qm-arcside-bar-title")?.textContent).toBe("Who sank it?");
    expect(document.querySelector("[data-panel-button]")).toBeNull();
  });

  it("marks a question answered when its answer scene is chosen, open again when cleared, and keeps a dropped one dropped", () => {
    const page = mount("sq", {
      storyQuestions: [{ id: "q", text: "Who?", type: "central", status: "open", raisedAt: 0, cardUid: "c0", stages: [] }],
    });
    click(button("Who?"));
    click(button("Edit Arc"));
    choose("Answered in", "2");
    expect(page.service.find("sq", "q")).toMatchObject({ answeredAt: 2, endCardUid: "c2", status: "answered" });
    choose("Answered in", "");
    expect(page.service.find("sq", "q")).toMatchObject({ answeredAt: null, endCardUid: null, status: "open" });
    choose("Status", "dropped");
    choose("Answered in", "1");
    expect(page.service.find("sq", "q")?.status).toBe("dropped");
  });

  it("offers a step chooser without the raised and answered scenes", () => {
    mount("sq", {
      storyQuestions: [{ id: "q", text: "Who?", status: "open", raisedAt: 0, cardUid: "c0", answeredAt: 2, endCardUid: "c2", stages: [] }],
    });
    click(button("Who?"));
    click(button("Edit Arc"));
    expect(options("Developed: add a scene")).toEqual(["+ add scene…", "02 · The ledger"]);
    choose("Developed: add a scene", "1");
    expect(document.querySelector(".qm-arcside-stepchip")?.textContent).toContain("The ledger");
  });

  it("writes a knowledge event's title when editing ends, even by Escape", () => {
    const page = mount("kn", { knowledgeItems: [{ id: "k", name: "Old", type: "reveal", status: "open" }] });
    click(button("Old"));
    click(document.querySelector('[aria-label="Rename"]')!);
    const title = document.querySelector<HTMLInputElement>(".qm-arcside-rename")!;
    typeInto(title, "The poison");
    expect(page.service.find("kn", "k")?.name).toBe("Old");
    key(title, "Escape");
    expect(page.service.find("kn", "k")?.name).toBe("The poison");
  });

  it("makes a new Orphan Scene for “+ new” beside Appears in, linked as a step", () => {
    const page = mount("pp", { plantPayoffs: [{ id: "p", name: "The brass key", type: "object", status: "open", appearances: [] }] });
    click(button("The brass key"));
    click(button("Edit Arc"));
    const appears = [...document.querySelectorAll(".qm-arcside-field")].find((f) => f.textContent?.startsWith("Appears in"))!;
    click(appears.querySelector("button")!);
    const board = page.session.getState().boards[0];
    const slot = board.titles!.indexOf("APPEARS: The brass key");
    expect(slot).toBeGreaterThanOrEqual(0);
    expect(page.service.find("pp", "p")).toMatchObject({ appearances: [slot] });
  });

  it("cycles a question's mark and files it under its section, and asks the page for the Arcs panel", () => {
    const asked: ArcPanelRequest[] = [];
    stops.push(onArcPanelRequest((r) => asked.push(r)));
    const page = mount("sq", { storyQuestions: [{ id: "q", text: "Who?", status: "open" }] });
    click(document.querySelector('[title="Cycle: open → answered → dropped"]')!);
    expect(page.service.find("sq", "q")?.status).toBe("answered");
    expect([...document.querySelectorAll(".qm-arcside-sechead")].map((h) => h.textContent)).toEqual(["▾Answered1"]);
    click(button("View all Arcs"));
    expect(asked).toEqual([{ kind: "open", tool: "arcs" }]);
  });

  it("opens an arc asked for by the Arcs panel in edit mode, past a filter, and Confirm goes back to the Arcs panel", () => {
    const asked: ArcPanelRequest[] = [];
    stops.push(onArcPanelRequest((r) => asked.push(r)));
    mount("sq", {
      storyQuestions: [
        { id: "q", text: "Who?", status: "open" },
        { id: "r", text: "Why?", status: "dropped" },
      ],
    });
    click(button("Open"));
    act(() => focusArc({ kind: "sq", id: "r", edit: true, fromMatrix: true }));
    expect(document.querySelector("[data-arc='r'] .qm-arcside-edit")).not.toBeNull();
    click(button("Confirm"));
    expect(asked.at(-1)).toEqual({ kind: "open", tool: "arcs" });
    expect(document.querySelector("[data-arc='r'] .qm-arcside-read")).not.toBeNull();
  });

  it("shows an arc's path view: one card per scene in chain, or what to do when there is none", () => {
    mount("kn", {
      knowledgeItems: [
        {
          id: "k",
          name: "The poison",
          type: "reveal",
          status: "open",
          raisedAt: 0,
          cardUid: "c0",
          stages: [2, 0],
          stageCardUids: ["c2", "c0"],
        },
        { id: "e", name: "Empty", type: "reveal", status: "open", stages: [] },
      ],
    });
    click(button("The poison"));
    click(button("View path ↗"));
    expect([...document.querySelectorAll(".qm-arcpath-band")].map((b) => b.textContent)).toEqual(["INTRODUCED", "ACTIVE"]);
    expect(document.querySelector(".qm-arcpath-head")?.textContent).toContain("2 scenes in chain");
    click(document.querySelector(".qm-modal-close")!);
    expect(document.querySelector(".qm-arcpath")).toBeNull();
    click(button("Empty"));
    click(button("View path ↗"));
    expect(document.querySelector(".qm-arcpath")?.textContent).toContain(
      "No scenes associated yet. Link this item in the Knowledge panel.",
    );
  });

  it("filters by any of the chosen characters, each chosen one removable", () => {
    mount("pp", {
      plantPayoffs: [
        { id: "a", name: "Key", type: "object", status: "open", charNames: ["Mara"] },
        { id: "b", name: "Rope", type: "object", status: "open", charNames: ["Tomas"] },
        { id: "c", name: "Tide", type: "object", status: "open" },
      ],
    });
    const listed = () => [...document.querySelectorAll(".qm-arcside-bar-title")].map((b) => b.textContent);
    choose("Character filter", "Mara");
    expect(listed()).toEqual(["Key"]);
    choose("Character filter", "Tomas");
    expect(listed()).toEqual(["Key", "Rope"]);
    expect(options("Character filter")).toEqual(["+ character"]);
    click(document.querySelector('[aria-label="Stop filtering by Mara"]')!);
    expect(listed()).toEqual(["Rope"]);
  });
});
