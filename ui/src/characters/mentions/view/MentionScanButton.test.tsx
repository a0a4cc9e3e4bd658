// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { defaultSettings } from "../../../settings";
import { PlannerController } from "../../../planner/controller";
import { createMemorySession } from "../../../planner/controller/memorySession";
import type { Board } from "../../../planner/model";
import { testBoard } from "../../../planner/view/testBoards";
import { MentionScanButton } from "./MentionScanButton";

const t = testRoot();
const HOSTILE = "<img src=x onerror=alert(1)>";
const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const button = (text: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === text)!;
const text = (sel: string) => [...document.querySelectorAll(sel)].map((e) => e.textContent);

function mount() {
  const board = testBoard([{ card: "Ada at the lamp" }, { card: `${HOSTILE} and Ada` }, { card: "Bram sleeps" }, { card: null }], {
    id: "here",
    sceneChars: [null, null, [HOSTILE, "Ada"], null],
  });
  const session = createMemorySession({ boards: [board], activeBoardId: "here" });
  const pushUndo = vi.fn();
  const controller = new PlannerController({ session, pushUndo });
  const render = () =>
    t.root.render(<MentionScanButton context={{ board: controller.board() as Board, controller, session, settings: defaultSettings() }} />);
  act(render);
  const chars = () => (session.getState().boards[0].sceneChars ?? []).slice(0, 3);
  return { pushUndo, chars };
}

describe("the scan for character mentions", () => {
  it("lists untagged names as text, and Apply tags the ticked ones as one undo step", () => {
    const { pushUndo, chars } = mount();
    click(document.querySelector('[title="Scan beats for character mentions"]')!);
    expect(text(".qm-modal-title")).toEqual(["Character Mentions"]);
    expect(text(".qm-mentions-name")).toEqual(["Ada", HOSTILE]);
    expect(text(".qm-mentions-count")).toEqual(["2 cards", "1 card"]);
    expect(document.querySelector(".qm-modal img")).toBeNull();
    expect(text(".qm-mentions-summary")).toEqual(["3 tags across 2 characters"]);

    const boxes = [...document.querySelectorAll<HTMLInputElement>(".qm-mentions-row input")];
    click(boxes[1]);
    expect(text(".qm-mentions-summary")).toEqual(["2 tags across 1 character"]);
    click(button("Apply"));
    expect(document.querySelector(".qm-modal")).toBeNull();
    expect(pushUndo).toHaveBeenCalledTimes(1);
    expect(chars()).toEqual([["Ada"], ["Ada"], [HOSTILE, "Ada"]]);
  });

  it("with nothing ticked Apply is disabled, and × closes without a change", () => {
    const { pushUndo, chars } = mount();
    click(document.querySelector('[title="Scan beats for character mentions"]')!);
    for (const box of document.querySelectorAll(".qm-mentions-row input")) click(box);
    expect(text(".qm-mentions-summary")).toEqual(["Nothing selected"]);
    expect(button("Apply").disabled).toBe(true);
    click(document.querySelector(".qm-modal-close")!);
    expect(document.querySelector(".qm-modal")).toBeNull();
    expect(pushUndo).not.toHaveBeenCalled();
    expect(chars()).toEqual([null, null, [HOSTILE, "Ada"]]);
  });
});
