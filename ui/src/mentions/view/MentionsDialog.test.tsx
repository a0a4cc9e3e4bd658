// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { OBJECT_MENTION_OPTIONS, type MentionFinding } from "../model";
import { MentionsDialog } from "./MentionsDialog";

const t = testRoot();
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const text = (sel: string) => [...document.querySelectorAll(sel)].map((e) => e.textContent);

describe("the mentions review", () => {
  it("in the objects' words, tells two findings of one name apart by id and hands back only the ticked ones", () => {
    const findings: MentionFinding<string>[] = [
      { id: "o1", name: "The key", matches: ["u1", "u2"] },
      { id: "o2", name: "The key", matches: ["u3"] },
    ];
    const onApply = vi.fn();
    const onClose = vi.fn();
    act(() => t.root.render(<MentionsDialog findings={findings} options={OBJECT_MENTION_OPTIONS} onApply={onApply} onClose={onClose} />));
    expect(text(".qm-modal-title, .qm-modal-subtitle, .qm-mentions-hint")).toEqual([
      "Object Mentions",
      "2 objects found in beat titles, synopses or text, not yet tagged",
      OBJECT_MENTION_OPTIONS.hint,
    ]);
    click(document.querySelectorAll(".qm-mentions-row input")[0]);
    expect(text(".qm-mentions-summary")).toEqual(["1 tag across 1 object"]);
    click([...document.querySelectorAll("button")].find((b) => b.textContent === "Apply")!);
    expect(onApply).toHaveBeenCalledWith([findings[1]]);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("with no findings says so, and the backdrop closes it without applying", () => {
    const onApply = vi.fn();
    const onClose = vi.fn();
    act(() => t.root.render(<MentionsDialog findings={[]} onApply={onApply} onClose={onClose} />));
    expect(text(".qm-modal-subtitle")).toEqual(["No untagged mentions found in beat titles, synopses or text."]);
    expect(document.querySelector(".qm-mentions-list")).toBeNull();
    act(() => void document.querySelector(".qm-modal-backdrop")!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect([onApply.mock.calls.length, onClose.mock.calls.length]).toEqual([0, 1]);
  });

  it("with every row unticked says so, and Apply can do nothing", () => {
    const findings: MentionFinding<string>[] = [
      { name: "Ada", matches: ["a"] },
      { name: "Bram", matches: ["b", "c"] },
    ];
    const onApply = vi.fn();
    act(() => t.root.render(<MentionsDialog findings={findings} onApply={onApply} onClose={() => {}} />));
    expect(text(".qm-mentions-summary")).toEqual(["3 tags across 2 characters"]);
    for (const box of document.querySelectorAll(".qm-mentions-row input")) click(box);
    const apply = [...document.querySelectorAll("button")].find((b) => b.textContent === "Apply")!;
    expect([text(".qm-mentions-summary")[0], (apply as HTMLButtonElement).disabled]).toEqual(["Nothing selected", true]);
    click(apply);
    expect(onApply).not.toHaveBeenCalled();
  });
});
