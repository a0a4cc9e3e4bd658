// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { paginateScript, scriptPageBox, type Chapter, type ScriptPage } from "../../exchange";
import type { FontEnv } from "./bookFonts";
import { scriptDocument, scriptLinesOf, scriptPageStarts, scriptPagesOf, scriptPrintSize, type ScriptDocumentInput } from "./scriptPages";

const NO_FONTS: FontEnv = { cssVar: () => "", faceRules: () => [], base: "" };

/** Text that breaks into `n` action lines: one 60-character word a line. */
function actionOfLines(n: number): string {
  return Array.from({ length: n }, (_, k) => `w${k}`.padEnd(60, "x")).join(" ");
}

function dialogueSentences(n: number): string {
  return Array.from({ length: n }, (_, k) => `Line ${String(k).padStart(2, "0")} of the long speech here.`).join(" ");
}

/** Two pages, the second starting with a continued speech. */
const SPLIT_SPEECH: ScriptPage[] = paginateScript([
  { el: "s-action", text: actionOfLines(44), key: "0:-1" },
  { el: "s-char", text: "Ana", key: "1:-1" },
  { el: "s-dial", text: dialogueSentences(14), key: "1:-1" },
]);

/** Two pages of plain action. */
const TWO_PAGES: ScriptPage[] = paginateScript([{ el: "s-action", text: actionOfLines(60), key: "0:-1" }]);

function parse(input: Partial<ScriptDocumentInput> = {}): Document {
  const html = scriptDocument({ pages: TWO_PAGES, style: "script", paper: "letter", fontEnv: NO_FONTS, ...input });
  return new DOMParser().parseFromString(html, "text/html");
}

const pagesOf = (d: Document) => Array.from(d.querySelectorAll(".pagedjs_page:not(.title-page)"));
const topOf = (page: Element) => parseFloat((page.querySelector(".body") as HTMLElement).style.top);
const printLayout = (d: Document) => JSON.parse(d.getElementById("qm-print-layout")?.textContent ?? "null");

describe("script page document", () => {
  it("numbers every page but the first with a full stop", () => {
    const nums = pagesOf(parse()).map((p) => p.querySelector(".num")?.textContent ?? null);
    expect(nums).toEqual([null, "2."]);
  });

  it("starts a page that opens on a continued speech one line higher, so its cue stands where the first line would", () => {
    const d = parse({ pages: SPLIT_SPEECH });
    const [first, second] = pagesOf(d);
    const box = scriptPageBox("letter");
    expect(topOf(first)).toBeCloseTo(box.top, 4);
    expect(topOf(second)).toBeCloseTo(box.top - 1 / 6, 4);
    const cue = second.querySelector(".l")!;
    expect(cue.textContent).toBe("ANA (CONT'D)");
    expect(cue.hasAttribute("data-x")).toBe(true);
  });

  it("marks (MORE) and the repeated cue as standing for their speech, and keeps the speech lines plain", () => {
    const d = parse({ pages: SPLIT_SPEECH });
    const marked = Array.from(d.querySelectorAll("[data-x]")).map((e) => [e.textContent, e.getAttribute("data-beat")]);
    expect(marked).toEqual([
      ["(MORE)", "1:-1"],
      ["ANA (CONT'D)", "1:-1"],
    ]);
    expect(d.querySelectorAll('.l.s-dial[data-beat="1:-1"]:not([data-x])').length).toBeGreaterThan(2);
  });

  it.each([
    ["letter", 8.5, 11],
    ["a4", 210 / 25.4, 297 / 25.4],
  ])("holds the same 54 lines on %s, centred top to bottom", (paper, widthIn, heightIn) => {
    const box = scriptPageBox(paper);
    expect(box.top).toBeCloseTo((heightIn - 9) / 2, 6);
    expect(box.bottom).toBeCloseTo(box.top, 9);
    const page = paginateScript([{ el: "s-action", text: actionOfLines(60) }])[0];
    expect(page.lines.length).toBe(54);
    expect(scriptPrintSize(paper)).toEqual({ widthIn, heightIn });
    const html = scriptDocument({ pages: [page], style: "script", paper, fontEnv: NO_FONTS });
    expect(html).toContain(`width: ${Math.round(96 * widthIn)}px; height: ${Math.round(96 * heightIn)}px`);
  });

  it.each<[string, { title: string; author: string; contact: string }, string[], string[] | null]>([
    [
      "author and contact",
      { title: "Low Tide", author: "Mira Cole", contact: "mira@example.org\n\n555 0100" },
      ["LOW TIDE", "", "written by", "", "Mira Cole"],
      ["mira@example.org", "\u00a0", "555 0100"],
    ],
    ["no author, no contact", { title: "Low Tide", author: "  ", contact: " " }, ["LOW TIDE", "", "written by", ""], null],
  ])("puts a title page first with %s and reports one page more", (_label, titlePage, main, contact) => {
    const d = parse({ print: { titlePage } });
    const title = d.querySelector(".pagedjs_pages > .title-page:first-child")!;
    expect(Array.from(title.querySelectorAll(".title-main .tl")).map((e) => e.textContent)).toEqual(main);
    const contactLines = title.querySelectorAll(".contact .tl");
    expect(contactLines.length ? Array.from(contactLines).map((e) => e.textContent) : null).toEqual(contact);
    expect(printLayout(d)).toEqual({ layout: "fixed", pages: 3 });
  });

  it("prints without a title page at the preview's count", () => {
    expect(printLayout(parse({ print: {} }))).toEqual({ layout: "fixed", pages: 2 });
    expect(printLayout(parse())).toBeNull();
  });

  it.each([
    ["preview", {}],
    ["print", { print: { titlePage: { title: "</style><script>x()</script>", author: "<b>", contact: "" } } }],
  ])("runs no inline script and escapes every text in the %s", (_label, over) => {
    const pages = paginateScript([{ el: "s-action", text: "<img src=x onerror=alert(1)> & more", key: '0:-1"><i' }]);
    const d = parse({ pages, title: "</title><script>x()</script>", ...over });
    for (const s of Array.from(d.querySelectorAll("script"))) expect(s.hasAttribute("src") || s.type === "application/json").toBe(true);
    expect(d.querySelector("img, i, b")).toBeNull();
    expect(d.querySelector(".l.s-action")?.textContent).toBe("<img src=x onerror=alert(1)> & more");
  });

  it("gives each element the indent and width of the style's table", () => {
    const play = scriptDocument({ pages: TWO_PAGES, style: "play", paper: "letter", fontEnv: NO_FONTS });
    expect(play).toContain(".l.s-action { margin-left: 1in; width: 4.5in; font-style: italic; }");
    expect(play).toContain(".l.s-char { margin-left: 0in; width: 6in; text-align: center; }");
    const script = scriptDocument({ pages: TWO_PAGES, style: "script", paper: "letter", fontEnv: NO_FONTS });
    expect(script).toContain(".l.s-dial { margin-left: 1in; width: 3.5in; }");
    expect(script).toContain(".l.s-trans { margin-left: 0in; width: 6in; text-align: right; }");
  });

  it("shows an automatic continued cue with its suffix, and a blank line as an empty block", () => {
    const pages = paginateScript([
      { el: "s-char", text: "Bo", key: "0:-1" },
      { el: "s-dial", text: "First.", key: "0:-1" },
      { el: "s-action", text: "He turns.", key: "0:-1" },
      { el: "s-char", text: "Bo", key: "0:-1" },
      { el: "s-dial", text: "Second.", key: "0:-1" },
    ]);
    const d = parse({ pages });
    const cues = Array.from(d.querySelectorAll(".l.s-char")).map((e) => e.className);
    expect(cues).toEqual(["l s-char", "l s-char auto-contd"]);
    expect(d.querySelectorAll('.l:not([class*="s-"])').length).toBeGreaterThan(0);
    for (const e of Array.from(d.querySelectorAll('.l:not([class*="s-"])'))) expect(e.outerHTML).toBe('<div class="l"></div>');
  });
});

