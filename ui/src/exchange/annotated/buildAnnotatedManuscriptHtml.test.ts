// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Chapter } from "../compile/compileOrder";
import { buildAnnotatedManuscriptHtml, type AnnotatedInput } from "./buildAnnotatedManuscriptHtml";

const marker = (type: string, id: string, words: string, label = "") =>
  `<span class="beat-marker bm-${type}" data-bm-type="${type}" data-bm-id="${id}" data-bm-label="${label}" data-bm-iid="i-${id}">${words}</span>`;

const chapter = (html: string, name: string | null = "One", stackIdx: number | null = null): Chapter => ({
  name,
  beats: [{ slotIdx: 0, stackIdx, title: "", html, isResearch: false, words: 5 }],
});

const note = (id: string, over: Record<string, unknown> = {}) => ({
  id,
  text: `Note ${id}`,
  boardId: "b1",
  slotIndex: 0,
  stackPos: null,
  done: false,
  category: null,
  action: null,
  stem: null,
  ...over,
});

function page(over: Partial<AnnotatedInput>): Document {
  const html = buildAnnotatedManuscriptHtml({
    title: "Harbour Lights",
    author: "Mira Cole",
    chapters: [],
    orientation: "portrait",
    includeDone: false,
    boardId: "b1",
    writingStyle: "book",
    notes: [],
    questions: [],
    plants: [],
    knowledge: [],
    ...over,
  });
  return new DOMParser().parseFromString(html, "text/html");
}

const rows = (d: Document) => Array.from(d.querySelectorAll(".row"));
const numbers = (row: Element) => Array.from(row.querySelectorAll(".mnum")).map((e) => e.textContent);

