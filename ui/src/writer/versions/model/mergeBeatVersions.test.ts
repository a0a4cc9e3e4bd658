import { describe, expect, it } from "vitest";
import type { BeatVersion } from "./beatVersion";
import { countDraftConflicts, draftConflictNotice, mergeBeatVersions } from "./mergeBeatVersions";

const d = (stage: string, ts: number, html: string): BeatVersion => ({ ts, label: `Draft ${stage.slice(5)} · 1 Jan`, html, stage });
const t = (ts: number, html: string, extra: Partial<BeatVersion> = {}): BeatVersion => ({ ts, label: `take ${ts}`, html, ...extra });
const a = (ts: number): BeatVersion => ({ ts, label: "Before edits", html: `<p>a${ts}</p>`, auto: true });

/** The merged list as [label, stage or null] pairs, which say what each entry became. */
function shape(list: readonly BeatVersion[]): [string, string | null][] {
  return list.map((v) => [v.label, v.stage ?? null]);
}

describe("mergeBeatVersions", () => {
  const local = [d("draft2", 20, "<p>mine</p>"), d("draft1", 10, "<p>one</p>")];
  const file = [d("draft2", 21, "<p>theirs</p>"), d("draft1", 10, "<p>one</p>")];

  it("keeps this computer's differing draft and adds the file's as a take, or the reverse", () => {
    expect(shape(mergeBeatVersions(file, local, "draft3", "the opened file", "mac"))).toEqual([
      ["Draft 2, from the opened file", null],
      ["Draft 2 · 1 Jan", "draft2"],
      ["Draft 1 · 1 Jan", "draft1"],
    ]);
    const swapped = mergeBeatVersions(file, local, "draft3", "the opened file", "file");
    expect(shape(swapped)).toEqual([
      ["Draft 2 · 1 Jan", "draft2"],
      ["Draft 2, kept from this Mac", null],
      ["Draft 1 · 1 Jan", "draft1"],
    ]);
    expect(swapped.find((v) => v.stage === "draft2")?.html).toBe("<p>theirs</p>");
    expect(swapped.find((v) => v.label.endsWith("this Mac"))).toMatchObject({ html: "<p>mine</p>", fromStage: "draft2" });
  });

  it("answers the local list itself when the file adds nothing", () => {
    const same = [t(5, "<p>x</p>"), ...local];
    expect(mergeBeatVersions([...same], same, "draft3", "the opened file", "mac")).toBe(same);
    expect(mergeBeatVersions([], same, "draft3", "the opened file", "mac")).toBe(same);
  });

  it.each<[string, BeatVersion[], BeatVersion[], string, [string, string | null][]]>([
    [
      "a base draft of the live stage becomes a take unless the file has it too",
      [],
      [d("draft2", 20, "<p>mine</p>")],
      "draft2",
      [["Draft 2, kept from this Mac", null]],
    ],
    [
      "a file draft of the live stage comes in as a take",
      [d("draft2", 30, "<p>theirs</p>")],
      [t(5, "<p>x</p>")],
      "draft2",
      [
        ["Draft 2, from Ann's copy", null],
        ["take 5", null],
      ],
    ],
    [
      "a file draft of a stage this computer lacks comes in as a draft",
      [d("draft4", 40, "<p>four</p>")],
      [d("draft1", 10, "<p>one</p>")],
      "draft5",
      [
        ["Draft 4 · 1 Jan", "draft4"],
        ["Draft 1 · 1 Jan", "draft1"],
      ],
    ],
    [
      "a file draft equal to the kept draft of its stage is skipped",
      [d("draft1", 11, "<p>one</p>")],
      [d("draft1", 10, "<p>one</p>"), t(1, "<p>t</p>")],
      "draft2",
      [
        ["Draft 1 · 1 Jan", "draft1"],
        ["take 1", null],
      ],
    ],
    [
      "a file draft whose words already stand as a take is not added twice",
      [d("draft2", 21, "<p>theirs</p>")],
      [d("draft2", 20, "<p>mine</p>"), t(3, "<p>theirs</p>")],
      "draft3",
      [
        ["Draft 2 · 1 Jan", "draft2"],
        ["take 3", null],
      ],
    ],
    [
      "a file take comes in unless a take has its time and words",
      [t(7, "<p>new</p>"), t(3, "<p>old</p>")],
      [t(3, "<p>old</p>", { label: "renamed" })],
      "draft1",
      [
        ["take 7", null],
        ["renamed", null],
      ],
    ],
  ])("%s", (_, fileList, localList, live, want) => {
    expect(shape(mergeBeatVersions(fileList, localList, live, "Ann's copy", "mac"))).toEqual(want);
  });

  it("lets the file's automatic copies fill only the room this computer's leave", () => {
    const mine = [a(90), a(80), a(70)];
    const theirs = [a(95), a(85), a(75), a(65)];
    expect(mergeBeatVersions(theirs, mine, "draft1", "the opened file", "mac").map((v) => v.ts)).toEqual([95, 90, 85, 80, 70]);
  });

  it("keeps ten takes but never drops a draft turned into a take", () => {
    const many = Array.from({ length: 10 }, (_, i) => t(100 + i, `<p>${i}</p>`));
    const merged = mergeBeatVersions(
      [d("draft2", 1, "<p>theirs</p>")],
      [d("draft2", 2, "<p>mine</p>"), ...many],
      "draft3",
      "the opened file",
      "mac",
    );
    expect(merged.filter((v) => v.stage === undefined)).toHaveLength(10);
    expect(merged.some((v) => v.label === "Draft 2, from the opened file")).toBe(true);
    expect(merged.some((v) => v.ts === 100)).toBe(false);
  });
});

describe("countDraftConflicts", () => {
  it.each<[string, BeatVersion[], BeatVersion[], number]>([
    ["a stage with other words", [d("draft2", 1, "<p>b</p>")], [d("draft2", 2, "<p>a</p>")], 1],
    ["a stage the file also has in equal words", [d("draft2", 1, "<p>b</p>"), d("draft2", 3, "<p>a</p>")], [d("draft2", 2, "<p>a</p>")], 0],
    ["a stage the file lacks", [d("draft3", 1, "<p>b</p>")], [d("draft2", 2, "<p>a</p>")], 0],
    ["takes are never counted", [t(1, "<p>b</p>")], [t(1, "<p>a</p>")], 0],
  ])("%s", (_, file, local, n) => {
    expect(countDraftConflicts(file, local)).toBe(n);
  });
});

describe("draftConflictNotice", () => {
  it.each<[string | null, string[], string, string]>([
    [null, ["Arrival"], "This file has", "1 scene has a draft that is different in this file from the one on this Mac: “Arrival”."],
    [
      "ann's copy",
      ["A", "", "C", "D", "E", "F"],
      "Ann's copy has",
      "6 scenes have a draft that is different in this file from the one on this Mac: “A”, “Untitled scene”, “C”, “D” and 2 more.",
    ],
  ])("for %s", (source, titles, lead, detail) => {
    const n = draftConflictNotice(source, titles);
    expect(n.lead.startsWith(`${lead} different versions of some drafts than this Mac.`)).toBe(true);
    expect(n.detail).toBe(detail);
  });
});
