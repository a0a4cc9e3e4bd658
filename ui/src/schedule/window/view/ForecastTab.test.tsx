// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it } from "vitest";
import { buildPlanContext, sanitiseSchedule, type PayDebt } from "../../model";
import { ForecastTab } from "./ForecastTab";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = "";
});

function findings(payDebt: PayDebt | null): string[] {
  const ctx = buildPlanContext({
    schedule: sanitiseSchedule({}),
    now: new Date(2026, 2, 4, 10).getTime(),
    open: { id: "p", summary: null, activeBoardId: null, cards: [], activeSecByDay: null, payDebt },
  });
  const host = document.createElement("div");
  document.body.appendChild(host);
  act(() => {
    root = createRoot(host);
    root.render(<ForecastTab ctx={ctx} />);
  });
  return [...host.querySelectorAll(".qm-sched-findings li")].map((p) => p.textContent ?? "");
}

describe("the forecast's findings", () => {
  it.each([
    [
      "names the open project's open threads",
      { plants: 2, questions: 1, scenesLeft: 12, scenesTotal: 20, pressing: false },
      "In the open project, 2 plants have no payoff and 1 question no answer, with 12 scenes left to write.",
    ],
    ["says nothing of threads when none are open", { plants: 0, questions: 0, scenesLeft: 3, scenesTotal: 20, pressing: false }, null],
  ])("%s", (_name, debt, line) => {
    const lines = findings(debt).filter((t) => t.startsWith("In the open project"));
    expect(lines).toEqual(line ? [line] : []);
  });
});