describe("the annotated working copy", () => {
  it("leaves a note's image and handlers inert and runs no script but the print call", () => {
    const d = page({
      title: "<script>alert(1)</script>",
      chapters: [
        chapter(
          '<p>Fog <img src="x" onerror="alert(1)"><a href="javascript:alert(1)">here</a></p><script>alert(2)</script>',
          "</h2><b>x</b>",
        ),
      ],
      notes: [note("n1", { text: "<img src=x onerror=alert(3)>" })],
    });
    expect(d.querySelector("img, b, [onerror], a[href^='javascript']")).toBeNull();
    const scripts = Array.from(d.querySelectorAll("script")).map((s) => s.textContent);
    expect(scripts).toEqual(['window.addEventListener("load",function(){window.print();});']);
    expect(d.title).toBe("<script>alert(1)</script>");
    expect(d.querySelector("h2.chap")?.textContent).toBe("</h2><b>x</b>");
    expect(d.querySelector(".mtitle")?.textContent).toBe("<img src=x onerror=alert(3)>");
  });

  it("numbers the markers from 1 in every paragraph, each number right after its marker", () => {
    const d = page({
      chapters: [
        chapter(`<p>${marker("note", "n1", "fog")} and ${marker("sq", "q1", "the bell")}</p><p>${marker("note", "n2", "a light")}</p>`),
      ],
      notes: [note("n1"), note("n2")],
      questions: [{ id: "q1", text: "Who rang it?", type: "central", status: "open" }],
    });
    const [first, second] = rows(d);
    expect(numbers(first)).toEqual(["1", "2"]);
    expect(numbers(second)).toEqual(["1"]);
    expect(first.querySelector(".mleft .mtitle")?.textContent).toBe("Note n1");
    expect(first.querySelector(".mright .mkind")?.textContent).toBe("STORY QUESTION");
    expect(first.querySelector(".mright .mtitle")?.textContent).toBe("Who rang it?");
    const sup = first.querySelector(".beat-marker")!.nextElementSibling!;
    expect([sup.tagName, sup.className, sup.textContent]).toEqual(["SUP", "mref", "1"]);
  });

  it.each<[string, boolean, string[]]>([
    ["without done notes", false, ["1"]],
    ["with done notes", true, ["1", "2"]],
  ])("skips markers whose record is gone, and done ones %s", (_label, includeDone, nums) => {
    const d = page({
      includeDone,
      chapters: [chapter(`<p>${marker("note", "n1", "a")} ${marker("note", "n2", "b")} ${marker("plant", "gone", "c")}</p>`)],
      notes: [note("n1"), note("n2", { done: true })],
    });
    expect(numbers(rows(d)[0])).toEqual(nums);
  });

  it("puts a scene's untagged sticky notes in the first row's left margin and leaves out one tagged inside the beat", () => {
    const d = page({
      chapters: [chapter(`<p></p><p>Rain. ${marker("note", "n1", "Wind")}</p><p>Later.</p>`)],
      notes: [
        note("n1"),
        note("n2", { text: "Check the tide", action: "research", important: true, category: "theme" }),
        note("n3", { boardId: "other" }),
      ],
    });
    const [first, second] = rows(d);
    const kinds = Array.from(first.querySelectorAll(".mleft .mkind")).map((e) => e.textContent);
    expect(kinds).toEqual(["RESEARCH", "NOTE"]);
    expect(first.querySelector(".mleft .mmeta")?.textContent).toBe("Theme · Important");
    expect(second.querySelectorAll(".mnote").length).toBe(0);
    expect(rows(d)).toHaveLength(2);
  });

  it("gives a script's paragraphs their element class and the style's indents", () => {
    const d = page({
      writingStyle: "script",
      chapters: [chapter('<p class="s-char">ANA</p><p class="s-dial">Hello.</p>')],
    });
    expect(rows(d).map((r) => r.querySelector(".prose")!.className)).toEqual(["prose s-char", "prose s-dial"]);
    expect(d.querySelector("style")!.textContent).toContain(
      ".prose.s-dial { margin-bottom: 2pt; padding-left: 16.67%; padding-right: 25.00%; }",
    );
  });

  it("shows the title page's notice with the caveat, and the landscape columns", () => {
    const d = page({ orientation: "landscape", pageCountCaveat: "Margins reduce the page area: do not time this copy." });
    expect(d.querySelector(".title .notice")!.innerHTML).toBe(
      "Annotated working copy. Not for submission.<br>Margins reduce the page area: do not time this copy.",
    );
    expect(d.querySelector("style")!.textContent).toContain("grid-template-columns: 2in 1fr 2in;");
    expect(d.body.className).toBe("bw-markers-on");
  });

  it("sets the story threads that start or end at a beat in its right margin, with where they go", () => {
    const beat = (slotIdx: number, html: string) => ({ slotIdx, stackIdx: null, title: "", html, isResearch: false, words: 3 });
    const d = page({
      chapters: [
        { name: "One", beats: [beat(0, `<p>The bell. ${marker("sq", "q2", "Who rang")}</p>`)] },
        { name: "Two", beats: [beat(1, "<p>The bell again.</p>")] },
      ],
      questions: [
        { id: "q1", text: "Why now?", type: "central", status: "open", raisedAt: 0, answeredAt: 1 },
        { id: "q2", text: "Who rang it?", type: "central", status: "open", raisedAt: 0, answeredAt: 1 },
      ],
      plants: [{ id: "p1", text: "The rope", type: "object", status: "open", plantedAt: 0, payoffAt: 1 }],
    });
    const where = (row: Element) =>
      Array.from(row.querySelectorAll(".mright .mnote")).map((n) => [
        n.querySelector(".mtitle")?.textContent,
        n.querySelector(".mwhere")?.textContent,
      ]);
    const [first, second] = rows(d);
    expect(where(first)).toEqual([
      ["Why now?", "Raised here"],
      ["The rope", "Planted here · pays off in Two"],
      ["Who rang it?", "Answered in Two"],
    ]);
    expect(where(second)).toEqual([
      ["Why now?", "Answered here"],
      ["Who rang it?", "Answered here"],
      ["The rope", "Pays off here"],
    ]);
  });

  describe("a thread's middle steps and its notes on a scene", () => {
    const beat = (slotIdx: number, stackIdx: number | null, html: string) => ({
      slotIdx,
      stackIdx,
      title: "",
      html,
      isResearch: false,
      words: 3,
    });
    const chapters: Chapter[] = [
      { name: "One", beats: [beat(0, null, "<p>The bell.</p>")] },
      { name: "Two", beats: [beat(1, null, "<p>Doubt.</p>")] },
      { name: "Three", beats: [beat(2, null, `<p>The truth. ${marker("sq", "q1", "the ringer")}</p>`)] },
      { name: "Four", beats: [beat(3, null, "<p>Rope.</p>"), beat(3, 0, "<p>More rope.</p>")] },
    ];
    const slotUids = ["u-0", "u-1", "u-2", "u-3"];
    const question = (arcNotes: Record<string, unknown>) => ({
      id: "q1",
      text: "Who rang it?",
      type: "central",
      status: "open",
      raisedAt: 0,
      stages: [1],
      answeredAt: 2,
      endCardUid: "u-2",
      arcNotes,
    });
    const marginOf = (d: Document, slotRow: number) =>
      Array.from(rows(d)[slotRow].querySelectorAll(".mright .mnote")).map((n) => ({
        title: n.querySelector(".mtitle")?.textContent,
        arc: n.querySelector(".marc")?.textContent,
        colour: (n.querySelector(".marc") as HTMLElement | null)?.getAttribute("style") ?? null,
        where: n.querySelector(".mwhere")?.textContent,
      }));

    it.each([
      {
        what: "a step shows with its note and where the thread ends",
        notes: { "pos:b1:1": { note: "She doubts him", color: "#3366cc" } },
        row: 1,
        margin: [{ title: "Who rang it?", arc: "She doubts him", colour: "border-left-color: #3366cc", where: "Answered in Three" }],
      },
      {
        what: "a note kept under a card's uid, on a marker of that card",
        notes: { "u-2": { note: "It was the keeper", color: null } },
        row: 2,
        margin: [{ title: "Who rang it?", arc: "It was the keeper", colour: null, where: "Answered in Three" }],
      },
      {
        what: "a thread's own anchor uid wins over an earlier key on the same slot",
        notes: { "pos:b1:2": { note: "First", color: null }, "u-2": { note: "The end's own", color: null } },
        row: 2,
        margin: [{ title: "Who rang it?", arc: "The end's own", colour: null, where: "Answered in Three" }],
      },
      {
        what: "a colour that is not a colour is left out",
        notes: { "1": { note: "Odd", color: "red;background:url(x)" } },
        row: 1,
        margin: [{ title: "Who rang it?", arc: "Odd", colour: null, where: "Answered in Three" }],
      },
    ])("$what", ({ notes, row, margin }) => {
      const d = page({ chapters, slotUids, questions: [question(notes)] });
      expect(marginOf(d, row)).toEqual(margin);
    });

    it("shows a thread with no step on a slot but a note for it on the slot's first beat only", () => {
      const d = page({
        chapters,
        slotUids,
        plants: [
          {
            id: "p1",
            text: "The rope",
            type: "object",
            status: "open",
            plantedAt: 0,
            payoffAt: 2,
            arcNotes: { "3": { note: "Still coiled", color: null } },
          },
        ],
      });
      const rope = (r: number) => marginOf(d, r).filter((n) => n.title === "The rope");
      expect(rope(3)).toEqual([{ title: "The rope", arc: "Still coiled", colour: null, where: "Pays off in Three" }]);
      expect(rope(4)).toEqual([]);
    });
  });
});
