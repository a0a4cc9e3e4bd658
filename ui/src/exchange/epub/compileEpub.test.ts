import { describe, expect, it } from "vitest";
import { compileEpub, epubModified } from "./compileEpub";
import { chapterLabel } from "./epubChapters";
import { epubCoverOf } from "./epubCover";
import { epubStyleSheet } from "./epubStyle";
import { beat, bookInput } from "../testing/writerFixture";
import { entries, GIF_COVER, JPEG_COVER, PNG_COVER } from "./epubTesting";

const NOW = new Date("2026-03-04T05:06:07.890Z");
const spineOf = (opf: string) => [...opf.matchAll(/<itemref idref="([^"]+)"\/>/g)].map((m) => m[1]);

describe("compileEpub package", () => {
  const pages = [
    {
      id: "a",
      kind: "front" as const,
      title: "Dedication",
      html: "<p>For R.</p>",
      align: "center" as const,
      vertical: "middle" as const,
      size: "normal" as const,
    },
    {
      id: "b",
      kind: "front" as const,
      title: " ",
      html: "<p>Untitled page.</p>",
      align: "left" as const,
      vertical: "top" as const,
      size: "small" as const,
    },
    {
      id: "c",
      kind: "back" as const,
      title: "About",
      html: "<p>Ann lives by the sea.</p>",
      align: "left" as const,
      vertical: "top" as const,
      size: "large" as const,
    },
  ];
  const bytes = compileEpub(bookInput({ watermark: { name: "Bo", email: "", draft: true } }, { pages }), JPEG_COVER, NOW);
  const files = entries(bytes);

  it('stores "mimetype" first and uncompressed, so a reader can find the book by its first bytes', () => {
    const head = new TextDecoder().decode(bytes.subarray(30, 38));
    expect(head).toBe("mimetype");
    expect(bytes[8] | (bytes[9] << 8)).toBe(0); // compression method: stored
    expect(Object.keys(files)[0]).toBe("mimetype");
    expect(files.mimetype).toBe("application/epub+zip");
  });

  it("holds every part the package document names", () => {
    expect(Object.keys(files)).toEqual([
      "mimetype",
      "META-INF/container.xml",
      "OEBPS/style.css",
      "OEBPS/images/cover.jpg",
      "OEBPS/cover.xhtml",
      "OEBPS/notice.xhtml",
      "OEBPS/title.xhtml",
      "OEBPS/front-1.xhtml",
      "OEBPS/front-2.xhtml",
      "OEBPS/ch-1.xhtml",
      "OEBPS/ch-2.xhtml",
      "OEBPS/back-1.xhtml",
      "OEBPS/nav.xhtml",
      "OEBPS/content.opf",
    ]);
    expect(files["META-INF/container.xml"]).toContain('full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"');
    for (const m of files["OEBPS/content.opf"].matchAll(/href="([^"]+)"/g)) expect(files[`OEBPS/${m[1]}`]).toBeDefined();
  });

  it("reads in order: cover, notice, title page, front pages, chapters, back pages", () => {
    expect(spineOf(files["OEBPS/content.opf"])).toEqual(["coverpage", "notice", "titlepage", "front1", "front2", "ch1", "ch2", "back1"]);
  });

  it("lists in the contents only the pages that have a label, and declares the namespace of its toc", () => {
    const nav = files["OEBPS/nav.xhtml"];
    expect(nav).toContain('xmlns:epub="http://www.idpf.org/2007/ops"');
    expect(nav).toContain('<nav epub:type="toc"');
    const links = [...nav.matchAll(/<a href="([^"]+)">([^<]*)<\/a>/g)].map((m) => `${m[1]} ${m[2]}`);
    expect(links).toEqual([
      "title.xhtml Title Page",
      "front-1.xhtml Dedication",
      "ch-1.xhtml Chapter One",
      "ch-2.xhtml Chapter Two",
      "back-1.xhtml About",
    ]);
  });

  it("titles a matter page without a title by its side, and sets it as the page asks", () => {
    expect(files["OEBPS/front-2.xhtml"]).toContain("<title>Front Matter</title>");
    expect(files["OEBPS/front-2.xhtml"]).toContain('<div class="mp mp-small"><p>Untitled page.</p></div>');
    expect(files["OEBPS/front-1.xhtml"]).toContain('<div class="mp mp-center mp-middle"><p>For R.</p></div>');
    expect(files["OEBPS/back-1.xhtml"]).toContain('<div class="mp mp-large">');
  });

  it("dates the package to the second", () => {
    expect(files["OEBPS/content.opf"]).toContain('<meta property="dcterms:modified">2026-03-04T05:06:07Z</meta>');
    expect(epubModified(NOW)).toBe("2026-03-04T05:06:07Z");
    expect(files["OEBPS/content.opf"]).toMatch(/<dc:identifier id="bookid">urn:uuid:[0-9a-f-]{36}<\/dc:identifier>/);
  });
});

