// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { finalizeNoteHtml } from "./finalizeNoteHtml";
import { noteTextToHtml, noteToEditorHtml, removeEditorDecorations } from "./noteToEditorHtml";

const ID = "5d0a8f2e-3b1c-4d9e-a7f6-0c1b2a3d4e5f";
const SPAN = `<span data-beat-id="${ID}" style="display:none"></span>`;

describe("noteToEditorHtml", () => {
  it.each([
    ["a blank note", "  ", ""],
    ["null", null, ""],
    [
      "plain text, escaped, one paragraph per line",
      `Tom & "Jerry"\nit's <b>`,
      "<p>Tom &amp; &quot;Jerry&quot;</p><p>it&apos;s &lt;b&gt;</p>",
    ],
    [
      "plain text hiding a handler stays text",
      "see <img src=x onerror=alert(1)> here",
      "<p>see &lt;img src=x onerror=alert(1)&gt; here</p>",
    ],
    ["an HTML note without its beat id, sanitised", `${SPAN}<p onclick="x()">Hello</p><script>bad()</script>`, "<p>Hello</p>"],
    [
      "a scene break survives",
      `${SPAN}<p>a</p><p class="bw-scene-break">#</p><p><br></p>`,
      '<p>a</p><p class="bw-scene-break">#</p><p><br></p>',
    ],
  ])("%s", (_label, note, expected) => {
    expect(noteToEditorHtml(note)).toBe(expected);
  });
});

describe("noteTextToHtml", () => {
  it.each([
    ["blank", " \n ", ""],
    ["HTML is returned unchanged", "<p>x</p>", "<p>x</p>"],
    ["a single line", "a <line>", "<p>a &lt;line&gt;</p>"],
    ["several lines", "one\ntwo", "<p>one</p><p>two</p>"],
  ])("%s", (_label, text, expected) => {
    expect(noteTextToHtml(text)).toBe(expected);
  });
});

describe("removeEditorDecorations", () => {
  it.each([
    [
      "find marks",
      '<p>a <mark class="find-hi">needle</mark> <mark class="find-hi find-hi-current">needle</mark></p>',
      "<p>a needle needle</p>",
    ],
    [
      "character and sense highlights",
      '<p><span class="char-hi">Anna</span> smelt <span class="sense-hi">smoke</span></p>',
      "<p>Anna smelt smoke</p>",
    ],
    [
      "a marker inside a find mark is kept",
      '<p><mark class="find-hi"><span class="beat-marker bm-sq" data-bm-id="q">x</span></mark></p>',
      '<p><span class="beat-marker bm-sq" data-bm-id="q">x</span></p>',
    ],
    ["the writer's own highlight stays", "<p><mark>mine</mark></p>", "<p><mark>mine</mark></p>"],
    ["repeated-cue marks", '<p class="s-char" data-auto-contd="">ANNA</p>', '<p class="s-char">ANNA</p>'],
    [
      "zero-width spaces",
      '<p>a<span class="bw-gap" data-gap-id="g" contenteditable="false">[…]</span>\u200B b</p>',
      '<p>a<span class="bw-gap" data-gap-id="g" contenteditable="false">[…]</span> b</p>',
    ],
  ])("%s", (_label, html, expected) => {
    expect(removeEditorDecorations(html)).toBe(expected);
  });
});

describe("a card through the editor and back", () => {
  const store = (editorHtml: string, keepId: boolean) => finalizeNoteHtml(removeEditorDecorations(editorHtml), ID, keepId);

  it.each([
    ["an empty card opened and closed stays empty", "", false, ""],
    ["a card whose prose is deleted keeps its span", "<p><br></p>", true, `${SPAN}<p><br></p>`],
    [
      "a scene break is stored as the same paragraph",
      '<p>a</p><p class="bw-scene-break">#</p><p><br></p>',
      false,
      `${SPAN}<p>a</p><p class="bw-scene-break">#</p><p><br></p>`,
    ],
    [
      "decorations never reach the card",
      '<p class="s-char" data-auto-contd="">A<mark class="find-hi">N</mark>NA\u200B</p>',
      false,
      `${SPAN}<p class="s-char">ANNA</p>`,
    ],
  ])("%s", (_label, editorHtml, keepId, expected) => {
    const stored = store(editorHtml, keepId);
    expect(stored).toBe(expected);
    // Reopened, the card shows what was written, without the decorations.
    expect(noteToEditorHtml(stored)).toBe(removeEditorDecorations(editorHtml));
  });
});
