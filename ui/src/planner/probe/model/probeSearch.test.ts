import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../model/board";
import { ProbeIndex, searchProbe, type ProbeSources } from "./probeSearch";
import type { ProbeQuestion } from "./sceneIndex";
import { snippetAt } from "./probeText";

const NO_CHARACTERS = { motivations: {}, facts: {}, backstory: {} };

/** A board of `n` slots with the given per-slot fields (missing entries empty). */
function board(id: string, n: number, fields: Record<string, unknown[]> = {}): Board {
  const b = newBoard(id, n, () => id);
  for (const [k, v] of Object.entries(fields)) b[k] = Array.from({ length: n }, (_, i) => v[i] ?? null);
  return b;
}

function search(sources: Partial<ProbeSources>, query: string) {
  const full: ProbeSources = { boards: [], questions: [], characters: NO_CHARACTERS, ...sources };
  return searchProbe(new ProbeIndex().prepare(full), query);
}

describe("scene search", () => {
  const a = board("A", 4, {
    titles: ["The lighthouse", "Supper", null, "Harbour at dusk"],
    notes: ["<p>Mara waits.</p>", "<p>They speak of the lighthouse keeper</p><p>and his daughter.</p>", null, "<p>Quiet.</p>"],
  });
  const b = board("B", 2, { titles: ["Lighthouse again", null], beatDescs: [null, "The lighthouse goes dark."] });

  it("lists boards in project order, title matches first within a board, then by slot", () => {
    const found = search({ boards: [a, b] }, "  LIGHTHOUSE ").scenes.map((r) => `${r.boardId}:${r.slot}:${r.fields.join("+")}`);
    expect(found).toEqual(["A:0:title", "A:1:notes", "B:0:title", "B:1:beat"]);
  });

  it("lists a slot once with every field it matched, and no snippet when the title matched first", () => {
    const one = board("C", 1, { titles: ["Storm"], notes: ["<p>The storm breaks.</p>"] });
    const [hit] = search({ boards: [one] }, "storm").scenes;
    expect(hit.fields).toEqual(["title", "notes"]);
    expect(hit.snippet).toBeNull();
  });

  it("gives a stacked card's matching note and characters one stack tag", () => {
    const stacked = board("S", 1, {
      titles: ["Arrival"],
      slotStacks: [[-1, -1]],
      stackTitles: [["First", "Second"]],
      stackNotes: [["<p>Tomas hides.</p>", null]],
      stackChars: [[["Tomas"], []]],
    });
    const [hit] = search({ boards: [stacked] }, "tomas").scenes;
    expect(hit.fields).toEqual(["stack"]);
    expect(hit.snippet).toBe("Tomas hides.");
  });

  it.each([
    ["characters", { sceneChars: [["Mara", "Tomas"]] }, "tomas"],
    ["location", { slotLocations: ["Old pier, Westport"] }, "pier"],
    ["pov", { slotPovChars: ["Ines"] }, "ines"],
    ["type", { sceneColors: ["fill:#ec4899"] }, "ec4899"],
    ["goal", { scenePurposes: [{ goal: "Find the map", conflict: null, outcome: "Lost" }] }, "map"],
    ["motivation", { slotCharMotivations: [{ Mara: [{ id: "m1", type: "want", text: "revenge" }] }] }, "revenge"],
    ["motivation", { slotCharMotivations: [{ Mara: [{ id: "m1", type: "want", text: "revenge" }] }] }, "mara"],
  ])("finds a scene by its %s", (field, fields, query) => {
    const [hit] = search({ boards: [board("F", 1, fields as Record<string, unknown[]>)] }, query).scenes;
    expect(hit?.fields).toEqual([field]);
    expect(hit?.title).toBe("(untitled)");
  });

  it("reads note HTML as text, a space after each block end and line break", () => {
    const b2 = board("N", 1, { notes: ["<p>end</p><p>start</p>line<br>next &amp; more"] });
    expect(search({ boards: [b2] }, "end start").scenes).toHaveLength(1);
    expect(search({ boards: [b2] }, "line next & more").scenes).toHaveLength(1);
    expect(search({ boards: [b2] }, "endstart").scenes).toHaveLength(0);
  });

  it("labels a scene as its card is labelled on the board and names its track", () => {
    const tracks = board("T", 4, { titles: ["a", "b", "c", "d"], chapterTitles: ["Part One", null, "Part Two", null] });
    const found = search({ boards: [tracks] }, "c").scenes[0];
    expect([found.label, found.track]).toEqual(["03", "Part Two"]);
    expect(search({ boards: [board("U", 1, { titles: ["x"], chapterTitles: [null] })] }, "x").scenes[0].track).toBeNull();
  });

  it("finds nothing for an empty query", () => {
    expect(search({ boards: [a] }, "   ")).toEqual({ scenes: [], characters: [] });
  });
});

