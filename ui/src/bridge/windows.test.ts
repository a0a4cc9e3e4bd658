import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { fitDashboardWidth, hostOpenDashboard, openGuideWindow } from "./windows";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
});

function windowCalls() {
  return shell.calls.filter((c) => c.cmd !== "plugin:window|exists").map((c) => [c.cmd, c.args]);
}

describe("openGuideWindow", () => {
  it.each([
    {
      open: true,
      target: "sprints",
      calls: [
        ["plugin:event|emit_to", { target: "guide", event: "guide-goto", payload: "sprints" }],
        ["plugin:window|unminimize", { label: "guide" }],
        ["plugin:window|show", { label: "guide" }],
        ["plugin:window|set_focus", { label: "guide" }],
      ],
    },
    {
      open: true,
      target: undefined,
      calls: [
        ["plugin:window|unminimize", { label: "guide" }],
        ["plugin:window|show", { label: "guide" }],
        ["plugin:window|set_focus", { label: "guide" }],
      ],
    },
    { open: false, target: "sprints", calls: [["plugin:window|open_guide", { target: "sprints" }]] },
    { open: false, target: undefined, calls: [["plugin:window|open_guide", {}]] },
  ])("guide open: $open, target: $target", async ({ open, target, calls }) => {
    if (open) shell.windows.add("guide");
    await openGuideWindow(target);
    expect(windowCalls()).toEqual(calls);
  });
});

describe("hostOpenDashboard", () => {
  it.each([
    [
      true,
      [
        ["plugin:window|show", { label: "dashboard" }],
        ["plugin:window|set_focus", { label: "dashboard" }],
      ],
    ],
    [false, [["plugin:window|open_dashboard", {}]]],
  ])("dashboard open: %s", async (open, calls) => {
    if (open) shell.windows.add("dashboard");
    await hostOpenDashboard();
    expect(windowCalls()).toEqual(calls);
  });
});

describe("fitDashboardWidth", () => {
  it.each([
    [1299.6, 1300],
    [320.4, 320],
    [800, 800],
  ])("sends %s as %s", async (width, sent) => {
    await fitDashboardWidth(width);
    expect(shell.callsOf("fit_dashboard_width")).toEqual([{ width: sent }]);
  });
});
