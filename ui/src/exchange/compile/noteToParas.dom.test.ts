// @vitest-environment jsdom
// The tokenizer must read notes as a browser's DOM walk does: this walks the
// parsed DOM the long way (gaps flattened first) and compares.
import { describe, expect, it } from "vitest";
import { flattenGapsForExport, scriptElOf, stripBeatIdMarker } from "../../writer/model";
import { noteToParas, type Para, type Run } from "./noteToParas";

const BLOCKS = new Set(["P", "DIV", "H1", "H2", "H3", "H4", "LI", "BLOCKQUOTE"]);

function domParas(note: string): Para[] {
  const doc = new DOMParser().parseFromString("<!doctype html><body></body>", "text/html");
  doc.body.innerHTML = flattenGapsForExport(stripBeatIdMarker(note), "marker");
  const out: { el: Para["el"]; runs: Run[] }[] = [];
  let runs: Run[] = [];
  let el: Para["el"] = null;
  const end = () => {
    let text = runs.map((r) => r.text).join("");
    text = text.replace(/[ \t\n\r\f]+/g, " ").trim();
    if (text) out.push({ el, runs: [{ text, b: false, i: false, u: false }] });
    runs = [];
    el = null;
  };
  const walk = (node: Node, blockEl: Para["el"]) => {
    if (node.nodeType === 3) {
      if (runs.length === 0) el = blockEl;
      runs.push({ text: node.nodeValue ?? "", b: false, i: false, u: false });
      return;
    }
    if (node.nodeType !== 1) return;
    const e = node as Element;
    if (["SCRIPT", "STYLE", "TEMPLATE"].includes(e.tagName)) return;
    if (e.tagName === "BR") return end();
    const block = BLOCKS.has(e.tagName);
    if (block) end();
    const own = block ? (scriptElOf(e) ?? blockEl) : blockEl;
    e.childNodes.forEach((c) => walk(c, own));
    if (block) end();
  };
  doc.body.childNodes.forEach((c) => walk(c, null));
  end();
  return out;
}

// Flags aside (compared as text per paragraph), both readings must agree.
function flat(paras: Para[]) {
  return paras.map((p) => ({ el: p.el, text: p.runs.map((r) => r.text).join("") }));
}

describe("noteToParas reads like the DOM", () => {
  it.each([
    "<p>One <b>two</b> <i>three</i></p><p>four<br>five</p>",
    '<p class="s-slug">INT. HALL - NIGHT</p><p class="s-action">Rain &amp; wind.</p><p class="s-char">ANA</p>',
    "<div>a<div>b</div>c</div><ul><li>x</li><li>y</li></ul>",
    '<p>Gap <span class="bw-gap" data-gap-id="g1">[…]</span> and <span class="bw-gap" data-gap-id="g2" data-gap-filled="1">filled</span>.</p>',
    "<p>a <!-- hidden --> b</p><p>1 &lt; 2 &amp;&amp; 3 &gt; 2</p>",
    "loose text<p>then a paragraph</p>more loose",
    "<blockquote><p>quoted</p></blockquote><h2>Heading</h2>",
    "<p>caf&eacute; &mdash; &ldquo;quoted&rdquo; &#8217;tis</p>",
  ])("%s", (note) => {
    expect(flat(noteToParas(note))).toEqual(flat(domParas(note)));
  });
});
