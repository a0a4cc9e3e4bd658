// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { SceneContextPanel } from "./SceneContextPanel";
import type { CharEntries, CharEntriesEdit } from "../model";
import type { SceneContextRequest } from "./useSceneContext";

const t = testRoot();

function draw(request: SceneContextRequest) {
  act(() => t.root.render(<SceneContextPanel request={request} />));
}

const q = <T extends Element>(css: string) => t.host.querySelector<T>(css)!;
const buttonNamed = (name: string) => [...t.host.querySelectorAll<HTMLButtonElement>("button")].find((b) => b.textContent === name)!;

function setValue(el: HTMLTextAreaElement | HTMLSelectElement, value: string) {
  const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLTextAreaElement.prototype;
  act(() => {
    Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(el, value);
    el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? "change" : "input", { bubbles: true }));
  });
}

describe("the Scene Context panel", () => {
  it("stores Scene Goals as the card's purpose, an emptied field as null", () => {
    const onPurposeChange = vi.fn();
    draw({ chars: [], purpose: { goal: null, conflict: "The tide", outcome: null }, onPurposeChange });
    const goal = q<HTMLTextAreaElement>('textarea[aria-label="Scene Goal"]');
    setValue(goal, "Reach the boat");
    expect(onPurposeChange).toHaveBeenLastCalledWith({ goal: "Reach the boat", conflict: "The tide", outcome: null });
    setValue(q<HTMLTextAreaElement>('textarea[aria-label="Scene Conflict"]'), "");
    expect(onPurposeChange).toHaveBeenLastCalledWith({ goal: "Reach the boat", conflict: null, outcome: null });
  });

  it("adds a fact that points at the scene's slot and takes it out of the scene again, keeping what others added meanwhile", () => {
    // An entry another editor added after the panel opened.
    let stored: CharEntries = { Ada: [{ id: "elsewhere", category: "skills", text: "Swims", sceneRefs: [2] }] };
    const onCharFactsChange = vi.fn((edit: CharEntriesEdit) => void (stored = edit(stored)));
    draw({ chars: ["Ada", "Bo"], slotIdx: 6, charFacts: {}, onCharFactsChange, onCharBackstoryChange: () => {} });
    setValue(q<HTMLSelectElement>('select[aria-label="Character"]'), "Bo");
    act(() => buttonNamed("Facts").click());
    setValue(q<HTMLSelectElement>('select[aria-label="Category"]'), "secrets");
    setValue(q<HTMLTextAreaElement>('textarea[aria-label="Entry text"]'), "  Forged the will ");
    act(() => buttonNamed("+ Add").click());
    expect(stored.Bo).toEqual([
      { id: expect.stringMatching(/^\d+-[0-9a-z]+$/), category: "secrets", text: "Forged the will", sceneRefs: [6] },
    ]);
    expect(stored.Ada).toHaveLength(1);
    expect(t.host.querySelector(".qm-scx-entry-text")?.textContent).toBe("Forged the will");
    act(() => q<HTMLButtonElement>('button[title="Remove from scene"]').click());
    expect(stored.Bo[0].sceneRefs).toEqual([]);
    expect(t.host.textContent).toContain("No entries for this scene yet. Add one above.");
  });

  it("offers no facts or backstory for a card without a slot", () => {
    draw({ chars: ["Ada"], onMotivationsChange: () => {}, onCharFactsChange: () => {}, onCharBackstoryChange: () => {} });
    expect(buttonNamed("Motivation").disabled).toBe(false);
    expect(buttonNamed("Facts").disabled).toBe(true);
    expect(buttonNamed("Backstory").disabled).toBe(true);
  });

  it.each([
    [[], ["Add characters to this scene to get started.", "Tag two or more characters on this scene to see how they see each other."]],
    [["Ada", "Bo"], ["No connections or reactions between these characters yet. Make them in the Character Motivation Matrix."]],
  ])("with the characters %j says what to do", (chars, texts) => {
    draw({ chars });
    for (const text of texts) expect(t.host.textContent).toContain(text);
  });
});
