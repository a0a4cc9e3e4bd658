// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it } from "vitest";
import { buildPlanContext, sanitiseSchedule } from "../../model";
import { workInsights } from "../model/workInsights";
import { WritingTab } from "./WritingTab";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const NOW = new Date(2026, 11, 28, 10).getTime();
let root: Root | null = null;

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = "";
});

const HOUR = 3600_000;

describe("How you work", () => {
  it("lists the record's findings, then what a scene costs, in the tab's order", () => {
    const cards = ["a", "b", "c"].map((uid) => ({ uid, target: null, written: 1000 }));
    const schedule = sanitiseSchedule({
      projects: { p: { name: "Harbour", state: "production", books: [{ id: "p:b", name: "Harbour", cards }] } },
      sceneTime: { p: { a: 1800, b: 2400, c: 3000 } },
    });
    const ctx = buildPlanContext({
      schedule,
      now: NOW,
      open: {
        id: "p",
        activeBoardId: "b",
        summary: { id: "p", name: "Harbour", path: "/harbour.qlmr", books: schedule.projects.p.books, activeSecByDay: {} },
        cards: [],
        activeSecByDay: null,
      },
    });
    const sessions = Array.from({ length: 6 }, (_, i) => ({ start: i * 24 * HOUR + 7 * HOUR, activeSec: 1800, net: 900 }));
    const work = workInsights({
      recordOn: true,
      sessions,
      inserts: 5000,
      deletes: 1000,
      devSec: 0,
      writeSec: 0,
      hourOf: (ms) => Math.floor(ms / HOUR) % 24,
    });
    const host = document.createElement("div");
    document.body.appendChild(host);
    act(() => {
      root = createRoot(host);
      root.render(<WritingTab ctx={ctx} work={work} />);
    });
    const section = host.querySelector('[aria-label="How you work"]')!;
    expect(section.textContent).toContain("80%of what you type stays in");
    expect([...section.querySelectorAll("p")].map((p) => p.textContent).slice(1)).toEqual([
      "You write most between 07:00 and 09:00: 100% of your writing time.",
      "A scene takes you about 40 minutes of writing, about 40 minutes for every 1,000 words, from 3 scenes.",
    ]);
  });

  it("charts the minutes by the hour sessions start, marking the best two hours", () => {
    const ctx = buildPlanContext({ schedule: sanitiseSchedule({}), now: NOW, open: null });
    const sessions = Array.from({ length: 6 }, (_, i) => ({ start: i * 24 * HOUR + 7 * HOUR, activeSec: 1800, net: 900 }));
    const work = workInsights({
      recordOn: true,
      sessions,
      inserts: 0,
      deletes: 0,
      devSec: 0,
      writeSec: 0,
      hourOf: (ms) => Math.floor(ms / HOUR) % 24,
    });
    const host = document.createElement("div");
    document.body.appendChild(host);
    act(() => {
      root = createRoot(host);
      root.render(<WritingTab ctx={ctx} work={work} />);
    });
    const chart = host.querySelector('[aria-label="When you write"] svg')!;
    const marked = [...chart.querySelectorAll("rect.qm-sched-bar-done")].map((r) => r.querySelector("title")?.textContent);
    expect(marked).toEqual(["07:00: 180", "08:00: 0"]);
  });
});
