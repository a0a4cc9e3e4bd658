import { afterEach, describe, expect, it, vi } from "vitest";
import {
  extractBeatId,
  finalizeNoteHtml,
  mintBeatId,
  noteHasText,
  noteParagraphSource,
  openingBeatId,
  stripBeatIdMarker,
} from "./finalizeNoteHtml";
import { isHtmlNote } from "./plainTextParagraphs";

const ID = "0b6f5c1e-9a7d-4e2b-8c3f-5d6e7f8a9b0c";
const SPAN = `<span data-beat-id="${ID}" style="display:none"></span>`;

describe("extractBeatId", () => {
  it.each([
    ["the stored span", `${SPAN}<p>x</p>`, ID],
    ["attributes the other way round", `<span style="display:none" data-beat-id="${ID}"></span><p>x</p>`, ID],
    ["single quotes and white space inside", `<span data-beat-id='b-1700000000000-a1b2c3d4'> \n</span>`, "b-1700000000000-a1b2c3d4"],
    ["a quoted '>' in another attribute", `<span title="a>b" data-beat-id="${ID}"></span>`, ID],
    ["no span", "<p>no id here</p>", null],
    ["plain text mentioning the attribute", "data-beat-id is a thing", null],
    ["a span with text inside is not the marker", `<span data-beat-id="${ID}">text</span>`, null],
    ["markup in the id", `<span data-beat-id="x&quot;><script>"></span>`, null],
    ["a path in the id", `<span data-beat-id="../../etc"></span>`, null],
    ["an underscore (not a beat id character)", `<span data-beat-id="a_b"></span>`, null],
    ["an id longer than 128 characters", `<span data-beat-id="${"a".repeat(129)}"></span>`, null],
    ["an empty id", `<span data-beat-id=""></span>`, null],
    ["a malformed first span, a good second", `<span data-beat-id="bad id"></span><span data-beat-id="${ID}"></span>`, ID],
    ["null", null, null],
  ])("%s", (_label, note, expected) => {
    expect(extractBeatId(note)).toBe(expected);
  });
});

describe("stripBeatIdMarker", () => {
  it.each([
    ["the stored span", `${SPAN}<p>x</p>`, "<p>x</p>"],
    [
      "every span, malformed ones too",
      `${SPAN}<p>a</p><span data-beat-id="bad id" style="display:none"></span><p>b</p>`,
      "<p>a</p><p>b</p>",
    ],
    ["other empty spans stay", '<span class="x"></span><p>a</p>', '<span class="x"></span><p>a</p>'],
    ["a span with text stays", `<span data-beat-id="${ID}">keep</span>`, `<span data-beat-id="${ID}">keep</span>`],
  ])("%s", (_label, note, expected) => {
    expect(stripBeatIdMarker(note)).toBe(expected);
  });
});

describe("finalizeNoteHtml", () => {
  it.each([
    ["an untouched empty card gains no id", "", ID, false, ""],
    ["an empty paragraph is no text", "<p><br></p>", ID, false, "<p><br></p>"],
    ["an emptied card that had an id keeps the span alone", "", ID, true, SPAN],
    ["text gains the id in front", "<p>Once.</p>", ID, false, `${SPAN}<p>Once.</p>`],
    [
      "a marker around white space still gains the id",
      '<p><span class="beat-marker bm-sq"> </span></p>',
      ID,
      false,
      `${SPAN}<p><span class="beat-marker bm-sq"> </span></p>`,
    ],
    [
      "an old span is replaced, not doubled",
      `${SPAN}<p>x</p><span data-beat-id="other-id" style="display:none"></span>`,
      ID,
      false,
      `${SPAN}<p>x</p>`,
    ],
    [
      "repeated-cue marks are not stored",
      '<p class="s-char" data-auto-contd="">ANNA</p><p class="s-char" data-auto-contd>BO</p>',
      ID,
      false,
      `${SPAN}<p class="s-char">ANNA</p><p class="s-char">BO</p>`,
    ],
    ["the words of a cue mark in text stay", "<p>data-auto-contd</p>", ID, false, `${SPAN}<p>data-auto-contd</p>`],
    ["without an id the content alone", `${SPAN}<p>x</p>`, null, true, "<p>x</p>"],
  ])("%s", (_label, html, beatId, keep, expected) => {
    expect(finalizeNoteHtml(html, beatId, keep)).toBe(expected);
  });

  it("never writes a malformed id into markup", () => {
    const out = finalizeNoteHtml("<p>x</p>", '"><img src=x onerror=alert(1)>');
    expect(out).not.toContain("onerror");
    expect(extractBeatId(out)).not.toBeNull();
    expect(stripBeatIdMarker(out)).toBe("<p>x</p>");
  });

  it("round-trips with extractBeatId", () => {
    expect(extractBeatId(finalizeNoteHtml("<p>x</p>", ID))).toBe(ID);
  });
});

describe("noteHasText", () => {
  it.each([
    ["", false],
    [SPAN, false],
    [`${SPAN}<p>&nbsp;</p><p><br></p>`, false],
    ["<p>  </p>", false],
    ['<span title="a>b"></span>', false],
    [`${SPAN}<p>x</p>`, true],
    ["plain", true],
    ["<!-- only a comment -->", false],
  ])("%j → %s", (note, expected) => {
    expect(noteHasText(note)).toBe(expected);
  });
});

describe("mintBeatId and openingBeatId", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("mints a UUID", () => {
    expect(mintBeatId()).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
  });

  it("falls back to a device-made id without a UUID source", () => {
    vi.stubGlobal("crypto", {});
    expect(mintBeatId(1700000000000)).toMatch(/^b-1700000000000-[0-9a-z]{8}$/);
  });

  it.each([
    ["a note with its id", `${SPAN}<p>x</p>`, { beatId: ID, hadId: true }],
    ["a note without one", "<p>x</p>", { beatId: "fresh", hadId: false }],
    ["a note with a malformed one", '<span data-beat-id="a b"></span>', { beatId: "fresh", hadId: false }],
    ["an empty card", null, { beatId: "fresh", hadId: false }],
  ])("%s", (_label, note, expected) => {
    expect(openingBeatId(note, () => "fresh")).toEqual(expected);
  });
});

describe("isHtmlNote and noteParagraphSource", () => {
  it.each([
    ["<p>x</p>", true],
    ["  <span>x</span>", true],
    ["line one<br>line two", true],
    ["LINE<BR/>", true],
    ["text then </b>", true],
    ["a < b", false],
    ["plain\ntext", false],
    ["", false],
  ])("isHtmlNote(%j) → %s", (note, expected) => {
    expect(isHtmlNote(note)).toBe(expected);
  });

  it.each([
    ["an HTML note", `${SPAN}<p>x</p>`, { html: "<p>x</p>", text: [] }],
    ["plain text", "one\u200B\ntwo", { html: null, text: ["one", "two"] }],
    ["a blank note", "  \n ", { html: null, text: [] }],
    ["null", null, { html: null, text: [] }],
  ])("%s", (_label, note, expected) => {
    expect(noteParagraphSource(note)).toEqual(expected);
  });
});
