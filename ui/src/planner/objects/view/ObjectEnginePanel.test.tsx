// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { PanelContext } from "../../toolbar";
import { newObject, objectsOf, requestObjectScan, type ObjectsStore } from "..";
import { sceneBoard } from "../model/testObjects";
import { ObjectEnginePanel } from "./ObjectEnginePanel";

const t = testRoot();
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const button = (label: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === label)!;
const text = (sel: string) => [...document.querySelectorAll(sel)].map((e) => e.textContent);

function typeInto(el: HTMLTextAreaElement, value: string) {
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

const otherBoard = sceneBoard(2, [], { id: "b2", name: "Second Draft", slotUids: ["v0", "v1"], titles: ["Dawn", "The Ferry"] });

/** Mounts the panel; `prepare` fills the page's objects before it opens. */
function render(prepare: (store: ObjectsStore) => void = () => {}) {
  const board = sceneBoard(3, [], { titles: ["The lantern gutters", "Nothing here", "She lights the LANTERN"] });
  const session = { markUnsaved: vi.fn(), getState: () => ({ boards: [board, otherBoard], activeBoardId: "b1" }) };
  prepare(objectsOf(session));
  const context = { board, session, controller: {}, settings: {} } as unknown as PanelContext;
  act(() => t.root.render(<ObjectEnginePanel id="objects" context={context} onClose={() => {}} />));
  return { store: objectsOf(session), session };
}

describe("the Object Engine", () => {
  it("adds a pasted list, removes an object through its question, and marks the project unsaved", () => {
    const { store, session } = render();
    typeInto(document.querySelector("textarea")!, "1. Lantern\n- Map\n• lantern\nRope");
    click(button("Add Object"));
    expect(text(".qm-objects-list-name").sort()).toEqual(["Lantern", "Map", "Rope"]);
    expect(session.markUnsaved).toHaveBeenCalled();

    store.change(store.objects()[0].id, (o) => ({
      ...o,
      facts: [{ id: "f1", category: "", text: "brass", date: null, cardUids: [] }],
      cardUids: ["u0"],
    }));
    click([...document.querySelectorAll(".qm-objects-list-row")].find((r) => r.textContent?.includes("Lantern"))!);
    click(button("Remove Object"));
    expect(document.querySelector('[role="alertdialog"]')?.textContent).toContain("Remove “Lantern”?");
    expect(text(".qm-objects-removal li")).toEqual(["1 fact", "0 history entries", "1 tagged scene"]);
    click(button("Permanently Delete"));
    expect(text(".qm-objects-list-name").sort()).toEqual(["Map", "Rope"]);
  });

  it("reviews found mentions and tags the ticked ones", () => {
    const { store } = render();
    typeInto(document.querySelector("textarea")!, "Lantern");
    click(button("Add Object"));
    click(button("Scan beats for object mentions"));
    expect(document.querySelector(".qm-modal-title")?.textContent).toBe("Object Mentions");
    click(button("Apply"));
    expect(store.objects()[0].cardUids).toEqual(["u0", "u2"]);
  });

  it.each([
    ["asked before the panel opens", true],
    ["asked while it is open", false],
  ])("runs a scan %s and shows its findings here", (_name, before) => {
    if (before) requestObjectScan();
    const { store } = render((s) => s.update(() => [{ ...newObject("Lantern") }]));
    if (!before) {
      expect(document.querySelector(".qm-modal-title")).toBeNull();
      act(() => requestObjectScan());
    }
    expect(document.querySelector(".qm-modal-title")?.textContent).toBe("Object Mentions");
    click(button("Apply"));
    expect(store.objects()[0].cardUids).toEqual(["u0", "u2"]);
  });

  it("adds a scene of another board to the story path and lists it under that board", () => {
    const { store } = render();
    typeInto(document.querySelector("textarea")!, "Lantern");
    click(button("Add Object"));
    click(document.querySelector(".qm-objects-list-row")!);
    click(button("Story path"));
    const add = document.querySelector<HTMLSelectElement>(".qm-objects-path-add")!;
    expect([...add.querySelectorAll("optgroup")].map((g) => g.label)).toEqual(["Second Draft"]);
    act(() => {
      add.value = "v1";
      add.dispatchEvent(new Event("change", { bubbles: true }));
    });
    expect(store.objects()[0].cardUids).toEqual(["v1"]);
    expect(text(".qm-objects-path-board-name")).toEqual(["On Second Draft"]);
    expect(text(".qm-objects-path-board .qm-objects-path-title")).toEqual(["The Ferry"]);
  });
});
