// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { parse, type DefaultTreeAdapterMap } from "parse5";
import { beatExportFileName } from "./exportFileName";
import { beatMarkdown } from "./beatMarkdown";
import { beatWebPage, stackWebPage } from "./beatWebPage";

type Node = DefaultTreeAdapterMap["node"];
type Element = DefaultTreeAdapterMap["element"];

function elements(node: Node, out: Element[] = []): Element[] {
  if ("tagName" in node) out.push(node);
  if ("childNodes" in node) for (const c of node.childNodes) elements(c, out);
  if ("content" in node && node.content) elements(node.content, out);
  return out;
}

function textOf(node: Node): string {
  if (node.nodeName === "#text") return (node as DefaultTreeAdapterMap["textNode"]).value;
  return "childNodes" in node ? node.childNodes.map(textOf).join("") : "";
}

/** The page read back by a parser of its own, as a browser would read it. */
function readBack(html: string) {
  const all = elements(parse(html));
  const first = (tag: string) => all.find((e) => e.tagName === tag);
  return { tags: all.map((e) => e.tagName), text: (tag: string) => (first(tag) ? textOf(first(tag)!) : null), all };
}

describe("beat export file names", () => {
  it.each([
    ["My Beat: Part 2!", ".md", "my-beat-part-2-.md"],
    ["", ".html", "beat.html"],
    ["   ", "-meta.html", "beat-meta.html"],
    ["Café — at Night", "-stack.html", "caf-at-night-stack.html"],
    ["A".repeat(60), ".md", `${"a".repeat(40)}.md`],
  ] as const)("%j + %s → %s", (title, suffix, name) => {
    expect(beatExportFileName(title, suffix)).toBe(name);
  });
});

describe("the exported web page", () => {
  const hostile = 'Tom & <script>alert("x")</script>';

  it("writes a title and every detail as text, and the prose sanitised", () => {
    const html = beatWebPage(
      {
        title: hostile,
        note: '<p>She ran.<img src=x onerror="alert(1)"></p><script>alert(2)</script>',
        details: { act: "<b>Act I</b>", chapter: "One & Two", characters: ["<i>Mara</i>"], location: "Quay" },
      },
      true,
    );
    const page = readBack(html);
    expect(page.tags.filter((t) => t === "script")).toEqual([]);
    expect(page.all.some((e) => e.attrs.some((a) => a.name.startsWith("on")))).toBe(false);
    expect(page.text("title")).toBe(hostile);
    expect(page.text("h1")).toBe(hostile);
    expect(page.tags).not.toContain("b");
    expect(page.text("dl")).toContain("<b>Act I</b>");
    expect(page.text("dl")).toContain("One & Two");
    expect(page.text("dl")).toContain("<i>Mara</i>");
    expect(page.text("div")).toBe("Quillmere · Beat Export");
  });

  it("leaves the details out unless asked, and names an untitled beat", () => {
    const page = readBack(beatWebPage({ title: "", note: "First line\n\nSecond", details: { act: "Act I" } }, false));
    expect(page.text("title")).toBe("Beat");
    expect(page.text("h1")).toBe("Untitled");
    expect(page.tags).not.toContain("dl");
    expect(page.tags.filter((t) => t === "p" || t === "br")).toEqual(["p", "br", "p"]);
  });

  it("writes a stack as one article per note, each titled or numbered", () => {
    const page = readBack(
      stackWebPage(
        "<Harbour>",
        [
          { title: "Arrival", note: "<p>One</p>", details: { location: "Quay", characters: ["Mara", "Ines"] } },
          { title: "", note: "<p>Two</p>" },
        ],
        true,
      ),
    );
    expect(page.text("title")).toBe("Stack: <Harbour>");
    expect(page.all.filter((e) => e.tagName === "article")).toHaveLength(2);
    expect(page.all.filter((e) => e.tagName === "h2").map(textOf)).toEqual(["Arrival", "Beat 2"]);
    expect(page.text("article")).toContain("Characters: MaraInes · Location: Quay");
  });
});

describe("the exported Markdown", () => {
  it("marks headings, quotes, lists, bold and italics, and decodes entities", () => {
    const md = beatMarkdown(
      "The Quay",
      "<h2>Morning</h2><p>She <strong>ran</strong> to the <em>end</em> &amp; back &lt;fast&gt;.</p><blockquote><p>Wait.</p></blockquote><ul><li>rope</li><li>lamp</li></ul><p>After.</p>",
    );
    expect(md).toBe(
      [
        "# The Quay",
        "",
        "## Morning",
        "",
        "She **ran** to the *end* & back <fast>.",
        "",
        "> Wait.",
        "",
        "- rope",
        "- lamp",
        "",
        "After.",
        "",
      ].join("\n"),
    );
  });

  it("writes a plain note's paragraphs", () => {
    expect(beatMarkdown("", "One.\n\nTwo.")).toBe(["# Untitled", "", "One.", "", "Two.", ""].join("\n"));
  });
});
