import { describe, expect, it } from "vitest";
import { isAuto, isTake, type BeatVersion } from "./beatVersion";
import {
  addAutoCopy,
  capTakes,
  dayMonth,
  dayMonthTime,
  deleteLiveDraft,
  landInList,
  moveToDraft,
  nextDraftStage,
  putChangesInDraft,
  renameVersion,
  replaceWithTake,
  saveTake,
  takeThatGoes,
} from "./versionRules";

const AT = new Date(2024, 2, 5, 14, 3).getTime();

function take(ts: number, label = `take ${ts}`): BeatVersion {
  return { ts, label, html: `<p>take ${ts}</p>` };
}
function auto(ts: number): BeatVersion {
  return { ts, label: "Before edits", html: `<p>auto ${ts}</p>`, auto: true };
}
function draft(stage: string, ts: number, html = `<p>${stage} at ${ts}</p>`): BeatVersion {
  return { ts, label: stage, html, stage };
}
/** Newest first, as lists are kept. */
function takes(n: number, from = 100): BeatVersion[] {
  return Array.from({ length: n }, (_, i) => take(from + n - i));
}

describe("dates in labels", () => {
  it("read as day and short month, with a 24-hour time where asked", () => {
    expect(dayMonth(AT)).toBe("5 Mar");
    expect(dayMonthTime(AT)).toBe("5 Mar, 14:03");
  });
});

describe("the caps", () => {
  it("an eleventh take removes only the oldest take, never a draft or an automatic copy", () => {
    const list = [...takes(10), draft("draft1", 1), auto(2), auto(3)];
    const next = saveTake(list, { label: "New", html: "<p>n</p>", fromStage: "draft1", now: 999 });
    expect(next.filter(isTake).map((v) => v.ts)).toEqual([999, 110, 109, 108, 107, 106, 105, 104, 103, 102]);
    expect(next.filter((v) => !isTake(v))).toEqual([draft("draft1", 1), auto(2), auto(3)]);
  });

  it("keeps a protected take even when it is the oldest", () => {
    const list = takes(11);
    const oldest = list[10];
    expect(capTakes(list, new Set([oldest]))).toContain(oldest);
    expect(capTakes(list, new Set([oldest]))).toHaveLength(10);
  });

  it.each([
    [9, null],
    [10, 101],
  ])("with %i takes the one that would go is %s", (n, ts) => {
    expect(takeThatGoes(takes(n))?.ts ?? null).toBe(ts);
  });
});

describe("addAutoCopy", () => {
  const opening = "<p>as it was</p>";
  it.each<[string, string, string, BeatVersion[], number]>([
    ["nothing was written at opening", "<p> </p>", "<p>new</p>", [], 0],
    ["nothing changed", opening, opening, [], 0],
    ["that text is already kept", opening, "<p>new</p>", [take(5, "x"), { ...take(6), html: opening }], 2],
    ["the text changed", opening, "<p>new</p>", [], 1],
  ])("when %s", (_, open, current, list, length) => {
    expect(addAutoCopy(list, open, current, AT)).toHaveLength(length);
  });

  it("labels the copy with the time and keeps five, dropping the oldest", () => {
    const list = [auto(50), auto(40), auto(30), auto(20), auto(10), take(5)];
    const next = addAutoCopy(list, opening, "<p>new</p>", AT);
    expect(next[0]).toEqual({ ts: AT, label: "Before edits · 5 Mar, 14:03", html: opening, auto: true });
    expect(next.filter(isAuto).map((v) => v.ts)).toEqual([AT, 50, 40, 30, 20]);
    expect(next).toContainEqual(take(5));
  });

  it("adds one copy per round of changes", () => {
    let list: BeatVersion[] = [];
    list = addAutoCopy(list, "<p>one</p>", "<p>two</p>", 1);
    list = addAutoCopy(list, "<p>two</p>", "<p>two</p>", 2);
    list = addAutoCopy(list, "<p>two</p>", "<p>three</p>", 3);
    expect(list.map((v) => v.html)).toEqual(["<p>two</p>", "<p>one</p>"]);
  });
});

