import { describe, expect, it } from "vitest";
import { compileSourceOf, emptyCompileMeta, type Chapter } from "../../exchange";
import { manuscriptFixture } from "../../exchange/testing/manuscriptFixture";
import { bookBody, chaptersToPrint, runHtml, type BookToSet } from "./bookBody";
import { bookDocument, type BookDocumentInput } from "./bookDocument";
import { absoluteUrls, embedBookFont, familyNames, type FontEnv } from "./bookFonts";
import { insideMarginFor, marginInches, nextInsideMargin, spineWidth, TRIMS, trimPageSize } from "./bookMeasures";
import { typesetBook } from "./typesetBook";

const beat = (slotIdx: number, html: string, words = 2) => ({ slotIdx, stackIdx: null, title: "", html, isResearch: false, words });

function book(chapters: Chapter[], meta: Partial<BookToSet["meta"]> = {}, style = "book"): BookToSet {
  return {
    source: compileSourceOf(manuscriptFixture({ words: 100, chapters: 1 })),
    meta: { ...emptyCompileMeta(), ...meta },
    style,
    chapters,
  };
}

function doc(over: Partial<BookDocumentInput> = {}): string {
  return bookDocument({
    body: "<p>x</p>",
    trim: "6x9",
    style: "book",
    insideIn: 0.5,
    chapterStart: "right",
    fontFamily: '"Georgia", serif',
    bookPt: 11,
    leading: "normal",
    faceCss: "",
    ...over,
  });
}

describe("book measures", () => {
  it.each<[string, number, number, number, number | null]>([
    ["a 149-page book keeps the first margin", 149, 0.375, 0, null],
    ["a 151-page book, counted as 152, moves out", 151, 0.375, 0, 0.5],
    ["a book back under the edge moves in again", 150, 0.5, 1, 0.375],
    ["a book that has flipped four times keeps its last count", 151, 0.375, 4, null],
  ])("%s", (_label, pages, inside, relayouts, next) => {
    expect(nextInsideMargin(pages, inside, relayouts)).toBe(next);
  });

  it.each([
    [150, 0.375],
    [151, 0.5],
    [300, 0.5],
    [301, 0.625],
    [500, 0.625],
    [700, 0.75],
    [701, 0.875],
  ])("a %i-page book has an inside margin of %f in", (pages, inside) => {
    expect(insideMarginFor(pages)).toBe(inside);
  });

  it.each([
    [301, "cream", 0.755, 19.18],
    [300, "white", 0.6756, 17.16],
    [0, "cream", 0, 0],
  ])("a %i-page book on %s paper has a spine of %f in", (pages, paper, inches, mm) => {
    const s = spineWidth(pages, paper);
    expect(s.inches).toBeCloseTo(inches, 9);
    expect(s.mm).toBe(mm);
  });

  it.each([
    ["6x9", 0.125, 6.125, 9.25],
    ["6x9", 0, 6, 9],
    ["a5", 0, 148 / 25.4, 210 / 25.4],
    ["nonsense", 0, 6, 9],
  ])("trim %s with bleed %f prints at %f × %f in", (trim, bleed, w, h) => {
    const size = trimPageSize(trim, bleed);
    expect(size.widthIn).toBeCloseTo(w, 9);
    expect(size.heightIn).toBeCloseTo(h, 9);
  });

  it("gives wide trims the wider margins and reads millimetres", () => {
    expect(TRIMS["7x10"].margins).toEqual({ top: "0.9in", bottom: "0.95in", outside: "0.625in" });
    expect(TRIMS["6.69x9.61"].margins.outside).toBe("0.5in");
    expect(TRIMS["8.25x6"].label).toBe("8.25 × 6 in (landscape)");
    expect(marginInches("25.4mm")).toBeCloseTo(1, 9);
    expect(marginInches("0.75in")).toBe(0.75);
  });
});

