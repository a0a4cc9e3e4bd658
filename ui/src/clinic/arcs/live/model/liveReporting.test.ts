import { describe, expect, it } from "vitest";
import { buildUidIndex, cardDataList, type Board } from "../../../../planner/model";
import { ProseMeasurer } from "../../measured/model";
import type { Finding } from "../../patterns/model";
import {
  bannerText,
  chosenTab,
  createLiveEvaluator,
  EMPTY_REPORT,
  liveCount,
  liveHelp,
  liveTabs,
  liveTone,
  NO_WATCH,
  outOfOrderArcs,
  popoverWidth,
  watchOutOfOrder,
  type LiveInputs,
  type LiveReport,
  type OutOfOrderArc,
} from ".";

const finding = (over: Partial<Finding>): Finding => ({
  ruleId: "static-run",
  category: "Pacing",
  severity: "warn",
  subject: "Scenes 01–03",
  detail: "3 consecutive static",
  fromSlot: 0,
  toSlot: 2,
  ...over,
});
const arc = (id: string, name = `Arc ${id}`): OutOfOrderArc => ({ kind: "pp", id, name, warning: "its payoff comes before its plant" });
const row = { key: "w1", message: "Two places at once", where: "Scene 02", slot: 1, stack: null };
const planRow = {
  uid: "u1",
  measure: "S" as const,
  planned: 3 as const,
  measured: 1 as const,
  slot: 1,
  stack: null,
  label: "Scene 02",
  title: "T",
};
const report = (over: Partial<LiveReport>): LiveReport => ({ ...EMPTY_REPORT, ...over });

describe("the button and the tabs", () => {
  it.each([
    {
      why: "nothing found",
      r: report({}),
      count: 0,
      tone: null,
      help: "Nothing needs your attention right now.",
      tabs: [],
    },
    {
      why: "one warning finding",
      r: report({ findings: [finding({})] }),
      count: 1,
      tone: "warn",
      help: "You have 1 note to look at.",
      tabs: ["Pacing 1"],
    },
    {
      why: "an information finding only is not amber",
      r: report({ findings: [finding({ ruleId: "character-quiet", category: "Character", severity: "info" })] }),
      count: 1,
      tone: null,
      help: "You have 1 note to look at.",
      tabs: ["Character 1"],
    },
    {
      why: "every kind in its order",
      r: report({
        findings: [finding({ category: "Setups & payoffs", ruleId: "plant-unpaid" }), finding({})],
        plan: [planRow],
        continuity: [row],
        outOfOrder: [arc("a")],
      }),
      count: 5,
      tone: "alert",
      help: "You have 5 notes to look at.",
      tabs: ["Against the plan 1", "Continuity 1", "Pacing 1", "Setups & payoffs 1"],
    },
    {
      why: "off: only the arcs and continuity count, and no tab but Continuity",
      r: report({ on: false, findings: [finding({})], plan: [planRow], continuity: [row], outOfOrder: [arc("a")] }),
      count: 2,
      tone: "alert",
      help: "Live Reporting is turned off.",
      tabs: ["Continuity 1"],
    },
    {
      why: "continuity hidden by the setting",
      r: report({ continuityOn: false, continuity: [row], findings: [finding({ severity: "info" })] }),
      count: 1,
      tone: null,
      help: "You have 1 note to look at.",
      tabs: ["Pacing 1"],
    },
  ])("$why", ({ r, count, tone, help, tabs }) => {
    expect(liveCount(r)).toBe(count);
    expect(liveTone(r)).toBe(tone);
    expect(liveHelp(r).endsWith(help)).toBe(true);
    expect(liveTabs(r).map((t) => `${t.label} ${t.count}`)).toEqual(tabs);
  });

  it("keeps the chosen tab while it exists, else takes the first", () => {
    const tabs = liveTabs(report({ findings: [finding({}), finding({ category: "Setting", severity: "info" })] }));
    expect(chosenTab(tabs, "Setting")).toBe("Setting");
    expect(chosenTab(tabs, "plan")).toBe("Pacing");
    expect(chosenTab([], "Setting")).toBeNull();
  });

  it.each([
    { tabs: 1, plan: false, width: 520 },
    { tabs: 4, plan: false, width: 536 },
    { tabs: 2, plan: true, width: 790 },
    { tabs: 7, plan: true, width: 920 },
  ])("$tabs tabs (plan $plan) make the list $width px wide", ({ tabs, plan, width }) => {
    const list = Array.from({ length: tabs }, (_, i) => ({
      id: i === 0 && plan ? ("plan" as const) : ("Pacing" as const),
      label: "",
      count: 1,
    }));
    expect(popoverWidth(list)).toBe(width);
  });
});