describe("script lines of the chapters", () => {
  it("takes every paragraph of the beats that are not research, keyed by beat", () => {
    const chapters: Chapter[] = [
      {
        name: "One",
        beats: [
          {
            slotIdx: 0,
            stackIdx: null,
            title: "",
            html: '<p class="s-slug">INT. HALL - NIGHT</p><p class="s-action">Rain.</p>',
            isResearch: false,
            words: 4,
          },
          { slotIdx: 1, stackIdx: null, title: "", html: "<p>Notes on halls.</p>", isResearch: true, words: 3 },
          {
            slotIdx: 2,
            stackIdx: 0,
            title: "",
            html: '<p class="s-char">ANA</p><p class="s-dial">Hello.</p>',
            isResearch: false,
            words: 2,
          },
        ],
      },
    ];
    expect(scriptLinesOf(chapters)).toEqual([
      { el: "s-slug", text: "INT. HALL - NIGHT", key: "0:-1" },
      { el: "s-action", text: "Rain.", key: "0:-1" },
      { el: "s-char", text: "ANA", key: "2:0" },
      { el: "s-dial", text: "Hello.", key: "2:0" },
    ]);
    expect(scriptPagesOf(chapters, "script")).toHaveLength(1);
  });
});

describe("where the pages after the first begin", () => {
  it("names a speech that runs over by its beat, its place in the beat's text, and its (MORE) and (CONT'D)", () => {
    const [start] = scriptPageStarts(SPLIT_SPEECH);
    const firstLine = SPLIT_SPEECH[1].lines[1].text;
    // The counted text of the beat: its cue, then every speech line, as the editor reads the paragraphs.
    const counted = SPLIT_SPEECH.flatMap((p) => p.lines.filter((l) => l.key === "1:-1" && !l.more && !l.contd && l.text).map((l) => l.text))
      .join(" ")
      .toLowerCase();
    expect(start).toMatchObject({ key: "1:-1", more: true, contd: true });
    expect(start.snippet).toBe(firstLine.toLowerCase().slice(0, 24));
    expect(counted.slice(start.offset, start.offset + 24)).toBe(start.snippet);
  });

  it("starts a page of plain action inside its beat, with neither mark", () => {
    const [start] = scriptPageStarts(TWO_PAGES);
    expect(start).toMatchObject({ key: "0:-1", more: false, contd: false, snippet: "w54".padEnd(24, "x") });
    expect(start.offset).toBe(54 * 61);
  });
});
