// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import {
  countOpenGapsInHtml,
  createGapEl,
  flattenGapsForExport,
  gapContextFromHtml,
  gapFilledTextFromHtml,
  mintGapId,
  removeGapFromHtml,
  resolveGapInHtml,
  setGapLabelInHtml,
  unfillGapInHtml,
} from "./resolveGapInHtml";

const open = (id: string, label?: string) =>
  `<span class="bw-gap" data-gap-id="${id}" contenteditable="false"${label ? ` data-gap-label="${label}"` : ""}>[…]</span>`;
const filled = (id: string, words: string, label?: string) =>
  `<span class="bw-gap bw-gap-filled" data-gap-id="${id}"${label ? ` data-gap-label="${label}"` : ""} data-gap-filled="1" title="${label ? `Filled gap: ${label}` : "Filled gap"}">${words}</span>`;

describe("resolveGapInHtml", () => {
  it.each([
    [
      "fills the gap with that id",
      `<p>in ${open("g1")}\u200B now</p>`,
      "g1",
      "Rome",
      undefined,
      `<p>in ${filled("g1", "Rome")} now</p>`,
      1,
    ],
    [
      "fills every open gap sharing a label",
      `<p>${open("g1", "city")} and ${open("g2", "city")} ${open("g3")}</p>`,
      "zz",
      "Rome",
      "city",
      `<p>${filled("g1", "Rome", "city")} and ${filled("g2", "Rome", "city")} ${open("g3")}</p>`,
      2,
    ],
    ["leaves a filled gap alone", `<p>${filled("g1", "Paris")}</p>`, "g1", "Rome", undefined, `<p>${filled("g1", "Paris")}</p>`, 0],
    [
      "puts a space between words that would touch",
      `<p>in${open("g1")}\u200Bnow</p>`,
      "g1",
      "Rome",
      undefined,
      `<p>in ${filled("g1", "Rome")} now</p>`,
      1,
    ],
    ["adds no space before punctuation", `<p>(${open("g1")}\u200B).</p>`, "g1", "Rome", undefined, `<p>(${filled("g1", "Rome")}).</p>`, 1],
    ["an unknown id changes nothing", `<p>${open("g1")}</p>`, "nope", "x", undefined, `<p>${open("g1")}</p>`, 0],
  ])("%s", (_label, html, id, words, label, expected, count) => {
    expect(resolveGapInHtml(html, id, words, label)).toEqual({ html: expected, count });
  });

  it("fills with words as text, never as markup", () => {
    const out = resolveGapInHtml(`<p>${open("g1")}</p>`, "g1", "<img src=x onerror=alert(1)>").html;
    expect(out).toContain("&lt;img");
    expect(out).not.toContain("<img");
  });
});

describe("unfill, remove and label", () => {
  it.each([
    [
      "unfill opens the gap again",
      unfillGapInHtml(`<p>${filled("g1", "Rome", "city")}</p>`, "g1"),
      { html: `<p><span class="bw-gap" data-gap-id="g1" data-gap-label="city" contenteditable="false">[…]</span></p>`, count: 1 },
    ],
    ["unfill of an open gap changes nothing", unfillGapInHtml(`<p>${open("g1")}</p>`, "g1"), { html: `<p>${open("g1")}</p>`, count: 0 }],
    [
      "remove leaves a filled gap's words",
      removeGapFromHtml(`<p>in ${filled("g1", "Rome")} now</p>`, "g1"),
      { html: "<p>in Rome now</p>", removed: true },
    ],
    [
      "remove takes an open gap and its zero-width space",
      removeGapFromHtml(`<p>in ${open("g1")}\u200B now</p>`, "g1"),
      { html: "<p>in  now</p>", removed: true },
    ],
    ["remove of an unknown id", removeGapFromHtml(`<p>${open("g1")}</p>`, "g2"), { html: `<p>${open("g1")}</p>`, removed: false }],
    ["label set", setGapLabelInHtml(`<p>${open("g1")}</p>`, "g1", " the name "), { html: `<p>${open("g1", "the name")}</p>`, count: 1 }],
    ["an empty label removes it", setGapLabelInHtml(`<p>${open("g1", "x")}</p>`, "g1", "  "), { html: `<p>${open("g1")}</p>`, count: 1 }],
    [
      "a filled gap's title follows its label",
      setGapLabelInHtml(`<p>${filled("g1", "Rome")}</p>`, "g1", "city"),
      {
        html: `<p><span class="bw-gap bw-gap-filled" data-gap-id="g1" data-gap-filled="1" title="Filled gap: city" data-gap-label="city">Rome</span></p>`,
        count: 1,
      },
    ],
    ["label of an unknown id", setGapLabelInHtml(`<p>${open("g1")}</p>`, "g2", "x"), { html: `<p>${open("g1")}</p>`, count: 0 }],
  ])("%s", (_label, result, expected) => {
    expect(result).toEqual(expected);
  });
});

