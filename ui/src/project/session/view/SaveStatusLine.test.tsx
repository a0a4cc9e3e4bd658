// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { saveStatusLine } from "../model/saveStatusLine";
import { SaveStatusLine } from "./SaveStatusLine";

const t = testRoot();

describe("SaveStatusLine", () => {
  it.each([
    ["auto", "Autosave failed — changes not saved yet"],
    ["manual", "Save failed"],
  ] as const)("shows a failed %s save as a warning with its sign", (how, text) => {
    const line = saveStatusLine({ currentPath: "/n.qlmr", status: { kind: "failed", at: null, how }, flash: null, autosaveEnabled: true });
    act(() => t.root.render(<SaveStatusLine line={line} />));
    const status = t.host.querySelector('[role="status"]');
    expect(status?.textContent).toBe(text);
    expect(status?.classList.contains("qm-save-status-warn")).toBe(true);
    expect(status?.querySelector(".qm-save-status-sign")).not.toBeNull();
  });

  it("draws a plain line without the sign, and nothing without a line", () => {
    act(() => t.root.render(<SaveStatusLine line={{ text: "Saving…", warn: false }} />));
    expect(t.host.querySelector(".qm-save-status-warn, .qm-save-status-sign")).toBeNull();
    expect(t.host.textContent).toBe("Saving…");
    act(() => t.root.render(<SaveStatusLine line={null} />));
    expect(t.host.textContent).toBe("");
  });
});
