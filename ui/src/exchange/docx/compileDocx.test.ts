import { strFromU8, unzipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { emptyCompileMeta, type CompileMeta } from "../compile/compileMeta";
import type { CompileInput } from "../compile/compileInput";
import type { Beat, Chapter } from "../compile/compileOrder";
import { bookmarkNameOf, compileDocx, headerText, wordEstimate } from "./compileDocx";

const ID_A = "0f8c2b6e-1111-4a4a-9999-aaaaaaaaaaaa";
const withId = (id: string, html: string) => `<span data-beat-id="${id}" style="display:none"></span>${html}`;

function beat(slotIdx: number, html: string, extra: Partial<Beat> = {}): Beat {
  return { slotIdx, stackIdx: null, title: `Scene ${slotIdx + 1}`, html, isResearch: false, words: 2, ...extra };
}

function input(over: Partial<CompileInput> = {}, meta: Partial<CompileMeta> = {}): CompileInput {
  return {
    title: "The Glass Room",
    meta: { ...emptyCompileMeta(), author: "Ann Lee", ...meta },
    writingStyle: "book",
    chapters: [{ name: "Arrival", beats: [beat(0, withId(ID_A, "<p>First <b>bold</b> words.</p>")), beat(1, "<p>Second scene.</p>")] }],
    watermark: null,
    anchors: false,
    exportId: null,
    trackChanges: false,
    ...over,
  };
}

function parts(bytes: Uint8Array): Record<string, string> {
  const files = unzipSync(bytes);
  return Object.fromEntries(Object.entries(files).map(([name, data]) => [name, strFromU8(data)]));
}

const body = (p: Record<string, string>) => p["word/document.xml"];

describe("wordEstimate", () => {
  it.each([
    [39949, 39900],
    [40000, 40000],
    [45499, 45000],
    [30, 100],
    [0, 0],
  ])("%i words are estimated as %i", (total, estimate) => {
    expect(wordEstimate(total)).toBe(estimate);
  });
});

describe("headerText", () => {
  it.each([
    ["Glass", "Ann  Marie Lee ", false, "Lee / GLASS / "],
    ["Glass", "", true, "DRAFT / GLASS / "],
    ["", "", false, ""],
  ])("%j by %j (draft %s)", (title, author, draft, text) => {
    expect(headerText(title, author, draft)).toBe(text);
  });
});

describe("bookmarkNameOf", () => {
  it.each([
    [ID_A, "b0f8c2b6e11114a4a9999aaaaaaaaaaaa"],
    ["x".repeat(40), null],
    ["x".repeat(39), "b" + "x".repeat(39)],
    [null, null],
  ])("%j", (id, name) => {
    expect(bookmarkNameOf(id)).toBe(name);
  });
});

describe("compileDocx parts", () => {
  it.each([
    ["a plain manuscript", {}, []],
    ["a review copy", { anchors: true, exportId: "exp-7", trackChanges: true }, ["docProps/custom.xml", "word/settings.xml"]],
    ["a marked copy", { watermark: { name: "Bo", email: "", draft: false } }, ["word/header2.xml", "word/footer1.xml"]],
    ["an export id without anchors", { anchors: false, exportId: "exp-7" }, []],
  ] as const)("%s", (_label, over, extra) => {
    const p = parts(compileDocx(input(over)));
    const plainParts = [
      "[Content_Types].xml",
      "_rels/.rels",
      "docProps/core.xml",
      "word/_rels/document.xml.rels",
      "word/document.xml",
      "word/header1.xml",
      "word/styles.xml",
    ];
    expect(Object.keys(p).sort()).toEqual([...plainParts, ...extra].sort());
    const types = p["[Content_Types].xml"];
    const packageRels = p["_rels/.rels"];
    for (const name of Object.keys(p).filter((n) => n.endsWith(".xml") && n !== "[Content_Types].xml")) {
      expect(types).toContain(`PartName="/${name}"`);
    }
    expect(packageRels.includes("custom.xml")).toBe(extra.includes("docProps/custom.xml" as never));
  });

  it("writes the export id, the bookmarks and revision tracking into a review copy", () => {
    const long = "y".repeat(41);
    const chapters: Chapter[] = [
      { name: "One", beats: [beat(0, withId(ID_A, "<p>a</p><p>b</p>")), beat(1, withId(long, "<p>c</p>")), beat(2, "<p>d</p>")] },
    ];
    const p = parts(compileDocx(input({ chapters, anchors: true, exportId: "exp-42", trackChanges: true })));
    expect(p["docProps/custom.xml"]).toContain('name="QuillmereExportId"><vt:lpwstr>exp-42</vt:lpwstr>');
    expect(p["word/settings.xml"]).toContain("<w:trackRevisions/>");
    expect(p["word/_rels/document.xml.rels"]).toContain('Id="rIdSettings"');
    const doc = body(p);
    expect(doc.match(/<w:bookmarkStart [^>]*>/g)).toEqual(['<w:bookmarkStart w:id="1" w:name="b0f8c2b6e11114a4a9999aaaaaaaaaaaa"/>']);
    // The bookmark spans the beat: it opens in its first paragraph and closes in its last.
    expect(doc).toMatch(/bookmarkStart w:id="1"[^]*>a<[^]*>b<\/w:t><\/w:r><w:bookmarkEnd w:id="1"\/>/);
  });

  it("escapes every text that goes into XML", () => {
    const p = parts(
      compileDocx(
        input(
          { title: `Tom & "Jerry" <3`, chapters: [{ name: "A <b>&", beats: [beat(0, "<p>x &lt;i&gt; y\u0001</p>")] }] },
          { author: "O'Neil <A&B>", headingStyle: "name" },
        ),
      ),
    );
    expect(p["docProps/core.xml"]).toContain("<dc:title>Tom &amp; &quot;Jerry&quot; &lt;3</dc:title>");
    expect(p["docProps/core.xml"]).toContain("<dc:creator>O&apos;Neil &lt;A&amp;B&gt;</dc:creator>");
    expect(body(p)).toContain(">A &lt;b&gt;&amp;</w:t>");
    expect(body(p)).toContain(">x &lt;i&gt; y</w:t>");
    expect(p["word/header1.xml"]).toContain("&lt;A&amp;B&gt; / TOM &amp; &quot;JERRY&quot; &lt;3 / ");
  });

  it("puts the watermark shape in both headers only when marking as draft", () => {
    const notice = (draft: boolean) => parts(compileDocx(input({ watermark: { name: "Bo", email: "bo@x.org", draft } })));
    const off = notice(false);
    expect(off["word/footer1.xml"]).toContain("Copy prepared for Bo (bo@x.org). Not for distribution.");
    expect(off["word/header1.xml"]).not.toContain("PowerPlusWaterMarkObject1");
    expect(off["word/header2.xml"]).not.toContain("<w:r>");
    const on = notice(true);
    expect(on["word/header1.xml"]).toContain("PowerPlusWaterMarkObject1");
    expect(on["word/header2.xml"]).toContain("PowerPlusWaterMarkObject1");
    expect(on["word/header1.xml"]).toContain(">DRAFT / Lee / THE GLASS ROOM / </w:t>");
    expect(body(on)).toContain('<w:headerReference w:type="first" r:id="rIdHdrFirst"/>');
  });

  it("gives board order no heading and no page break, and separates beats", () => {
    const doc = body(parts(compileDocx(input({ chapters: [{ name: null, beats: [beat(0, "<p>one</p>"), beat(1, "<p>two</p>")] }] }))));
    expect(doc).not.toContain("Heading1");
    expect(doc).not.toContain("<w:pageBreakBefore/>");
    expect(doc).toMatch(/>one<[^]*<w:jc w:val="center"\/><\/w:pPr><w:r><w:t xml:space="preserve">#<[^]*>two</);
  });

  it("starts each chapter on a new page under its heading lines", () => {
    const chapters: Chapter[] = [
      { name: "Arrival", beats: [beat(0, "<p>one</p>")] },
      { name: "Departure", beats: [beat(1, "<p>two</p>")] },
    ];
    const doc = body(parts(compileDocx(input({ chapters }, { headingStyle: "both", separator: "blank" }))));
    const h1 = [...doc.matchAll(/<w:pStyle w:val="Heading1"\/><w:pageBreakBefore\/>[^]*?<w:t xml:space="preserve">([^<]*)</g)].map(
      (m) => m[1],
    );
    const h2 = [...doc.matchAll(/<w:pStyle w:val="Heading2"\/>[^]*?<w:t xml:space="preserve">([^<]*)</g)].map((m) => m[1]);
    expect(h1).toEqual(["Chapter One", "Chapter Two"]);
    expect(h2).toEqual(["Arrival", "Departure"]);
    expect(doc).not.toContain(">#<");
  });

  it("lays out prose by style and scripts by element", () => {
    const prose = body(parts(compileDocx(input())));
    expect(prose).toContain('<w:spacing w:after="0" w:line="480" w:lineRule="auto"/><w:ind w:firstLine="720"/>');
    const plain = body(parts(compileDocx(input({ writingStyle: "plain" }))));
    expect(plain).toContain('<w:spacing w:after="180" w:line="480" w:lineRule="auto"/></w:pPr>');
    const script = parts(
      compileDocx(
        input({
          writingStyle: "script",
          chapters: [
            {
              name: "S",
              beats: [
                beat(
                  0,
                  '<p class="s-slug">int. hall</p><p class="s-char">ana</p><p class="s-dial">Hi.</p><p class="s-char">ana</p><p class="s-dial">Again.</p>',
                ),
              ],
            },
          ],
        }),
      ),
    );
    const doc = body(script);
    expect(doc).toContain(
      '<w:spacing w:before="240" w:line="240" w:lineRule="exact"/><w:ind w:left="3168"/></w:pPr><w:r><w:rPr><w:caps/></w:rPr><w:t xml:space="preserve">ana</w:t></w:r><w:r><w:rPr><w:caps/></w:rPr><w:t xml:space="preserve"> (CONT&apos;D)</w:t>',
    );
    expect(doc).toContain('<w:ind w:left="1440" w:right="2160"/>');
    expect(doc).toContain('<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="2160"');
    expect(doc).not.toContain("Heading1");
    expect(script["word/styles.xml"]).toContain('w:ascii="Courier New"');
  });

  it.each([
    ["book", "letter", 'w:w="12240" w:h="15840"'],
    ["book", "a4", 'w:w="12240" w:h="15840"'],
    ["script", "letter", 'w:w="12240" w:h="15840"'],
    ["script", "a4", 'w:w="11906" w:h="16838"'],
  ] as const)("a %s board on %s paper", (writingStyle, scriptPaper, size) => {
    expect(body(parts(compileDocx(input({ writingStyle, scriptPaper }))))).toContain(`<w:pgSz ${size}/>`);
  });

  it("writes the title page word estimate and front matter on pages of their own", () => {
    const meta = {
      contact: "Ann Lee\n1 High St",
      pages: [
        {
          id: "mp-1-aaaaaa",
          kind: "front",
          title: "Dedication",
          html: "<p>For Bo</p>",
          align: "center",
          vertical: "middle",
          size: "large",
        },
      ],
    } as const;
    const chapters: Chapter[] = [{ name: null, beats: [beat(0, "<p>Text</p>", { words: 31234 })] }];
    const doc = body(parts(compileDocx(input({ chapters }, { ...meta, pages: [...meta.pages] }))));
    expect(doc).toContain(">about 31,200 words<");
    expect(doc).toContain(
      '<w:pageBreakBefore/><w:spacing w:before="3600" w:line="480" w:lineRule="auto"/><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:sz w:val="32"/><w:szCs w:val="32"/></w:rPr><w:t xml:space="preserve">For Bo<',
    );
    // After a dedication the text starts a page of its own even without a heading.
    expect(doc).toMatch(/<w:pageBreakBefore\/><w:spacing w:after="0"[^]*>Text</);
    expect(doc).toMatch(/>THE END<\/w:t><\/w:r><\/w:p><w:sectPr>/);
  });

  it.each([
    ["without front matter", "", 1],
    ["with a dedication", "For Bo", 0],
  ])("ends a script title page with an empty page-break paragraph only %s", (_label, dedication, empties) => {
    const chapters: Chapter[] = [{ name: "S", beats: [beat(0, '<p class="s-slug">INT. HALL</p>')] }];
    const doc = body(parts(compileDocx(input({ writingStyle: "script", chapters }, { dedication }))));
    expect(doc.split("<w:p><w:pPr><w:pageBreakBefore/></w:pPr></w:p>").length - 1).toBe(empties);
    // Either way the script itself starts on a page of its own.
    expect(doc).toMatch(
      dedication
        ? /<w:pageBreakBefore\/><w:spacing w:before="480" w:line="240" w:lineRule="exact"\/>/
        : /pageBreakBefore\/><\/w:pPr><\/w:p><w:p><w:pPr><w:spacing w:before="480"/,
    );
  });
});