describe("compileEpub cover", () => {
  it.each([
    ["no cover", null, null, null],
    ["a JPEG", JPEG_COVER, "images/cover.jpg", "image/jpeg"],
    ["a PNG", PNG_COVER, "images/cover.png", "image/png"],
    ["a PNG labelled as JPEG", PNG_COVER.replace("image/png", "image/jpeg"), "images/cover.png", "image/png"],
    ["a GIF", GIF_COVER, null, null],
    ["text that is not base64", "data:image/jpeg;base64,@@@", null, null],
    ["a URL", "https://example.org/cover.jpg", null, null],
  ])("%s", (_, cover, path, type) => {
    const files = entries(compileEpub(bookInput(), cover, NOW));
    const opf = files["OEBPS/content.opf"];
    const pictures = Object.keys(files).filter((n) => n.startsWith("OEBPS/images/"));
    if (path === null) {
      expect(pictures).toEqual([]);
      expect(files["OEBPS/cover.xhtml"]).toBeUndefined();
      expect(opf).not.toContain("cover-img");
      expect(opf).not.toContain('name="cover"');
      expect(epubCoverOf(cover)).toBeNull();
      return;
    }
    expect(pictures).toEqual([`OEBPS/${path}`]);
    expect(opf).toContain(`<item id="cover-img" href="${path}" media-type="${type}" properties="cover-image"/>`);
    expect(opf).toContain('<meta name="cover" content="cover-img"/>');
    expect(files["OEBPS/cover.xhtml"]).toContain(`<div class="cover"><img src="${path}" alt="The Glass Room"/></div>`);
    expect(spineOf(opf)[0]).toBe("coverpage");
  });
});

describe("compileEpub draft notice", () => {
  it.each([
    ["no notice", null, null, "The Glass Room"],
    ["a named copy", { name: "Bo", email: "bo@x.org", draft: false }, "Notice", "The Glass Room"],
    ["a draft", { name: "", email: "", draft: true }, "Draft Notice", "The Glass Room (DRAFT)"],
  ])("%s", (_, watermark, noticeTitle, libraryTitle) => {
    const files = entries(compileEpub(bookInput({ watermark }), JPEG_COVER, NOW));
    expect(files["OEBPS/content.opf"]).toContain(`<dc:title>${libraryTitle}</dc:title>`);
    const chapter = files["OEBPS/ch-1.xhtml"];
    const draft = !!watermark?.draft;
    expect(chapter.includes('<body class="wm">')).toBe(draft);
    expect(files["OEBPS/title.xhtml"].includes('<body class="wm">')).toBe(draft);
    expect(files["OEBPS/cover.xhtml"]).toContain("<body>");
    expect(files["OEBPS/style.css"]).toContain("body.wm { background-image:");
    if (noticeTitle === null) {
      expect(files["OEBPS/notice.xhtml"]).toBeUndefined();
      expect(chapter).not.toContain("draft-note");
      return;
    }
    const notice = files["OEBPS/notice.xhtml"];
    expect(notice).toContain(`<title>${noticeTitle}</title>`);
    expect(notice.includes("<p><strong>DRAFT</strong></p>")).toBe(draft);
    const line = draft ? "Draft copy. Not for distribution." : "Copy prepared for Bo (bo@x.org). Not for distribution.";
    expect(notice).toContain(`<p>${line}</p>`);
    // At both ends of every chapter.
    expect(chapter.split(`<p class="draft-note">${line}</p>`).length).toBe(3);
  });
});

