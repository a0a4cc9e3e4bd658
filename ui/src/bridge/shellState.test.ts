import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import { invoke } from "./transport";
import { createFakeShell, type FakeShell } from "./fakeShell";
import { hostEnforceMinWidth, hostSetAppZoom, hostSetMenuState, hostSetWindowTheme } from "./shellState";

let shell: FakeShell;

beforeEach(() => {
  shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
});

describe("keeping the shell in step", () => {
  const cases: { label: string; send: () => Promise<void>; cmd: string; args: Record<string, unknown> }[] = [
    {
      label: "a menu mark",
      send: () => hostSetMenuState({ cmd: "set_card_view", args: { active: "card-view-compact" } }),
      cmd: "set_card_view",
      args: { active: "card-view-compact" },
    },
    { label: "the window theme", send: () => hostSetWindowTheme("dark"), cmd: "plugin:window|set_theme", args: { theme: "dark" } },
    { label: "the zoom", send: () => hostSetAppZoom(125), cmd: "set_app_zoom", args: { percent: 125 } },
    { label: "the minimum width", send: () => hostEnforceMinWidth(1400), cmd: "enforce_min_width", args: { width: 1400 } },
  ];

  it.each(cases)("sends $label", async ({ send, cmd, args }) => {
    await send();
    expect(shell.callsOf(cmd)).toEqual([args]);
  });

  it.each(cases)("resolves when the shell refuses $label", async ({ send, cmd }) => {
    shell.failures.set(cmd, "unknown command");
    await expect(send()).resolves.toBeUndefined();
  });
});