describe("saveTake", () => {
  it.each([
    ["  Quieter  ", "  Darker ", { label: "Quieter", kind: "Darker" }],
    ["Ending", "", { label: "Ending" }],
    ["Long", "x".repeat(40), { label: "Long", kind: "x".repeat(28) }],
  ])("stores %j with type %j", (label, kind, want) => {
    const [first] = saveTake([], { label, kind, html: "<p>t</p>", fromStage: "draft2", now: 7 });
    expect(first).toEqual({ ts: 7, html: "<p>t</p>", fromStage: "draft2", ...want });
  });

  it("refuses a blank name", () => {
    expect(saveTake([take(1)], { label: "   ", html: "<p>t</p>", fromStage: "draft1", now: 7 })).toEqual([take(1)]);
  });
});

describe("moveToDraft", () => {
  const opening = "<p>opened</p>";
  const edited = "<p>opened and edited</p>";

  it("keeps the first draft as opened and carries the edits into the new draft", () => {
    const moved = moveToDraft([], { target: "draft2", mode: "copy", live: "draft1", current: edited, opening, now: AT })!;
    expect(moved.list).toEqual([{ ts: AT, stage: "draft1", html: opening, label: "Draft 1 · 5 Mar" }]);
    expect([moved.html, moved.stage, moved.split]).toEqual([edited, "draft2", { kept: "draft1", carried: "draft2" }]);
  });

  it.each<[string, Partial<Parameters<typeof moveToDraft>[1]>, BeatVersion[], { html: string; frozen: string; split: boolean }]>([
    ["an unedited beat copies without a split", { current: opening }, [], { html: opening, frozen: opening, split: false }],
    ["a blank draft starts empty and freezes the edits", { mode: "blank" }, [], { html: "", frozen: edited, split: false }],
    [
      "a saved target shows its own text",
      {},
      [draft("draft2", 5, "<p>saved two</p>")],
      { html: "<p>saved two</p>", frozen: edited, split: false },
    ],
  ])("%s", (_, change, list, want) => {
    const moved = moveToDraft(list, { target: "draft2", mode: "copy", live: "draft1", current: edited, opening, now: AT, ...change })!;
    expect(moved.html).toBe(want.html);
    expect(moved.list.find((v) => v.stage === "draft1")?.html).toBe(want.frozen);
    expect(moved.split !== null).toBe(want.split);
  });

  it("replaces the live stage's older entries and does nothing for the live stage itself", () => {
    const list = [draft("draft1", 3), take(2), draft("draft1", 1)];
    const moved = moveToDraft(list, { target: "draft3", mode: "copy", live: "draft1", current: edited, opening: edited, now: 9 })!;
    expect(moved.list.map((v) => [v.ts, v.stage ?? null])).toEqual([
      [9, "draft1"],
      [2, null],
    ]);
    expect(moveToDraft(list, { target: "draft1", mode: "copy", live: "draft1", current: edited, opening, now: 9 })).toBeNull();
  });

  it("puts the edits into the kept draft on request", () => {
    const list = [draft("draft1", 1, opening), take(2)];
    expect(putChangesInDraft(list, "draft1", edited)).toEqual([draft("draft1", 1, edited), take(2)]);
  });
});

describe("nextDraftStage", () => {
  it.each([
    [[], "draft1", "draft2"],
    [[draft("draft4", 1)], "draft2", "draft5"],
    [[], "draft8", null],
    [[draft("draft8", 1)], "draft3", null],
  ])("after %j with %s live is %s", (list, live, want) => {
    expect(nextDraftStage(list as BeatVersion[], live)).toBe(want);
  });
});