describe("compileEpub chapters", () => {
  const chapter = (over: Parameters<typeof bookInput>[0], meta: Parameters<typeof bookInput>[1] = {}, n = 1) =>
    entries(compileEpub(bookInput(over, meta), null, NOW))[`OEBPS/ch-${n}.xhtml`];

  it("heads a chapter by its heading lines and marks each beat's first paragraph", () => {
    const html = chapter({}, { headingStyle: "both" });
    expect(html).toContain('<h2 class="chapter">Chapter One</h2>\n<h3 class="chapter-name">Arrival</h3>');
    expect(html).toContain("<title>Chapter One · Arrival</title>");
    expect(html).toContain(
      '<p class="first">First <strong>bold</strong> words.</p>\n<p>Then more.</p>\n<p class="sep">#</p>\n<p class="first">Second scene.</p>',
    );
  });

  it.each([
    ["hash", "#"],
    ["blank", "\u00a0"],
  ] as const)("separates beats with the %s separator", (separator, text) => {
    expect(chapter({}, { separator })).toContain(`<p class="sep">${text}</p>`);
  });

  it('ends only the last chapter with "THE END"', () => {
    expect(chapter({}, {}, 1)).not.toContain("THE END");
    expect(chapter({}, {}, 2)).toContain('<p class="the-end">THE END</p>');
  });

  it("nests underline inside italics inside bold", () => {
    const html = chapter({ chapters: [{ name: "A", beats: [beat(0, "<p><u><i><b>all</b></i></u> and <u>under</u></p>")] }] });
    expect(html).toContain(
      '<strong><em><span style="text-decoration: underline">all</span></em></strong> and <span style="text-decoration: underline">under</span>',
    );
  });

  it("leaves research beats out, and a chapter of research only", () => {
    const files = entries(
      compileEpub(
        bookInput({
          chapters: [
            { name: "Notes", beats: [beat(0, "<p>Research only.</p>", { isResearch: true })] },
            { name: "Story", beats: [beat(1, "<p>Kept.</p>"), beat(2, "<p>Dropped research.</p>", { isResearch: true }), beat(3, "")] },
          ],
        }),
        null,
        NOW,
      ),
    );
    expect(files["OEBPS/ch-2.xhtml"]).toBeUndefined();
    const html = files["OEBPS/ch-1.xhtml"];
    expect(html).toContain("Kept.");
    expect(html).not.toContain("research");
    expect(html).not.toContain('class="sep"');
  });

  it("keeps markup characters and control characters of a note and the title out of the markup", () => {
    const files = entries(
      compileEpub(
        bookInput({
          title: 'A <b> & "C"',
          chapters: [{ name: "x", beats: [beat(0, "<p>1 &lt; 2 &amp;&amp; <script>alert(1)</script>b\u0007</p>")] }],
        }),
        null,
        NOW,
      ),
    );
    expect(files["OEBPS/content.opf"]).toContain("<dc:title>A &lt;b&gt; &amp; &quot;C&quot;</dc:title>");
    expect(files["OEBPS/title.xhtml"]).toContain("<h1>A &lt;B&gt; &amp; &quot;C&quot;</h1>");
    const html = files["OEBPS/ch-1.xhtml"];
    expect(html).toContain("1 &lt; 2 &amp;&amp; b");
    expect(html).not.toContain("<script");
    expect(html).not.toContain("\u0007");
  });

  it("gives script paragraphs their element's class and marks a repeated cue across cards", () => {
    const chapters = [
      { name: null, beats: [beat(0, '<p class="s-slug">INT. HALL - DAY</p><p class="s-char">ANA</p><p class="s-dial">Hello.</p>')] },
      {
        name: null,
        beats: [beat(1, '<p class="s-action">She waits.</p><p class="s-char">ANA</p><p class="s-dial">Still here.</p><p>Bare.</p>')],
      },
    ];
    const files = entries(compileEpub(bookInput({ writingStyle: "script", chapters }), null, NOW));
    expect(files["OEBPS/ch-1.xhtml"]).toContain(
      '<p class="s-slug">INT. HALL - DAY</p>\n<p class="s-char">ANA</p>\n<p class="s-dial">Hello.</p>',
    );
    expect(files["OEBPS/ch-2.xhtml"]).toContain('<p class="s-char">ANA (CONT&apos;D)</p>');
    expect(files["OEBPS/ch-2.xhtml"]).toContain('<p class="s-action">Bare.</p>');
    expect(files["OEBPS/ch-2.xhtml"]).toContain("<title>Part 2</title>");
  });
});