describe("bookBody", () => {
  it.each([
    ["", " ", '<section class="title-page"><h1>Untitled</h1></section>'],
    [
      'A <Tale> & "More"',
      "Ann & Bo",
      '<section class="title-page"><h1>A &lt;Tale&gt; &amp; &quot;More&quot;</h1><p class="by">Ann &amp; Bo</p></section>',
    ],
  ])("title %j by %j", (title, author, expected) => {
    expect(bookBody(book([], { author }), title).split("\n")[0]).toBe(expected);
  });

  it("sets chapters with headings, separators and beat keys", () => {
    const chapters: Chapter[] = [
      { name: "The <Door>", beats: [beat(0, "<p>One.</p><p>Two.</p>"), { ...beat(3, "<p>Three.</p>"), stackIdx: 1 }] },
      { name: "Next", beats: [beat(5, "<p>Four.</p>")] },
    ];
    const lines = bookBody(book(chapters, { headingStyle: "both" }), "T").split("\n");
    expect(lines[1]).toBe(
      '<section class="chapter first"><h2 class="ch-num">Chapter One</h2><h3 class="ch-name">The &lt;Door&gt;</h3>' +
        '<p data-beat="0:-1" class="first">One.</p><p data-beat="0:-1">Two.</p><p class="sep">#</p><p data-beat="3:1" class="first">Three.</p></section>',
    );
    expect(lines[2]).toBe(
      '<section class="chapter"><h2 class="ch-num">Chapter Two</h2><h3 class="ch-name">Next</h3><p data-beat="5:-1" class="first">Four.</p></section>',
    );
    expect(bookBody(book(chapters, { separator: "blank" }), "T")).toContain('<p class="sep">\u00a0</p>');
  });

  it("places front and back matter around the chapters", () => {
    const pages = [
      { id: "mp-1-aaaaaa", kind: "back", title: "About", html: "<p>Bio</p>", align: "left", vertical: "top", size: "normal" },
      {
        id: "mp-2-aaaaaa",
        kind: "front",
        title: "Ded",
        html: "<p>For <em>Bo</em></p>",
        align: "center",
        vertical: "middle",
        size: "small",
      },
    ] as const;
    const lines = bookBody(book([{ name: "A", beats: [beat(0, "<p>x</p>")] }], { pages: [...pages] }), "T").split("\n");
    expect(lines[1]).toBe('<section class="matter mp-center mp-middle mp-small"><p>For <em>Bo</em></p></section>');
    expect(lines[3]).toBe('<section class="matter mp-left"><p>Bio</p></section>');
  });

  it.each([
    [{ text: "a<b", b: true, i: true, u: true }, "<strong><em><u>a&lt;b</u></em></strong>"],
    [{ text: "x", b: false, i: true, u: false }, "<em>x</em>"],
  ])("writes the run %j", (run, html) => {
    expect(runHtml(run)).toBe(html);
  });

  it("prints the source's chapters without research or empty beats", () => {
    const board = manuscriptFixture({ words: 400, chapters: 2, scenesPerChapter: 2 });
    board.slotModes = ["research", null, null, null];
    board.notes![3] = "<p> </p>";
    const chapters = chaptersToPrint({ source: compileSourceOf(board), meta: {}, style: "book" });
    expect(chapters.map((c) => c.beats.map((b) => b.slotIdx))).toEqual([[1], [2]]);
  });
});