describe("deleteLiveDraft", () => {
  it("moves to the highest other saved draft, dropping it and every entry of the live stage but no take", () => {
    const list = [draft("draft3", 9), take(8), draft("draft2", 7), draft("draft2", 6), draft("draft1", 5), draft("draft3", 4)];
    const done = deleteLiveDraft(list, "draft3")!;
    expect([done.stage, done.html]).toEqual(["draft2", draft("draft2", 7).html]);
    expect(done.list).toEqual([take(8), draft("draft2", 6), draft("draft1", 5)]);
  });

  it("is refused without another saved draft", () => {
    expect(deleteLiveDraft([draft("draft1", 1), take(2)], "draft1")).toBeNull();
  });
});

describe("renameVersion", () => {
  it.each([
    ["  Kept  ", "Kept", false],
    ["   ", "Before edits", true],
  ])("with %j gives %j", (name, label, stillAuto) => {
    const [v] = renameVersion([auto(1)], 1, name);
    expect([v.label, isAuto(v)]).toEqual([label, stillAuto]);
  });
});

describe("replaceWithTake", () => {
  it("keeps the current text as a take before showing the chosen one", () => {
    const chosen = take(1, "Darker");
    const done = replaceWithTake([chosen], chosen, { current: "<p>now</p>", live: "draft2", now: AT });
    expect(done.html).toBe(chosen.html);
    expect(done.list[0]).toEqual({ ts: AT, label: 'Replaced by "Darker" · 5 Mar', html: "<p>now</p>", fromStage: "draft2" });
  });

  it("keeps nothing when the current text is blank, and never lets the cap remove the chosen take", () => {
    const list = takes(10);
    const chosen = list[9];
    expect(replaceWithTake(list, chosen, { current: "<p></p>", live: "draft1", now: 1 }).list).toEqual(list);
    const full = replaceWithTake(list, chosen, { current: "<p>now</p>", live: "draft1", now: 1000 }).list;
    expect(full.filter(isTake)).toHaveLength(10);
    expect(full).toContain(chosen);
  });
});

describe("landInList", () => {
  const base = { currentHtml: "<p>current</p>", mergedHtml: "<p>merged</p>", at: 50, label: "Review" };
  it.each<
    [string, BeatVersion[], "take" | "draft", string, { noteHtml: string; stage: string; landed: string; first: BeatVersion | null }]
  >([
    [
      "a take keeps the note",
      [],
      "take",
      "draft2",
      {
        noteHtml: "<p>current</p>",
        stage: "draft2",
        landed: "take",
        first: { ts: 50, label: "Review", html: "<p>merged</p>", fromStage: "draft2" },
      },
    ],
    [
      "a draft keeps the current text as the target's draft",
      [],
      "draft",
      "draft2",
      {
        noteHtml: "<p>merged</p>",
        stage: "draft3",
        landed: "draft",
        first: { ts: 50, label: "Draft 2", html: "<p>current</p>", stage: "draft2" },
      },
    ],
    [
      "a draft over a saved target keeps the saved one",
      [draft("draft2", 3)],
      "draft",
      "draft2",
      { noteHtml: "<p>merged</p>", stage: "draft3", landed: "draft", first: draft("draft2", 3) },
    ],
    [
      "a draft past the last stage lands as a take",
      [],
      "draft",
      "draft8",
      {
        noteHtml: "<p>current</p>",
        stage: "draft8",
        landed: "take",
        first: { ts: 50, label: "Review", html: "<p>merged</p>", fromStage: "draft8" },
      },
    ],
  ])("%s", (_, list, mode, targetStage, want) => {
    const out = landInList(list, { ...base, mode, targetStage });
    expect({ noteHtml: out.noteHtml, stage: out.stage, landed: out.landed, first: out.list[0] ?? null }).toEqual(want);
  });

  it("keeps ten takes when landing an eleventh", () => {
    const out = landInList(takes(10), { ...base, mode: "take", targetStage: "draft1" });
    expect(out.list.filter(isTake)).toHaveLength(10);
    expect(out.list[0].html).toBe("<p>merged</p>");
  });
});