describe("compileEpub without a title or a chapter name", () => {
  it("names the book as its file is named, and labels the chapter by its number", () => {
    const chapters = [
      { name: " ", beats: [beat(0, "<p>x</p>")] },
      { name: "B", beats: [beat(1, "<p>y</p>")] },
    ];
    const files = entries(compileEpub(bookInput({ title: "  ", chapters }, { headingStyle: "name", author: "" }), null, NOW));
    expect(files["OEBPS/content.opf"]).toContain("<dc:title>Manuscript</dc:title>");
    expect(files["OEBPS/content.opf"]).not.toContain("dc:creator");
    expect(files["OEBPS/title.xhtml"]).toContain('<div class="title-page"><h1>MANUSCRIPT</h1></div>');
    expect(files["OEBPS/ch-1.xhtml"]).toContain("<title>Part 1</title>");
    expect(files["OEBPS/ch-1.xhtml"]).not.toContain("<h2");
    expect(files["OEBPS/nav.xhtml"]).toContain('<a href="ch-1.xhtml">Part 1</a>');
  });
});

describe("chapterLabel", () => {
  it.each([
    [["Chapter One", "Arrival"], "Arrival", 1, 3, "Book", "Chapter One · Arrival"],
    [[], "Arrival", 1, 3, "Book", "Arrival"],
    [[], null, 1, 1, "Book", "Book"],
    [[], null, 1, 1, "", "Part 1"],
    [[], null, 2, 3, "Book", "Part 2"],
    [[], "  ", 2, 3, "Book", "Part 2"],
  ])("%j %j (%i of %i, %j) is %j", (lines, name, n, count, title, label) => {
    expect(chapterLabel(lines, name, n, count, title)).toBe(label);
  });
});

describe("epubStyleSheet", () => {
  it.each([
    ["book", [], ["p { margin: 0 0 0.75em", "p.s-"]],
    ["plain", ["p { margin: 0 0 0.75em; text-indent: 0; }"], ["p.s-"]],
    [
      "script",
      [
        "p { text-indent: 0; }",
        "p.s-slug { margin: 1.80em 0 0 0; text-indent: 0; text-transform: uppercase; }",
        "p.s-char { margin: 0.90em 0 0 36.7%; text-indent: 0; text-transform: uppercase; }",
        "p.s-dial { margin: 0 25.0% 0 16.7%; text-indent: 0; }",
        "p.s-trans { margin: 0.90em 0 0 0; text-indent: 0; text-transform: uppercase; text-align: right; }",
      ],
      [],
    ],
    [
      "play",
      [
        "p.s-action { margin: 0.90em 8.3% 0 16.7%; text-indent: 0; font-style: italic; }",
        "p.s-char { margin: 0.90em 0 0 0; text-indent: 0; text-transform: uppercase; text-align: center; }",
      ],
      [],
    ],
  ])("%s", (style, present, absent) => {
    const css = epubStyleSheet(style);
    expect(css).toContain("body { font-family: Georgia");
    for (const rule of present) expect(css).toContain(rule);
    for (const rule of absent) expect(css).not.toContain(rule);
  });
});