describe("bookDocument", () => {
  it("lays the first chapter on the chosen side and numbers it so odd pages stay on the right", () => {
    expect(doc({ chapterStart: "left" })).toContain("section.chapter.first { break-before: left; counter-reset: page 2; }");
    expect(doc({ chapterStart: "right" })).toContain("section.chapter.first { break-before: right; counter-reset: page 1; }");
  });

  it("grows the outside, top and bottom margins by the bleed but not the inside", () => {
    const html = doc({ print: { bleedIn: 0.125 } });
    expect(html).toContain("@page { size: 6.125in 9.25in; margin-top: 0.875in; margin-bottom: 0.925in;");
    expect(html).toContain("@page :left { margin-left: 0.625in; margin-right: 0.5in; }");
    expect(html).toContain("@page :right { margin-left: 0.5in; margin-right: 0.625in; }");
    const screen = doc();
    expect(screen).toContain("@page { size: 6in 9in; margin-top: 0.75in; margin-bottom: 0.8in;");
  });

  it.each([
    ["book", ".chapter p { text-indent: 1.4em; text-align: justify; }", ".chapter p.first, .chapter p.sep + p { text-indent: 0; }"],
    ["plain", ".chapter p { text-align: left; margin-bottom: 0.7em; }", null],
  ])("indents %s paragraphs as its style asks", (style, rule, noIndent) => {
    const html = doc({ style });
    expect(html).toContain(rule);
    if (noIndent) expect(html).toContain(noIndent);
    else expect(html).not.toContain("text-indent: 1.4em");
  });

  it("carries no inline script: the print variant names its layout and loads the runtime and the engine", () => {
    const html = doc({ print: { bleedIn: 0 } });
    const scripts = [...html.matchAll(/<script([^>]*)>/g)].map((m) => m[1]);
    expect(scripts).toEqual([
      ' type="application/json" id="qm-print-layout"',
      ' src="/print/book-runtime.js"',
      ' src="/vendor/pagedjs/paged.polyfill.min.js"',
    ]);
    expect(doc()).not.toContain("book-runtime.js");
    expect(doc()).toContain("grid-template-columns: 576px;");
  });

  it("leaves the engine out of a screen document whose preview loads it, so the book is not paginated twice", () => {
    expect(doc()).toContain('<script src="/vendor/pagedjs/paged.polyfill.min.js">');
    expect(doc({ withoutScripts: true })).not.toContain("<script");
  });

  it("keeps style text from closing its block", () => {
    expect(doc({ faceCss: "@font-face{font-family:x}</style><script>bad()</script>" })).not.toContain("</style><script>");
  });

  it("gives the same text for the same book and settings", () => {
    const board = manuscriptFixture({ words: 2000, chapters: 3 });
    const opts = {
      book: { source: compileSourceOf(board), meta: emptyCompileMeta(), style: "book" },
      title: "T",
      trim: "a5",
      bookFont: null,
      writingFont: "Georgia, serif",
      bookPt: 11,
      leading: "loose",
      chapterStart: "right",
      print: { bleedIn: 0 },
    };
    const a = typesetBook(opts);
    expect(typesetBook(opts).html).toBe(a.html);
    expect(a.widthIn).toBeCloseTo(148 / 25.4, 9);
    expect(a.html).toContain("line-height: 1.6;");
  });
});

describe("embedBookFont", () => {
  const none: FontEnv = { cssVar: () => "", faceRules: () => [], base: "" };

  it.each([
    ["Times New Roman, Times, serif", '"Times New Roman", "Times", serif', ["tinos"]],
    ["Georgia, serif", '"Georgia", serif', ["gelasio"]],
    ["Iowan Old Style, serif", '"Iowan Old Style", "Gelasio", serif', ["gelasio"]],
    ["Helvetica Neue, Helvetica, Arial, sans-serif", '"Helvetica Neue", "Helvetica", "Arial", sans-serif', ["arimo"]],
    ["var(--font-courier-prime), Courier New, monospace", '"Courier Prime", "Courier New", monospace', ["courier-prime", "cousine"]],
    ["Optima", '"Optima", "Gelasio", serif', ["gelasio"]],
  ])("%s", (text, family, files) => {
    const font = embedBookFont(text, none);
    expect(font.family).toBe(family);
    const used = [...new Set([...font.faceCss.matchAll(/\/fonts\/([a-z-]+?)-latin/g)].map((m) => m[1]))];
    expect(used.sort()).toEqual([...files].sort());
    // Each face comes in two weights, two styles and two subsets.
    expect(font.faceCss.match(/@font-face/g)!.length % 8).toBe(0);
  });

  it("takes a page's own faces with absolute addresses, and custom properties from the page", () => {
    const env: FontEnv = {
      cssVar: (name) => (name === "--font-book" ? '"House Serif", serif' : ""),
      faceRules: () => [
        {
          family: "House Serif",
          cssText: '@font-face { font-family: "House Serif"; src: url("../f/house.woff2"); }',
          base: "app://localhost/assets/index.css",
        },
      ],
      base: "app://localhost",
    };
    const font = embedBookFont("var(--font-book)", env);
    expect(font.family).toBe('"House Serif", serif');
    expect(font.faceCss).toBe('@font-face { font-family: "House Serif"; src: url("app://localhost/f/house.woff2"); }');
    expect(familyNames("var(--unset), Georgia", env)).toEqual(["serif", "Georgia"]);
    expect(absoluteUrls("url(a.woff2) url('/b.woff2')", "app://localhost/x/y.css")).toBe(
      'url("app://localhost/x/a.woff2") url("app://localhost/b.woff2")',
    );
  });
});
