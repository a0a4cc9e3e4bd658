// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { defaultSettings } from "../../settings";
import { cardLineFlags, type CardLineInputs, type CardProse } from "./cardLineFlags";
import { emptyLineSheet, type LineSheet } from "./model";

// Four flags: a doubled "the", the filter word "saw", a double space and the filler "very".
const FLAGGED = "<p>She saw the the mill.</p><p>It was very  cold.</p>";
const CLEAN = "She walked to the mill. It was late.";

function inputs(over: Partial<CardLineInputs> = {}): CardLineInputs {
  return { writing: defaultSettings().writing, spellLang: "en-GB", sheet: null, names: ["Mara"], ...over };
}

const allowedHere = (beat: string): LineSheet => ({
  ...emptyLineSheet(),
  allowed: [{ beat, key: "dbl:the", ctx: "She saw the the mill." }],
});

const card = (over: Partial<CardProse> = {}): CardProse => ({ beatKey: "c1", note: FLAGGED, style: "book", research: false, ...over });

describe("the Line Editing flags left on a card", () => {
  it.each<[string, Partial<CardProse>, Partial<CardLineInputs>, number | null]>([
    ["a beat with flags", {}, {}, 4],
    ["the same beat in plain prose", { style: "plain" }, {}, 4],
    ["a flag allowed at this beat in the line sheet", {}, { sheet: allowedHere("c1") }, 3],
    ["a flag allowed at another beat", {}, { sheet: allowedHere("c2") }, 4],
    ["a word silenced in the project's sheet", {}, { sheet: { ...emptyLineSheet(), words: ["very"] } }, 3],
    ["a check switched off in the settings", {}, { writing: { ...defaultSettings().writing, lineChecksOff: ["filter", "filler"] } }, 2],
    ["clean prose as plain text", { note: CLEAN }, {}, 0],
    ["an empty beat", { note: "" }, {}, 0],
    ["a beat with no note", { note: null }, {}, 0],
    ["a research beat", { research: true, style: "plain" }, {}, null],
    ["a screenplay beat", { style: "script" }, {}, null],
    ["a stage play beat", { style: "play" }, {}, null],
  ])("%s", (_, prose, given, expected) => {
    expect(cardLineFlags().count(card(prose), inputs(given))).toBe(expected);
  });

  it("counts again when the text or the sheet changes, and keeps each card's count apart", () => {
    const counter = cardLineFlags();
    expect(counter.count(card(), inputs())).toBe(4);
    expect(counter.count(card({ beatKey: "c2", note: CLEAN }), inputs())).toBe(0);
    expect(counter.count(card(), inputs({ sheet: allowedHere("c1") }))).toBe(3);
    expect(counter.count(card({ note: "<p>She saw the mill.</p>" }), inputs({ sheet: allowedHere("c1") }))).toBe(1);
    expect(counter.count(card({ beatKey: "c2", note: CLEAN }), inputs())).toBe(0);
  });
});