describe("snippets", () => {
  const text = "The rain fell across the harbour lanterns while she waited quietly for news about the schooner. Nobody came.";
  it.each([
    ["a match near the start is not cut before", "rain", "The rain fell across the harbour lanterns while …"],
    ["a match in the middle is cut both sides", "waited", "… lanterns while she waited quietly for news about the schooner. No…"],
    ["a match near the end is not cut after", "nobody", "…about the schooner. Nobody came."],
    ["a text without the match is cut to 60", "zebra", "The rain fell across the harbour lanterns while she waited q…"],
  ])("%s", (_, query, expected) => {
    expect(snippetAt(text, text.toLowerCase(), query)).toBe(expected);
  });
});

describe("story questions", () => {
  const first = board("one", 2, { titles: ["Opening", "Middle"] });
  const second = board("two", 2, { titles: ["Later", "End"] });
  const q = (text: string, plannerIds: string[] | null, places: { board: string; slot: number }[]): ProbeQuestion => ({
    text,
    plannerIds,
    places,
  });

  it.each([
    [
      "without plannerIds counts only on the first board",
      q("Who lit the lamp?", null, [
        { board: "one", slot: 1 },
        { board: "two", slot: 0 },
      ]),
      ["one:1"],
    ],
    [
      "with plannerIds counts on the boards it names",
      q(
        "Who lit the lamp?",
        ["two"],
        [
          { board: "one", slot: 1 },
          { board: "two", slot: 0 },
        ],
      ),
      ["two:0"],
    ],
  ])("a question %s", (_, question, expected) => {
    const found = search({ boards: [first, second], questions: [question] }, "lamp").scenes;
    expect(found.map((r) => `${r.boardId}:${r.slot}`)).toEqual(expected);
    expect(found.every((r) => r.fields.includes("question"))).toBe(true);
  });

  it("makes an otherwise empty slot searchable by the question raised there", () => {
    const empty = board("e", 2);
    const found = search({ boards: [empty], questions: [q("Will the ship return?", null, [{ board: "e", slot: 1 }])] }, "ship").scenes;
    expect(found.map((r) => [r.slot, r.snippet])).toEqual([[1, "Will the ship return?"]]);
  });
});

describe("character entries", () => {
  const long = "x".repeat(300);
  const characters = {
    motivations: { Zoe: [{ text: "wants the lighthouse" }], Abel: [{ text: long + " lighthouse" }] },
    facts: { Abel: [{ text: "grew up by the lighthouse" }, { text: "unrelated" }] },
    backstory: { Abel: [{ text: "lost a lighthouse" }], Mara: [{ note: "no text" }] },
  };

  it("sorts by character, then kind, and cuts a long entry to 180 characters", () => {
    const found = search({ characters }, "lighthouse").characters;
    expect(found.map((c) => `${c.character} ${c.kind}`)).toEqual(["Abel Motivation", "Abel Fact", "Abel Backstory", "Zoe Motivation"]);
    expect(found[0].text).toBe(`${"x".repeat(180)}…`);
  });

  it("cuts a 300-character motivation to its first 180 characters and an ellipsis", () => {
    const text = "m".repeat(150) + "needle" + "m".repeat(144);
    const [hit] = search({ characters: { ...NO_CHARACTERS, motivations: { Ines: [{ text }] } } }, "needle").characters;
    expect(hit.text).toBe(`${text.slice(0, 180)}…`);
  });
});

describe("the index", () => {
  it("reads a board again only when it is replaced", () => {
    const index = new ProbeIndex();
    const a = board("A", 1, { titles: ["Old"] });
    const b = board("B", 1, { titles: ["Other"] });
    const before = index.prepare({ boards: [a, b], questions: [], characters: NO_CHARACTERS });
    const a2 = { ...a, titles: ["New"] };
    const after = index.prepare({ boards: [a2, b], questions: [], characters: NO_CHARACTERS });
    expect(after.boards[1].scenes).toBe(before.boards[1].scenes);
    expect(searchProbe(after, "new").scenes.map((r) => r.boardId)).toEqual(["A"]);
    expect(searchProbe(after, "old").scenes).toEqual([]);
  });
});