describe("reading gaps", () => {
  it.each([
    ["open and filled", `<p>${open("g1")} ${filled("g2", "x")} ${open("g3", "a > b")}</p>`, 2],
    ["a gap without an id is not counted", '<p><span class="bw-gap">[…]</span></p>', 0],
    ["other spans", '<p><span class="bw-gap-like" data-gap-id="x">[…]</span></p>', 0],
    ["none", "<p>no gaps</p>", 0],
    ["null", null, 0],
  ])("countOpenGapsInHtml: %s", (_label, html, expected) => {
    expect(countOpenGapsInHtml(html)).toBe(expected);
  });

  it.each([
    ["filled", `<p>${filled("g1", "Rome")}</p>`, "g1", "Rome"],
    ["open", `<p>${open("g1")}</p>`, "g1", null],
    ["missing", "<p>x</p>", "g1", null],
  ])("gapFilledTextFromHtml: %s", (_label, html, id, expected) => {
    expect(gapFilledTextFromHtml(html, id)).toBe(expected);
  });

  it.each([
    ["words on both sides", `<p>one two three ${open("g1")}\u200B four five six</p>`, 2, { before: "two three", after: "four five six" }],
    [
      "across paragraphs",
      `<p>end of one.</p><p>Start${open("g1")}</p><p>next  para</p>`,
      8,
      { before: "end of one. Start", after: "next para" },
    ],
    ["an unknown gap", "<p>x</p>", 8, { before: "", after: "" }],
  ])("gapContextFromHtml: %s", (_label, html, n, expected) => {
    expect(gapContextFromHtml(html, "g1", n)).toEqual(expected);
  });
});

describe("flattenGapsForExport", () => {
  const note = `<p>A ${open("g1", "city")}\u200B, B ${open("g2")}\u200B, C ${filled("g3", "Rome")}.</p>`;
  it.each([
    ["marker", "<p>A […], B […], C Rome.</p>"],
    ["label", "<p>A [city], B […], C Rome.</p>"],
    ["omit", "<p>A , B , C Rome.</p>"],
  ] as const)("mode %s", (mode, expected) => {
    expect(flattenGapsForExport(note, mode)).toBe(expected);
  });

  it("defaults to the marker", () => {
    expect(flattenGapsForExport(`<p>${open("g1", "x")}</p>`)).toBe("<p>[…]</p>");
  });
});

describe("making gaps", () => {
  it("mints ids of the documented form", () => {
    expect(mintGapId(1700000000000)).toMatch(/^gap-loyw3v28-[0-9a-z]{5}$/);
  });

  it("creates an open gap that the helpers recognise", () => {
    const doc = document.implementation.createHTMLDocument("");
    const p = doc.createElement("p");
    p.append(createGapEl(doc, "g1", " who "));
    expect(p.outerHTML).toBe(`<p>${open("g1", "who")}</p>`);
    expect(countOpenGapsInHtml(p.outerHTML)).toBe(1);
  });
});
