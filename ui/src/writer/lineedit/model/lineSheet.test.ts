import { describe, expect, it } from "vitest";
import { lineEditOptions } from "./lineOptions";
import {
  LINE_ALLOW_LEARN,
  allowLineFlag,
  emptyLineSheet,
  neverAskAgain,
  normLineSheet,
  silenceEverywhere,
  silenceInProject,
  type LineSheet,
} from "./lineSheet";
import { lineKeyLabel } from "./lineKeys";
import { WRITING_DEFAULTS } from "../../../settings";

const place = (beat: string, ctx: string) => ({ beat, key: "very", ctx });

function allowAt(sheet: LineSheet, ctxs: string[]): { sheet: LineSheet; asks: boolean[] } {
  const asks: boolean[] = [];
  for (const ctx of ctxs) {
    const r = allowLineFlag(sheet, place("b1", ctx));
    sheet = r.sheet;
    asks.push(r.ask);
  }
  return { sheet, asks };
}

describe("allowing a flag", () => {
  it(`asks whether to stop flagging a key the ${LINE_ALLOW_LEARN}rd time it is allowed`, () => {
    expect(allowAt(emptyLineSheet(), ["a", "b", "c", "d"]).asks).toEqual([false, false, true, false]);
  });

  it("never asks again after “Not now, and don’t ask again”, nor for a key silenced in the project", () => {
    expect(allowAt(neverAskAgain(emptyLineSheet(), "very"), ["a", "b", "c"]).asks).toEqual([false, false, false]);
    const silenced = { ...emptyLineSheet(), words: ["very"] };
    expect(allowAt(silenced, ["a", "b", "c"]).asks).toEqual([false, false, false]);
  });

  it("does not count the same place twice", () => {
    const r = allowAt(emptyLineSheet(), ["a", "a", "a"]);
    expect(r.asks).toEqual([false, false, false]);
    expect(r.sheet.allowed).toHaveLength(1);
  });

  it("silencing in the project drops the key's allowed places", () => {
    const { sheet } = allowAt(emptyLineSheet(), ["a", "b"]);
    expect(silenceInProject(sheet, "very")).toEqual({ words: ["very"], allowed: [], noAsk: [] });
  });

  it("silencing everywhere keeps the setting within its 2,000 keys, newest kept", () => {
    const full = Array.from({ length: 2000 }, (_, i) => `k${i}`);
    const next = silenceEverywhere(full, "very");
    expect(next).toHaveLength(2000);
    expect(next.at(-1)).toBe("very");
    expect(silenceEverywhere(["very"], "very")).toEqual(["very"]);
  });
});

describe("reading a sheet from a project file", () => {
  it.each([
    ["nothing", undefined, emptyLineSheet()],
    ["not an object", "words", emptyLineSheet()],
    [
      "stray entries",
      { words: ["a", 3, null], allowed: [{ beat: "b", key: "k", ctx: "c" }, { beat: 1, key: "k", ctx: "c" }, "x"], noAsk: "k" },
      { words: ["a"], allowed: [{ beat: "b", key: "k", ctx: "c" }], noAsk: [] },
    ],
  ])("%s", (_what, value, sheet) => {
    expect(normLineSheet(value)).toEqual(sheet);
  });

  it("keeps the first 5,000 of each list", () => {
    const words = Array.from({ length: 5001 }, (_, i) => `w${i}`);
    expect(normLineSheet({ words }).words).toEqual(words.slice(0, 5000));
  });
});

describe("a beat's options", () => {
  const inputs = { writing: WRITING_DEFAULTS, spellLang: "en-GB" as const, sheet: null, beatKey: "b1", names: [] };

  it("leaves the house check off while every house choice is “any”, even when it is not switched off", () => {
    expect(lineEditOptions(inputs).checks.has("house")).toBe(false);
    expect(lineEditOptions({ ...inputs, writing: { ...WRITING_DEFAULTS, lineDash: "em" } }).checks.has("house")).toBe(true);
  });

  it("silences the setting's keys and the sheet's, and allows only this beat's places", () => {
    const sheet = { words: ["w"], allowed: [place("b1", "here"), place("b2", "there")], noAsk: [] };
    const o = lineEditOptions({ ...inputs, writing: { ...WRITING_DEFAULTS, lineIgnore: ["g"] }, sheet });
    expect([...o.ignore]).toEqual(["g", "w"]);
    expect([...o.allow]).toEqual(["very\u0001here"]);
  });
});

describe("key labels", () => {
  it.each([
    ["dlg:outside", "Punctuation outside the closing quote"],
    ["dbl:the", "Doubled “the”"],
    ["stack:she", "Sentences opening on “she”"],
    ["cliche:crystal clear", "Cliché: crystal clear"],
    ["dlg:elision:til", "Elision “til”"],
    ["slip:alot", "“alot”"],
    ["other:thing", "“thing”"],
    ["very", "“very”"],
  ])("%s", (key, label) => {
    expect(lineKeyLabel(key)).toBe(label);
  });
});
