// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { SceneContextPanel } from "./SceneContextPanel";
import type { SceneArcFeed, SceneArcLists } from "../../model";

const t = testRoot();

function liveFeed(first: SceneArcLists) {
  let lists = first;
  const listeners = new Set<() => void>();
  const feed: SceneArcFeed = {
    scene: () => lists,
    targets: () => lists,
    subscribe: (l) => (listeners.add(l), () => void listeners.delete(l)),
  };
  const set = (next: SceneArcLists) => act(() => ((lists = next), listeners.forEach((l) => l())));
  return { feed, set };
}

const buttonNamed = (name: string) => [...t.host.querySelectorAll<HTMLButtonElement>("button")].find((b) => b.textContent === name)!;

describe("Scene Context's questions and plants", () => {
  it("lists the card's arcs as they change, and makes a question on the card from its form", () => {
    const { feed, set } = liveFeed({ storyQuestions: [], plants: [{ id: "p", label: "Locket", color: "#0d9488", subtype: "object" }] });
    const onCreateSq = vi.fn(() => null);
    act(() => t.root.render(<SceneContextPanel request={{ chars: [], slotIdx: 3, stackIdx: -1, sceneArcs: feed, onCreateSq }} />));
    expect(t.host.textContent).toContain("No story questions yet.");
    expect(t.host.textContent).toContain("Locket");
    act(() => buttonNamed("+ Add a story question").click());
    const field = t.host.querySelector<HTMLTextAreaElement>('textarea[placeholder="Central question…"]')!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(field, "  Who lied? ");
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => void field.dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true })));
    expect(onCreateSq).toHaveBeenCalledWith("Who lied?", "central", { slotIdx: 3, stackIdx: -1 });
    set({ storyQuestions: [{ id: "q", label: "Who lied?", color: "#f59e0b", subtype: "central" }], plants: [] });
    expect(t.host.querySelector('[data-arc-id="q"]')?.textContent).toContain("Who lied?");
    expect(t.host.textContent).toContain("No plants yet.");
  });

  it("is left out where the planner gives no arcs", () => {
    act(() => t.root.render(<SceneContextPanel request={{ chars: [] }} />));
    expect(t.host.textContent).not.toContain("Story Questions");
  });
});