describe("arcs out of order", () => {
  it("names each arc by its text or name, else its kind's untitled word", () => {
    const lists = {
      storyQuestions: [
        { id: "q1", text: "  Who lit the fire?  " },
        { id: "q2", text: "" },
      ],
      plantPayoffs: [{ id: "p1", name: "The (odd) key+" }],
      knowledgeItems: [{ id: "k1", name: "Fine" }],
    };
    const check = (_kind: string, item: Record<string, unknown>) => (item.id === "k1" ? null : "out");
    expect(outOfOrderArcs(lists, check).map((a) => a.name)).toEqual(["Who lit the fire?", "Untitled question", "The (odd) key+"]);
    expect(outOfOrderArcs(lists, null)).toEqual([]);
  });

  it("cuts a long name at 60 characters in the banner and counts the others", () => {
    const long = arc("a", "x".repeat(70));
    expect(bannerText(long, 0)).toBe(`\u201c${"x".repeat(60)}…\u201d: its payoff comes before its plant.`);
    expect(bannerText(arc("a", "Key"), 1)).toBe("\u201cKey\u201d: its payoff comes before its plant, and 1 more arc is out of order.");
    expect(bannerText(arc("a", "Key"), 3)).toBe("\u201cKey\u201d: its payoff comes before its plant, and 3 more arcs are out of order.");
    expect(bannerText({ ...arc("a", "Key"), warning: "Answered before it is raised." }, 1)).toBe(
      "\u201cKey\u201d: Answered before it is raised, and 1 more arc is out of order.",
    );
  });

  // Each step: the board, whether the Chapters view shows, the arcs out of order; then what the banner shows.
  it.each([
    {
      why: "the first look only remembers",
      steps: [{ board: "b1", view: true, arcs: ["a"], shown: null }],
    },
    {
      why: "an arc that joins raises the banner, two at once name the first",
      steps: [
        { board: "b1", view: true, arcs: [], shown: null },
        { board: "b1", view: true, arcs: ["a", "b"], shown: "a+1" },
      ],
    },
    {
      why: "the banner goes once its arc is in order again",
      steps: [
        { board: "b1", view: true, arcs: [], shown: null },
        { board: "b1", view: true, arcs: ["a", "b"], shown: "a+1" },
        { board: "b1", view: true, arcs: ["b"], shown: null },
      ],
    },
    {
      why: "another board forgets without showing",
      steps: [
        { board: "b1", view: true, arcs: [], shown: null },
        { board: "b1", view: true, arcs: ["a"], shown: "a+0" },
        { board: "b2", view: true, arcs: ["a", "c"], shown: null },
      ],
    },
    {
      why: "leaving the Chapters view forgets, and coming back only remembers",
      steps: [
        { board: "b1", view: true, arcs: [], shown: null },
        { board: "b1", view: false, arcs: ["a"], shown: null },
        { board: "b1", view: true, arcs: ["a"], shown: null },
      ],
    },
  ])("$why", ({ steps }) => {
    let w = NO_WATCH;
    for (const s of steps) {
      w = watchOutOfOrder(
        w,
        s.board,
        s.view,
        s.arcs.map((id) => arc(id)),
      );
      expect(w.shown ? `${w.shown.arc.id}+${w.shown.more}` : null).toBe(s.shown);
    }
  });
});

/** Prose of `n` sentences of ten plain words. */
const prose = (n: number) => Array.from({ length: n }, () => "one two three four five six seven eight nine ten.").join(" ");

function board(speeds: (string | null)[], notes: string[] = []): Board {
  return {
    id: "b",
    name: "B",
    slotIds: speeds.map(() => -1),
    slotUids: speeds.map((_, i) => `u${i}`),
    slotSwt: speeds.map((s) => (s ? { s } : null)),
    notes: speeds.map((_, i) => notes[i] ?? ""),
  } as Board;
}

function inputs(b: Board, over: Partial<LiveInputs> = {}): Omit<LiveInputs, "on"> & { on: boolean } {
  return {
    board: b,
    cards: () => cardDataList(b, () => undefined, { color: () => "", number: () => null }),
    arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] },
    uidIndex: buildUidIndex([b]),
    continuity: () => [],
    continuityOn: true,
    on: true,
    known: () => [],
    stacked: () => undefined,
    ...over,
  };
}

describe("the evaluation", () => {
  it("finds three static scenes in a row and answers the same report while the board holds the same", () => {
    const evaluate = createLiveEvaluator();
    const first = evaluate(inputs(board(["Static", "Static", "Static", null])));
    expect(first.findings.map((f) => f.subject)).toEqual(["Scenes 01–03"]);
    // A new board object with the same content, as every edit elsewhere hands over.
    expect(evaluate(inputs(board(["Static", "Static", "Static", null])))).toBe(first);
    const changed = evaluate(inputs(board(["Static", "Static", "Acceleration", null])));
    expect(changed).not.toBe(first);
    expect(changed.findings).toEqual([]);
  });

  it("reads only the note that changed", () => {
    const measurer = new ProseMeasurer();
    const evaluate = createLiveEvaluator(measurer);
    const notes = [prose(5), prose(6), prose(7)];
    evaluate(inputs(board([null, null, null], notes)));
    const read = measurer.reads;
    evaluate(inputs(board([null, null, null], notes)));
    expect(measurer.reads).toBe(read);
    evaluate(inputs(board([null, null, null], [notes[0]!, `${notes[1]} More words here.`, notes[2]!])));
    expect(measurer.reads).toBe(read + 1);
  });

  it("reads no prose while off, nor the continuity rows while they are hidden", () => {
    const measurer = new ProseMeasurer();
    const evaluate = createLiveEvaluator(measurer);
    let asked = 0;
    const r = evaluate(
      inputs(board(["Static", "Static", "Static"], [prose(5), prose(5), prose(5)]), {
        on: false,
        continuityOn: false,
        continuity: () => (asked++, [row]),
      }),
    );
    expect(measurer.reads).toBe(0);
    expect(asked).toBe(0);
    expect(r.findings).toEqual([]);
    expect(liveCount(r)).toBe(0);
  });
});
