// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { beatMarkerOverrideCss, markerInkCss, mintMarkerInstanceId, readBeatMarkers, removeNoteAnchorFromHtml } from "./readBeatMarkers";

const marker = (attrs: string, text: string) => `<span class="beat-marker bm-note" ${attrs}>${text}</span>`;

describe("readBeatMarkers", () => {
  it.each([
    [
      "every field",
      marker('data-bm-type="note" data-bm-id="sn-1" data-bm-label="Fix" data-bm-color="#ca8a04" data-bm-iid="bm-1-abcd"', "  the phrase "),
      [{ instanceId: "bm-1-abcd", type: "note", targetId: "sn-1", label: "Fix", color: "#ca8a04", excerpt: "the phrase" }],
    ],
    ["defaults", marker("", "x"), [{ instanceId: "", type: "sq", targetId: "", label: "", color: "#6b7280", excerpt: "x" }]],
    [
      "a colour that is not a colour",
      marker('data-bm-color="red;background:url(x)"', "x"),
      [{ instanceId: "", type: "sq", targetId: "", label: "", color: "#6b7280", excerpt: "x" }],
    ],
    [
      "an rgb colour",
      marker('data-bm-color="rgb(1, 2, 3)"', "x"),
      [{ instanceId: "", type: "sq", targetId: "", label: "", color: "rgb(1, 2, 3)", excerpt: "x" }],
    ],
    ["no markers", "<p>plain</p>", []],
  ])("%s", (_label, html, expected) => {
    expect(readBeatMarkers(html)).toEqual(expected);
  });

  it("cuts the excerpt to 70 characters without splitting a character", () => {
    const [m] = readBeatMarkers(marker("", `${"😀".repeat(69)}ab`));
    expect([...m.excerpt]).toHaveLength(70);
    expect(m.excerpt.endsWith("😀a")).toBe(true);
  });
});

describe("removeNoteAnchorFromHtml", () => {
  it.each([
    [
      "unwraps every marker of that note",
      `<p>${marker('data-bm-id="sn-1"', "<b>a</b>")} ${marker('data-bm-id="sn-2"', "b")} ${marker('data-bm-id="sn-1"', "c")}</p>`,
      { html: `<p><b>a</b> ${marker('data-bm-id="sn-2"', "b")} c</p>`, removed: true },
    ],
    [
      "another note's marker stays",
      `<p>${marker('data-bm-id="sn-2"', "b")}</p>`,
      { html: `<p>${marker('data-bm-id="sn-2"', "b")}</p>`, removed: false },
    ],
  ])("%s", (_label, html, expected) => {
    expect(removeNoteAnchorFromHtml(html, "sn-1")).toEqual(expected);
  });
});

describe("marker ink", () => {
  it.each([
    ["note", 1, "rgb(202, 138, 4)"],
    ["knowledge", 0.3, "rgba(168, 110, 45, 0.3)"],
    ["unheard-of", 1, "rgb(148, 163, 184)"],
    ["toString", 1, "rgb(148, 163, 184)"],
  ])("%s at %s", (type, alpha, expected) => {
    expect(markerInkCss(type, alpha)).toBe(expected);
  });

  it.each([
    [
      "a done note with hideDone loses its stroke under the note and stem reveals",
      [{ id: "sn-1", done: true }],
      true,
      [
        '.bw-marks-note span.beat-marker[data-bm-id="sn-1"], .bw-marks-stem span.beat-marker[data-bm-id="sn-1"] { background-image: none; }',
      ],
    ],
    ["a done note without hideDone keeps it", [{ id: "sn-1", done: true }], false, []],
    [
      "a note with an action takes the action ink",
      [{ id: "sn-2", action: "continuity" }],
      false,
      ['span.beat-marker[data-bm-id="sn-2"] { --bm-ink: 220,38,38; }'],
    ],
    ["an id that could break out of the selector is skipped", [{ id: '"] body { display:none } [x="', done: true, action: "x" }], true, []],
  ])("%s", (_label, notes, hideDone, expected) => {
    expect(beatMarkerOverrideCss(notes, hideDone).split("\n").filter(Boolean)).toEqual(expected);
  });

  it("mints instance ids of the documented form", () => {
    expect(mintMarkerInstanceId(1700000000000)).toMatch(/^bm-1700000000000-[0-9a-z]{4}$/);
  });
});
