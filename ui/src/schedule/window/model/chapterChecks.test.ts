import { describe, expect, it } from "vitest";
import { chapterChecks, namedIn, quotedNote, searchTerms, type ChapterCard } from "./chapterChecks";

const card = (over: Partial<ChapterCard> & { uid: string }): ChapterCard => ({
  title: over.uid,
  done: true,
  text: "",
  place: "Quay",
  chars: [],
  hasSynopsis: true,
  ...over,
});

const check = (chapters: { name: string; cards: ChapterCard[] }[], cast: string[] = [], dismissed: string[] = []) =>
  chapterChecks({
    projectId: "p",
    chapters,
    cast,
    profileTypes: (name) => new Set(name === "Ada Quill" ? ["what", "need", "fear"] : ["what"]),
    dismissed: new Set(dismissed),
  });

describe("names in a scene's text", () => {
  it.each([
    ["Dr. Mara Vell", ["Mara", "Vell"]],
    ["The Old Captain", ["Captain"]],
    ["Ada", ["Ada"]],
  ])("%s is searched for by %j", (name, terms) => {
    expect(searchTerms(name)).toEqual(terms);
  });

  it.each([
    ["Mara walked out", true],
    ["MARA shouted", true],
    ["Maratha is a place", false],
    ["mara in lower case", false],
    ["said Vell.", true],
  ])("%j names Mara Vell: %s", (text, hit) => {
    expect(namedIn(text, searchTerms("Mara Vell"))).toBe(hit);
  });
});

describe("a chapter's housekeeping", () => {
  it("lists a plant without a payoff and a question not answered on their cards, each dismissed by its own key", () => {
    const chapters = [
      {
        name: "One",
        cards: [
          card({ uid: "a", title: "The wreck", openPlants: [{ id: "p1", name: "The brass key" }] }),
          card({ uid: "b", title: "The inquiry", openQuestions: [{ id: "q1", name: "Who cut the rope?" }] }),
        ],
      },
    ];
    const r = check(chapters);
    expect(r.rows[0].items).toEqual([
      { key: "p:One:plant:p1", text: "The brass key is planted in The wreck with no payoff yet", cardUid: "a" },
      { key: "p:One:question:q1", text: "Who cut the rope? is raised in The inquiry and not answered yet", cardUid: "b" },
    ]);
    expect(r.ready).toBe(1);
    expect(check(chapters, [], ["p:One:plant:p1"]).rows[0].items.map((i) => i.key)).toEqual(["p:One:question:q1"]);
  });

  it("counts a chapter of done scenes with something left as ready", () => {
    const r = check([{ name: "One", cards: [card({ uid: "a" }), card({ uid: "b" }), card({ uid: "c", place: null })] }]);
    expect(r.rows[0]).toMatchObject({ count: 3, done: 3, written: true });
    expect(r.rows[0].items.map((i) => i.text)).toEqual(["c has no location"]);
    expect([r.written, r.ready, r.itemsLeft]).toEqual([1, 1, 1]);
  });

  it("names an untagged character once per card and raises a character's empty basics only in its first chapter", () => {
    const r = check(
      [
        { name: "One", cards: [card({ uid: "a", text: "Mara waits", chars: ["Ada Quill"] }), card({ uid: "b", chars: ["Mara Vell"] })] },
        { name: "Two", cards: [card({ uid: "c", chars: ["Mara Vell"], done: false })] },
      ],
      ["Ada Quill", "Mara Vell"],
    );
    expect(r.rows[0].items.map((i) => i.text)).toEqual(["Mara Vell is named in a but not on the card", "Mara Vell: Need, Fear are empty"]);
    expect(r.rows[1]).toMatchObject({ written: false, items: [] });
    expect(r.ready).toBe(1);
  });

  it("hides what was dismissed under its project and chapter", () => {
    const r = check([{ name: "One", cards: [card({ uid: "a", hasSynopsis: false })] }], [], ["p:One:synopsis:a"]);
    expect(r.rows[0].items).toEqual([]);
    expect(r.ready).toBe(0);
  });
});

describe("open gaps and notes on a chapter's cards", () => {
  it("lists a card's open gap by its label and its open task by its text, after the names and before the missing place", () => {
    const checks = check([
      {
        name: "One",
        cards: [
          card({
            uid: "c1",
            title: "The ferry",
            place: null,
            notes: [
              { id: "g1", kind: "gap", text: "the captain's name" },
              { id: "n1", kind: "action", text: "<p>Check the <b>tide</b> tables</p>" },
            ],
          }),
        ],
      },
    ]);
    expect(checks.rows[0].items.map((i) => [i.key, i.text, i.cardUid])).toEqual([
      ["p:One:gap:g1", "An unresolved gap in The ferry: the captain's name", "c1"],
      ["p:One:note:n1", "An open note in The ferry: Check the tide tables", "c1"],
      ["p:One:place:c1", "The ferry has no location", "c1"],
    ]);
  });

  it("makes a written chapter with one open gap ready for housekeeping, and hides the gap once dismissed", () => {
    const cards = [card({ uid: "a" }), card({ uid: "b" }), card({ uid: "c", notes: [{ id: "g", kind: "gap", text: "a date" }] })];
    expect([check([{ name: "One", cards }]).ready, check([{ name: "One", cards }]).itemsLeft]).toEqual([1, 1]);
    expect(check([{ name: "One", cards }], [], ["p:One:gap:g"]).itemsLeft).toBe(0);
  });

  it.each([
    ["short text stays whole", "Ask Ada about the ledger", "Ask Ada about the ledger"],
    ["markup and entities go", "<p>Salt &amp; pepper&nbsp;<i>here</i></p>", "Salt & pepper here"],
    [
      "a long text is cut at a word's end",
      "Find out which night the ferry stopped running that winter, and whether the harbour master kept a log of it anywhere",
      "Find out which night the ferry stopped running that winter, and whether the harbour…",
    ],
  ])("%s", (_name, text, quoted) => {
    expect(quotedNote(text)).toBe(quoted);
  });
});

describe("places a chapter raises", () => {
  it("lists a place without a Purpose once, in the first chapter that raises it, after its other items", () => {
    const checks = chapterChecks({
      projectId: "p",
      chapters: [
        { name: "One", cards: [card({ uid: "a", place: "Quay" }), card({ uid: "b", place: "Chapel" })] },
        { name: "Two", cards: [card({ uid: "c", place: "Quay" }), card({ uid: "d", place: "Lighthouse" })] },
      ],
      cast: [],
      profileTypes: () => new Set(),
      placeFields: (name) => new Set(name === "Chapel" ? ["purpose", "history"] : ["history"]),
      dismissed: new Set(["p:Two:purpose:Lighthouse"]),
    });
    expect(checks.rows.map((r) => r.items.map((i) => [i.key, i.text]))).toEqual([[["p:One:purpose:Quay", "Quay has no Purpose"]], []]);
  });

  it("checks no place when the caller has no notebooks to read", () => {
    expect(check([{ name: "One", cards: [card({ uid: "a", place: "Quay" })] }]).itemsLeft).toBe(0);
  });
});
