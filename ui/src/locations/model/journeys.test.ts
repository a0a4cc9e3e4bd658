import { describe, expect, it } from "vitest";
import { journeys, locationDetail, plainSynopsis, type ArcTouch, type BoardCard, type DetailCard, type StepCard } from "./journeys";

const card = (uid: string, location: string | null, chars: string[] = [], tension: number | null = null, step = 0): StepCard => ({
  uid,
  location,
  chars,
  tension,
  step,
});

describe("journeys", () => {
  it("one character going A → B → B → C makes two journeys", () => {
    const out = journeys([card("1", "A", ["Ann"]), card("2", "B", ["Ann"]), card("3", "B", ["Ann"]), card("4", "C", ["Ann"])]);
    expect(out.map((j) => [j.from, j.to, j.fromIdx, j.toIdx, j.chars])).toEqual([
      ["A", "B", 0, 1, ["Ann"]],
      ["B", "C", 2, 3, ["Ann"]],
    ]);
  });

  it("two travellers together on the same cards make one journey listing both", () => {
    const out = journeys([card("1", "A", ["Ann", "Bo"], 4), card("2", "B", ["Ann", "Bo"], 0)]);
    expect(out).toEqual([{ from: "A", to: "B", fromIdx: 0, toIdx: 1, fromStep: 0, toStep: 0, chars: ["Ann", "Bo"], tension: 4 }]);
  });

  it("with no characters on any card, location changes still make journeys, with no one on them", () => {
    const out = journeys([card("1", "A"), card("2", null), card("3", "B"), card("4", "B"), card("5", "A")]);
    expect(out.map((j) => [j.from, j.to, j.chars])).toEqual([
      ["A", "B", []],
      ["B", "A", []],
    ]);
  });

  it("follows each traveller from where they were last seen, sorted by arrival", () => {
    const out = journeys([card("1", "A", ["Ann", "Bo"]), card("2", "B", ["Ann"], 2), card("3", "C", ["Bo"], 6)]);
    expect(out.map((j) => [j.from, j.to, j.fromIdx, j.chars, j.tension])).toEqual([
      ["A", "B", 0, ["Ann"], 2],
      ["A", "C", 0, ["Bo"], 6],
    ]);
  });
});

describe("location detail", () => {
  const detail = (uid: string, location: string, chars: string[], synopsis = "", prose = ""): DetailCard => ({
    ...card(uid, location, chars),
    label: `S${uid}`,
    title: `Scene ${uid}`,
    chapter: null,
    synopsis,
    prose,
  });
  const board = (uid: string, location: string | null, chars: string[], chapterHeader = false): BoardCard => ({
    uid,
    location,
    chars,
    label: uid,
    title: uid,
    chapterHeader,
  });

  it("gathers the scenes, the unplaced ones, who is there and the arcs that touch them", () => {
    const steps = [
      detail("1", "Dock", ["Ann", "Bo"], "<b>Ann</b> &amp; Bo\n meet"),
      detail("2", "Mill", ["Cy"]),
      detail("3", "Dock", ["Bo"], "", "x".repeat(400)),
    ];
    const boardCards = [board("1", "Dock", ["Ann"]), board("9", "Dock", ["Cy"]), board("h", "Dock", [], true), board("8", "Mill", ["Ann"])];
    const arcs: ArcTouch[] = [
      { group: "plantPayoffs", id: "p", title: "The key", roles: new Map([["3", "end" as const]]) },
      { group: "storyQuestions", id: "q", title: "Who lied?", roles: new Map([["2", "start" as const]]) },
      { group: "knowledgeItems", id: "k", title: "The map", roles: new Map([["9", "active" as const]]) },
    ];
    const out = locationDetail("Dock", steps, boardCards, arcs);
    expect(out.scenes.map((s) => [s.uid, s.synopsis.length])).toEqual([
      ["1", 11],
      ["3", 300],
    ]);
    expect(out.scenes[0]!.synopsis).toBe("Ann Bo meet");
    expect(out.unplaced.map((c) => c.uid)).toEqual(["9"]);
    expect(out.characters).toEqual([
      { name: "Bo", count: 2 },
      { name: "Ann", count: 1 },
      { name: "Cy", count: 1 },
    ]);
    expect(out.arcs).toEqual([
      { group: "plantPayoffs", id: "p", title: "The key", role: "Paid off" },
      { group: "knowledgeItems", id: "k", title: "The map", role: "Active" },
    ]);
  });

  it("cleans markup out of a synopsis", () => {
    expect(plainSynopsis("  <p>A&nbsp;storm</p>\n\n<i>breaks</i> ")).toBe("A storm breaks");
  });
});
