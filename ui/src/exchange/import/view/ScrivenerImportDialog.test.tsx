// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import type { BinderGroup } from "../scrivener/binderModel";
import type { ScrivImportResult } from "../scrivener/scrivBoards";
import { node } from "../scrivener/scrivTesting";
import { ScrivenerImportDialog } from "./ScrivenerImportDialog";

const t = testRoot();

const groups: BinderGroup[] = [
  {
    node: node("D", "Draft", [
      node("P", "Part", [node("C1", "Ch 1", [node("a", "a"), node("b", "b")]), node("C2", "Ch 2", [node("c", "c")])]),
    ]),
    role: "manuscript",
  },
  { node: node("T", "Trash"), role: "exclude" },
];

function mount() {
  const onBuild = vi.fn<(r: ScrivImportResult) => void>();
  act(() => t.root.render(<ScrivenerImportDialog groups={groups} onBuild={onBuild} onCancel={() => {}} />));
  return onBuild;
}

const q = <T extends Element>(sel: string) => t.host.ownerDocument.querySelector<T>(sel)!;
const button = (label: string) => [...t.host.ownerDocument.querySelectorAll("button")].find((b) => b.textContent === label)!;

// Sets a form field the way typing or choosing does, through React's own value setter.
function setValue(el: HTMLInputElement | HTMLSelectElement, value: string) {
  const proto = el instanceof HTMLSelectElement ? HTMLSelectElement.prototype : HTMLInputElement.prototype;
  Object.getOwnPropertyDescriptor(proto, "value")!.set!.call(el, value);
  act(() => void el.dispatchEvent(new Event(el instanceof HTMLSelectElement ? "change" : "input", { bubbles: true })));
}

describe("the Scrivener import dialog", () => {
  it("suggests the chapter depth, lets − and + move it, and builds the boards that received a group", () => {
    const onBuild = mount();
    expect(q(".qm-scriv-counts").textContent).toBe("2 chapters, 3 scenes");
    act(() => button("−").click());
    expect(q(".qm-scriv-counts").textContent).toBe("1 chapter, 3 scenes");
    act(() => button("+").click());
    act(() => button("+").click());
    expect(q(".qm-scriv-depth span").textContent).toBe("2");

    setValue(q<HTMLInputElement>(".qm-scriv-board-name"), "  ");
    act(() => button("Build Project").click());
    const result = onBuild.mock.calls[0][0];
    expect(result.boards.map((b) => [b.name, b.groups.map((g) => [...g.chapterUuids])])).toEqual([["Board", [["C1", "C2"]]]]);
  });

  it("routes a group to an added board, and turns Build Project off when every group is skipped", () => {
    const onBuild = mount();
    act(() => button("+ Add").click());
    const route = q<HTMLSelectElement>('select[aria-label="Route for Draft"]');
    expect([...route.options].map((o) => o.textContent)).toEqual([
      "Manuscript",
      "Other",
      "Board 3",
      "Character Engine",
      "Location Engine",
      "Skip",
    ]);
    setValue(route, route.options[2].value);
    act(() => button("Build Project").click());
    expect(onBuild.mock.calls[0][0].boards.map((b) => b.name)).toEqual(["Board 3"]);

    setValue(route, "skip");
    expect(button("Build Project").disabled).toBe(true);
  });

  it("marks chapters by hand, never a group's own root", () => {
    const onBuild = mount();
    setValue(q<HTMLSelectElement>('select[aria-label="Chapters of Draft"]'), "manual");
    expect(t.host.ownerDocument.querySelector(".qm-scriv-row.is-root .qm-scriv-mark")).toBeNull();
    act(() => button("Part").click());
    act(() => button("Build Project").click());
    expect([...onBuild.mock.calls[0][0].boards[0].groups[0].chapterUuids]).toEqual(["P"]);
  });
});
