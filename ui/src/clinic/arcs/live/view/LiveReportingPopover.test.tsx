// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { EMPTY_REPORT, type LiveReport } from "../model";
import { LiveReportingPopover } from "./LiveReportingPopover";

const t = testRoot();

const finding = {
  ruleId: "static-run",
  category: "Pacing",
  severity: "warn",
  subject: "Scenes 04–06",
  detail: "3 consecutive static",
  fromSlot: 3,
  toSlot: 5,
} as const;
const warning = { key: "w", message: "Two places at once", where: "Scene 09", slot: 8, stack: 1 };

function show(report: LiveReport) {
  const calls: string[] = [];
  const props = {
    report,
    anchor: { left: 10, bottom: 40 },
    groupWord: "Chapters",
    onSwitch: vi.fn(),
    onArc: vi.fn(),
    onCard: (slot: number, stack: number | null) => calls.push(`card ${slot}.${stack}`),
    onGoal: vi.fn(),
    canGoal: () => true,
    onDetailed: () => calls.push("reports"),
    onClose: () => calls.push("close"),
  };
  act(() => t.root.render(<LiveReportingPopover {...props} />));
  return calls;
}

const text = (css: string) => [...t.host.querySelectorAll(css)].map((e) => e.textContent);
const click = (el: Element | null | undefined) => act(() => (el as HTMLElement).click());

describe("the Live Reporting list", () => {
  it("closes before it brings a finding's first scene into view", () => {
    const calls = show({ ...EMPTY_REPORT, findings: [finding] });
    click(t.host.querySelector(".qm-live-rows .qm-live-row"));
    expect(calls).toEqual(["close", "card 3.null"]);
  });

  it("opens a continuity warning at its card, stack and all", () => {
    const calls = show({ ...EMPTY_REPORT, findings: [finding], continuity: [warning] });
    expect(text(".qm-live-tab")).toEqual(["Continuity1", "Pacing1"]);
    click(t.host.querySelector(".qm-live-rows .qm-live-row"));
    expect(calls).toEqual(["close", "card 8.1"]);
  });

  it.each([
    { why: "on with nothing", report: EMPTY_REPORT, empty: ["Nothing to flag right now."], tabs: [] },
    {
      why: "off, with continuity still shown",
      report: { ...EMPTY_REPORT, on: false, findings: [finding], continuity: [warning] },
      empty: ["Live Reporting is off. Nothing is being watched while you write."],
      tabs: ["Continuity1"],
    },
  ])("$why", ({ report, empty, tabs }) => {
    show(report);
    expect(text(".qm-live-empty")).toEqual(empty);
    expect(text(".qm-live-tab")).toEqual(tabs);
    expect(t.host.querySelector('[role="switch"]')?.textContent).toBe(report.on ? "On" : "Off");
  });

  it("opens the detailed reports and closes", () => {
    const calls = show(EMPTY_REPORT);
    click([...t.host.querySelectorAll("button")].find((b) => b.textContent === "View detailed reporting →"));
    expect(calls).toEqual(["close", "reports"]);
  });
});
