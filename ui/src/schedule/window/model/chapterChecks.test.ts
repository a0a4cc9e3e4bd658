import { describe, expect, it } from "vitest";
import { chapterChecks, namedIn, searchTerms, type ChapterCard } from "./chapterChecks";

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
