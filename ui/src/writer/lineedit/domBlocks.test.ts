// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { domLineBlocks } from "./domBlocks";
import { scanLineEdit } from "./model";
import { lineOptions } from "./model/testing/lineFixtures";

function editor(html: string): HTMLElement {
  const el = document.createElement("div");
  el.innerHTML = html;
  return el;
}

describe("an editor read as blocks", () => {
  it("joins a block's text nodes, skips blank blocks and knows headings", () => {
    const el = editor("<h2>Chapter <em>one</em></h2><p>  </p><p>She saw <strong>the</strong> the mill.</p><ul><li>A list line</li></ul>");
    expect(domLineBlocks(el).readBlocks(null)).toEqual([
      { text: "Chapter one", heading: true },
      { text: "She saw the the mill.", heading: false },
      { text: "A list line", heading: false },
    ]);
  });

  it("maps a flag's offsets to the nodes across formatting, and back", () => {
    const el = editor("<p>She saw <strong>the</strong> the mill.</p>");
    const adapter = domLineBlocks(el);
    const hit = scanLineEdit(adapter.readBlocks(null), lineOptions()).find((h) => h.key === "dbl:the")!;
    const start = adapter.pointAt(hit.block, hit.start)!;
    const end = adapter.pointAt(hit.block, hit.end)!;
    expect([start.node.data, start.offset]).toEqual(["She saw ", 8]);
    expect([end.node.data, end.offset]).toEqual([" the mill.", 4]);
    expect(adapter.offsetOf(end)).toEqual({ block: 0, offset: hit.end });
  });

  it("puts an offset at a node boundary in the earlier node", () => {
    const el = editor("<p>One <em>two</em> three</p>");
    const adapter = domLineBlocks(el);
    adapter.readBlocks(null);
    const p = adapter.pointAt(0, 4)!;
    expect([p.node.data, p.offset]).toEqual(["One ", 4]);
  });

  it("knows no block for a node it did not read, nor a point in a block it did not read", () => {
    const adapter = domLineBlocks(editor("<p>One</p>"));
    adapter.readBlocks(null);
    expect(adapter.offsetOf({ node: document.createTextNode("x"), offset: 0 })).toBeNull();
    expect(adapter.pointAt(1, 0)).toBeNull();
  });

  it("keeps an offset within a node the writer has shortened since", () => {
    const el = editor("<p>She saw the mill.</p>");
    const adapter = domLineBlocks(el);
    adapter.readBlocks(null);
    (el.firstChild!.firstChild as Text).data = "She";
    expect(adapter.pointAt(0, 12)?.offset).toBe(3);
  });
});
