// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { cleanNoteClass, cleanNoteStyle, NOTE_ELEMENTS, sanitizeNoteHtml } from "./sanitizeNoteHtml";

const SAFE_HREF = /^(?:https?:|mailto:|#|\/|[^a-z:]*$)/i;

/** Fails when the sanitised markup could run code, fetch anything or escape the note's vocabulary. */
function expectInert(html: string): void {
  const doc = new DOMParser().parseFromString("<body></body>", "text/html");
  doc.body.innerHTML = html;
  for (const el of doc.body.querySelectorAll("*")) {
    expect(NOTE_ELEMENTS).toContain(el.tagName.toLowerCase());
    for (const attr of el.attributes) {
      expect(attr.name).not.toMatch(/^on/i);
      expect(
        ["class", "style", "href", "target", "rel", "title", "contenteditable"].includes(attr.name) || attr.name.startsWith("data-"),
      ).toBe(true);
      if (attr.name === "href") expect(attr.value.replace(/[\u0000-\u0020]/g, "")).toMatch(SAFE_HREF);
      if (attr.name === "style") expect(attr.value).not.toMatch(/url\(|expression|javascript|@import|\\/i);
      if (attr.name === "contenteditable") expect(attr.value).toBe("false");
    }
  }
}

describe("sanitizeNoteHtml against hostile markup", () => {
  it.each([
    ["script element", "<p>a</p><script>alert(1)</script>", "<p>a</p>"],
    ["img onerror", '<p>a<img src="x" onerror="alert(1)"></p>', "<p>a</p>"],
    ["svg onload", "<svg onload=alert(1)><circle/></svg><p>b</p>", "<p>b</p>"],
    ["event attribute on an allowed element", '<p onclick="alert(1)" onmouseover=x>c</p>', "<p>c</p>"],
    ["javascript: link", '<a href="javascript:alert(1)">t</a>', "<a>t</a>"],
    ["JavaScript: link in mixed case with spaces", '<a href="  JaVaScRiPt:alert(1)">t</a>', "<a>t</a>"],
    ["entity-encoded javascript", '<a href="java&#x73;cript:alert(1)">t</a>', "<a>t</a>"],
    ["tab inside the scheme", '<a href="java&#9;script:alert(1)">t</a>', "<a>t</a>"],
    ["data: link", '<a href="data:text/html;base64,PHNjcmlwdD4=">t</a>', "<a>t</a>"],
    ["vbscript: link", '<a href="vbscript:msgbox(1)">t</a>', "<a>t</a>"],
    ["iframe with content", '<iframe src="https://evil.example">x</iframe><p>d</p>', "<p>d</p>"],
    ["iframe srcdoc", '<iframe srcdoc="&lt;script&gt;alert(1)&lt;/script&gt;"></iframe>', ""],
    ["object and embed", '<object data="x.swf"></object><embed src="x.swf">', ""],
    ["form controls", '<form action="https://evil"><input value="x"><button>go</button></form>', "go"],
    ["style element", "<style>body{background:url(https://evil/t.png)}</style><p>e</p>", "<p>e</p>"],
    ["style expression", '<p style="width: expression(alert(1)); color: red">f</p>', '<p style="color: red">f</p>'],
    ["style url()", '<span style="background-image: url(https://evil/t.png)">g</span>', "<span>g</span>"],
    ["style escaped url", '<span style="background: u\\72l(https://evil/t.png)">g</span>', "<span>g</span>"],
    [
      "style position fixed",
      '<div style="position: fixed; inset: 0; z-index: 9999">h</div>',
      '<div style="inset: 0; z-index: 9999">h</div>',
    ],
    ["base and meta", '<base href="https://evil/"><meta http-equiv="refresh" content="0;url=https://evil"><p>i</p>', "<p>i</p>"],
    ["link stylesheet", '<link rel="stylesheet" href="https://evil/x.css"><p>j</p>', "<p>j</p>"],
    ["nested and unclosed", "<p><b><i>k</p><p>l", "<p><b><i>k</i></b></p><p><b><i>l</i></b></p>"],
    ["broken-up script tag", "<<script>script>alert(1)<</script>/script>", "&lt;/script&gt;"],
    ["math namespace confusion", "<math><mtext><table><mglyph><style><img src=x onerror=alert(1)>", ""],
    ["noscript smuggling", '<noscript><p title="</noscript><img src=x onerror=alert(1)>">', "<p></p>"],
    ["image inside an unknown element", '<section><img src="x" onerror="alert(1)"></section><p>m</p>', "<p>m</p>"],
    ["contenteditable made editable", '<span contenteditable="true">n</span>', "<span>n</span>"],
    ["id and name clobbering", '<p id="x" name="cookie">o</p>', "<p>o</p>"],
  ])("%s", (_label, input, expected) => {
    const out = sanitizeNoteHtml(input);
    expectInert(out);
    expect(out).toBe(expected);
    expect(sanitizeNoteHtml(out)).toBe(out);
  });
});

describe("sanitizeNoteHtml keeps the editors' own markup", () => {
  it.each([
    ["beat-id span, exactly as stored", '<span data-beat-id="7f1c2a9e-1111-4aaa-8bbb-123456789abc" style="display:none"></span><p>x</p>'],
    ["scene break", '<p class="bw-scene-break">#</p><p><br></p>'],
    ["script paragraphs", '<p class="s-slug">INT. HOUSE - DAY</p><p class="s-char">ANNA</p><p class="s-dial">Hi.</p>'],
    [
      "beat marker",
      '<span class="beat-marker bm-sq" data-bm-type="sq" data-bm-id="sq-1" data-bm-label="Who?" data-bm-color="#f59e0b" data-bm-iid="bm-1-abcd">phrase</span>',
    ],
    ["open gap", '<span class="bw-gap" data-gap-id="gap-k1-abcde" contenteditable="false" data-gap-label="name">[…]</span>'],
    ["filled gap", '<span class="bw-gap bw-gap-filled" data-gap-id="gap-1" data-gap-filled="1" title="Filled gap">Rome</span>'],
    [
      "web and mail links",
      '<a href="https://example.org/a?b=1" target="_blank" rel="noopener">w</a> <a href="mailto:a@b.org">m</a> <a href="#n">f</a>',
    ],
    ["lists, quotes, rules, headings", "<h1>T</h1><h6>t</h6><ul><li>a</li></ul><ol><li>b</li></ol><blockquote>q</blockquote><hr>"],
    ["emphasis", "<p><strong>a</strong><b>b</b><em>c</em><i>d</i><u>e</u><s>f</s><mark>g</mark></p>"],
    ["comments", "<p>a</p><!-- kept -->"],
    [
      "inline styles the editor writes",
      '<p style="text-align: center;">c</p><span style="color: rgb(30, 41, 59); font-weight: bold">d</span>',
    ],
  ])("%s", (_label, input) => {
    expect(sanitizeNoteHtml(input)).toBe(input);
  });

  it.each([
    ["unknown elements give way to their children", "<section><font face='x'>kept</font></section>", "kept"],
    [
      "foreign classes are dropped, note classes stay",
      '<p class="s-slug qm-modal">x</p><p class="evil">y</p>',
      '<p class="s-slug">x</p><p>y</p>',
    ],
    ["strike, sup and sub are not in the table", "<p>a<strike>b</strike><sup>c</sup><sub>d</sub></p>", "<p>abcd</p>"],
    ["pictures are not part of a note", '<p><img src="https://example.org/a.png">x</p>', "<p>x</p>"],
  ])("%s", (_label, input, expected) => {
    expect(sanitizeNoteHtml(input)).toBe(expected);
  });

  it.each([[""], ["plain prose"], ["a < b and c > d"], ["Tom & Jerry"], ["x <img src=x onerror=alert(1)> y"]])(
    "leaves plain-text note %j as it is (it is escaped when shown)",
    (note) => {
      expect(sanitizeNoteHtml(note)).toBe(note);
    },
  );
});

describe("cleanNoteStyle", () => {
  it.each([
    ["display:none", "display:none"],
    ["color: red; font-weight: bold;", "color: red; font-weight: bold;"],
    ["color: rgb(1, 2, 3); width: calc(1em + 2px)", "color: rgb(1, 2, 3); width: calc(1em + 2px)"],
    ["color: red; background: url('https://evil/x')", "color: red"],
    ["background: image-set('x.png' 1x)", ""],
    ["width: expression(alert(1))", ""],
    ["color: red /* ; */; x: y", "x: y"],
    ["font-family: 'a;b', serif; color: blue", "font-family: 'a;b', serif; color: blue"],
    ["behavior: url(x.htc)", ""],
    ["-moz-binding: url(x.xml#xss)", ""],
    ["background: j\\61vascript:x", ""],
    ["position: absolute; top: 0", "top: 0"],
    ["not a declaration", ""],
  ])("%j → %j", (style, expected) => {
    expect(cleanNoteStyle(style)).toBe(expected);
  });
});

describe("cleanNoteClass", () => {
  it.each([
    ["beat-marker bm-plant", "beat-marker bm-plant"],
    ["bw-gap bw-gap-filled", "bw-gap bw-gap-filled"],
    ["s-char  extra", "s-char"],
    ["MsoNormal", ""],
    ["bm-", ""],
  ])("%j → %j", (value, expected) => {
    expect(cleanNoteClass(value)).toBe(expected);
  });
});
