// @vitest-environment jsdom
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { exportFileName, htmlToMarkdown, manuscriptMarkdown, manuscriptOpml, type ExportBeat } from "./manuscriptExport";

const beats: ExportBeat[] = [
  { chapterName: "One & Only", title: 'The "first"', html: "<p>Line one</p><p>Line <b>two</b> &amp; more</p>" },
  { chapterName: "One & Only", title: "Second", html: "<p>a<br>b</p>" },
  { chapterName: "<Two>", title: "Third", html: "<p>tab\there \u0001 gone</p>" },
];

function xmllint(text: string): string | null {
  let dir: string | null = null;
  try {
    execFileSync("xmllint", ["--version"], { stdio: "ignore" });
  } catch {
    return null;
  }
  try {
    dir = mkdtempSync(join(tmpdir(), "qm-opml-"));
    const file = join(dir, "m.opml");
    writeFileSync(file, text, "utf8");
    execFileSync("xmllint", ["--noout", file], { stdio: "pipe" });
    return "ok";
  } catch (err) {
    return String((err as { stderr?: Buffer }).stderr ?? err);
  } finally {
    if (dir) rmSync(dir, { recursive: true, force: true });
  }
}

describe("manuscriptOpml", () => {
  const opml = manuscriptOpml("Tom & Jerry <draft>", beats);

  it("writes one outline per chapter holding its beats, with the note's lines as character references", () => {
    expect(opml).toContain("<title>Tom &amp; Jerry &lt;draft&gt;</title>");
    expect(opml).toContain('<outline text="One &amp; Only">');
    expect(opml).toContain('<outline text="The &quot;first&quot;" _note="Line one&#10;Line two &amp; more"/>');
    expect(opml).toContain('_note="a&#10;b"');
    expect(opml).toContain('<outline text="&lt;Two&gt;">');
    expect(opml).toContain('_note="tab&#9;here  gone"');
    expect(opml).not.toMatch(/_note="[^"]*\n/);
  });

  it("is well-formed XML", () => {
    const verdict = xmllint(opml);
    if (verdict === null) return; // xmllint is not installed here
    expect(verdict).toBe("ok");
  });
});

describe("Markdown", () => {
  it.each([
    ["<h2>Part <i>one</i></h2><p>Text</p>", "## Part one\n\nText"],
    ["<p><strong>Bold</strong> and <em>it</em></p>", "**Bold** and *it*"],
    ["<p>a<br>b</p><p></p><p></p><p>c</p>", "a\nb\n\nc"],
    ["<p>&lt;tag&gt; &quot;q&quot; &#39;s&#39; x&nbsp;y &amp;amp;</p>", "<tag> \"q\" 's' x y &amp;"],
    ['<p><span class="beat-marker">kept</span> words</p>', "kept words"],
  ])("of %s", (html, md) => {
    expect(htmlToMarkdown(html)).toBe(md);
  });

  it("heads the file with the board, each chapter once and, when shown, each beat title", () => {
    expect(manuscriptMarkdown("Novel", beats.slice(0, 2), true)).toBe(
      '# Novel\n\n## One & Only\n\n### The "first"\n\nLine one\n\nLine **two** & more\n\n---\n\n### Second\n\na\nb\n\n---\n',
    );
    expect(manuscriptMarkdown("Novel", beats.slice(1, 2), false)).toBe("# Novel\n\n## One & Only\n\na\nb\n\n---\n");
  });
});

describe("exportFileName", () => {
  it.each([
    ["My Book", "opml", "My Book.opml"],
    ["  ", "md", "document.md"],
    [null, "opml", "document.opml"],
    ["a/b:c", "md", "a-b-c.md"],
  ] as const)("of %j", (name, ext, want) => {
    expect(exportFileName(name, ext)).toBe(want);
  });
});
