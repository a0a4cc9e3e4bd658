// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";

vi.mock("../../../bridge", async (importOriginal) => ({ ...(await importOriginal<object>()), IS_DESKTOP: false }));

import { PlannerController, createMemorySession } from "../../../planner/controller";
import { testBoard } from "../../../planner/view/testBoards";
import { defaultSettings } from "../../../settings";
import { ScheduleWindowPanel } from "./ScheduleWindowPanel";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = "";
});

function mount(onClose: () => void) {
  const session = createMemorySession({ boards: [testBoard([{ track: "Part One", card: "Storm" }])] });
  const controller = new PlannerController({ session });
  const host = document.createElement("div");
  document.body.appendChild(host);
  act(() => {
    root = createRoot(host);
    root.render(
      <ScheduleWindowPanel
        id="schedule"
        context={{ board: controller.board()!, controller, session, settings: defaultSettings() }}
        onClose={onClose}
      />,
    );
  });
}

const escape = (target: EventTarget) =>
  act(() => void target.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true })));

describe("Escape over the Schedule", () => {
  it("closes the window from inside it, where focus lands on opening", () => {
    const onClose = vi.fn();
    mount(onClose);
    const overlay = document.querySelector(".qm-sched-backdrop")!;
    expect(document.activeElement).toBe(overlay);
    escape(overlay);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("leaves a dialog opened over it to take its own Escape", () => {
    const onClose = vi.fn();
    mount(onClose);
    const dialog = document.createElement("input");
    document.body.appendChild(dialog);
    escape(dialog);
    expect(onClose).not.toHaveBeenCalled();
  });
});
