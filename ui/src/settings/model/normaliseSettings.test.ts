import { describe, expect, it } from "vitest";
import { defaultSettings, SETTINGS_GROUPS, type AppSettings } from "./defaultSettings";
import { cutText, normaliseService, normaliseSettings } from "./normaliseSettings";

type Group = Exclude<keyof AppSettings, "version">;

function fieldOf(group: Group, key: string, value: unknown): unknown {
  const record = normaliseSettings({ [group]: value === ABSENT ? {} : { [key]: value } });
  return (record[group] as Record<string, unknown>)[key];
}

const ABSENT = Symbol("absent");
const LONG = "x".repeat(5000);

describe("each field: its default, its rule and its bounds", () => {
  it.each<[Group, string, unknown, unknown]>([
    ["general", "spellLang", ABSENT, "en-GB"],
    ["general", "spellLang", "en-US", "en-US"],
    ["general", "spellLang", "en-us", "en-GB"],
    ["general", "spellLang", 1, "en-GB"],

    ["appearance", "themeMode", ABSENT, "auto"],
    ["appearance", "themeMode", "obsidian", "obsidian"],
    ["appearance", "themeMode", "dark", "auto"],
    ["appearance", "themeMode", "Light", "auto"],
    ["appearance", "writingSurface", ABSENT, "light"],
    ["appearance", "writingSurface", "sepia", "sepia"],
    ["appearance", "writingSurface", "auto", "light"],
    ["appearance", "smoothScroll", ABSENT, "off"],
    ["appearance", "smoothScroll", "gentle", "gentle"],
    ["appearance", "smoothScroll", true, "buttery"],
    ["appearance", "smoothScroll", false, "off"],
    ["appearance", "smoothScroll", "fast", "off"],
    ["appearance", "shelfPinned", ABSENT, false],
    ["appearance", "shelfPinned", true, true],
    ["appearance", "shelfPinned", "true", false],
    ["appearance", "shelfRows", ABSENT, 1],
    ["appearance", "shelfRows", 3.6, 4],
    ["appearance", "shelfRows", 2.5, 3],
    ["appearance", "shelfRows", 0, 1],
    ["appearance", "shelfRows", 9, 6],
    ["appearance", "shelfRows", "3", 1],
    ["appearance", "shelfRows", Number.NaN, 1],
    ["appearance", "shelfRows", Number.POSITIVE_INFINITY, 1],
    ["appearance", "stemFont", ABSENT, "courier"],
    ["appearance", "stemFont", "bebas", "bebas"],
    ["appearance", "stemFont", "Bebas", "courier"],
    ["appearance", "zoom", ABSENT, 100],
    ["appearance", "zoom", 125, 125],
    ["appearance", "zoom", 105, 100],
    ["appearance", "zoom", "125", 100],

    ["writing", "bodyFont", ABSENT, "Georgia, serif"],
    ["writing", "bodyFont", "Charter, Bitstream Charter, serif", "Charter, Bitstream Charter, serif"],
    ["writing", "bodyFont", 5, "Georgia, serif"],
    ["writing", "bodyFont", LONG, "Georgia, serif"],
    ["writing", "bodySize", ABSENT, 15],
    ["writing", "bodySize", 11, 12],
    ["writing", "bodySize", 21, 20],
    ["writing", "bodySize", 16.5, 16.5],
    ["writing", "bodySize", "18", 15],
    ["writing", "bodySize", Number.NaN, 15],
    ["writing", "h1Font", null, "Georgia, serif"],
    ["writing", "h1Size", ABSENT, 22],
    ["writing", "h1Size", 10, 16],
    ["writing", "h1Size", 40, 36],
    ["writing", "h2Font", "Menlo, Monaco, monospace", "Menlo, Monaco, monospace"],
    ["writing", "h2Size", ABSENT, 17],
    ["writing", "h2Size", 13, 14],
    ["writing", "h2Size", 29, 28],
    ["writing", "lineHeight", ABSENT, 1.75],
    ["writing", "lineHeight", 1, 1.3],
    ["writing", "lineHeight", 3, 2.2],
    ["writing", "editorZoom", ABSENT, 100],
    ["writing", "editorZoom", 50, 75],
    ["writing", "editorZoom", 200, 150],
    ["writing", "smartQuotes", ABSENT, true],
    ["writing", "smartQuotes", false, false],
    ["writing", "smartQuotes", 0, true],
    ["writing", "sensoryThreshold", ABSENT, 100],
    ["writing", "sensoryThreshold", 10, 50],
    ["writing", "sensoryThreshold", 1000, 500],
    ["writing", "longSentence", ABSENT, 40],
    ["writing", "longSentence", 5, 15],
    ["writing", "longSentence", 500, 120],
    ["writing", "gapTrigger", ABSENT, "xxxx"],
    ["writing", "gapTrigger", "tk", "tk"],
    ["writing", "gapTrigger", "TK", "xxxx"],
    ["writing", "gapCustom", ABSENT, ""],
    ["writing", "gapCustom", "@@", "@@"],
    ["writing", "gapCustom", 7, ""],
    ["writing", "gapCustom", LONG, "x".repeat(64)],
    ["writing", "headerExpanded", false, false],
    ["writing", "lineEdit", ABSENT, true],
    ["writing", "lineEdit", false, false],
    ["writing", "continuity", ABSENT, true],
    ["writing", "continuity", "no", true],
    ["writing", "lineQuotes", "single", "single"],
    ["writing", "lineQuotes", "curly", "any"],
    ["writing", "lineEllipsis", "dots", "dots"],
    ["writing", "lineEllipsis", true, "any"],
    ["writing", "lineDash", "en", "en"],
    ["writing", "lineDash", "EM", "any"],

    ["docView", "fontSize", ABSENT, 16],
    ["docView", "fontSize", 11, 12],
    ["docView", "fontSize", 30, 28],
    ["docView", "lineSpacing", ABSENT, 1.8],
    ["docView", "lineSpacing", 1, 1.2],
    ["docView", "lineSpacing", 3, 2.6],
    ["docView", "pageTrim", ABSENT, "6x9"],
    ["docView", "pageTrim", "a5", "a5"],
    ["docView", "pageTrim", "A5", "6x9"],
    ["docView", "pageTrim", "6x9 ", "6x9"],
    ["docView", "pageView", ABSENT, "spread"],
    ["docView", "pageView", "single", "single"],
    ["docView", "pageZoom", ABSENT, "fit-page"],
    ["docView", "pageZoom", "fit-width", "fit-width"],
    ["docView", "pageZoom", 150, 150],
    ["docView", "pageZoom", 10, 25],
    ["docView", "pageZoom", 400, 300],
    ["docView", "pageZoom", Number.NaN, "fit-page"],
    ["docView", "pageZoom", "150", "fit-page"],
    ["docView", "paper", ABSENT, "cream"],
    ["docView", "paper", "white", "white"],
    ["docView", "bookFont", ABSENT, null],
    ["docView", "bookFont", "Georgia, serif", "Georgia, serif"],
    ["docView", "bookFont", "Georgia", null],
    ["docView", "bookPt", ABSENT, 11],
    ["docView", "bookPt", 10.5, 10.5],
    ["docView", "bookPt", 13, 11],
    ["docView", "bookPt", "12", 11],
    ["docView", "bookLeading", "loose", "loose"],
    ["docView", "bookLeading", "wide", "normal"],
    ["docView", "chapterStart", "left", "left"],
    ["docView", "chapterStart", "odd", "right"],
    ["docView", "scriptPaper", ABSENT, "letter"],
    ["docView", "scriptPaper", "a4", "a4"],
    ["docView", "scriptPaper", "A4", "letter"],

    ["autosave", "enabled", ABSENT, true],
    ["autosave", "enabled", false, false],
    ["autosave", "intervalMin", ABSENT, 10],
    ["autosave", "intervalMin", 15, 15],
    ["autosave", "intervalMin", "15", 10],
    ["autosave", "intervalMin", 20, 10],
    ["autosave", "backupSpacingMin", ABSENT, 20],
    ["autosave", "backupSpacingMin", 60, 60],
    ["autosave", "backupSpacingMin", 15, 20],
    ["autosave", "dailyDays", ABSENT, 30],
    ["autosave", "dailyDays", 90, 90],
    ["autosave", "dailyDays", 60, 30],
    ["autosave", "backupFolder", ABSENT, null],
    ["autosave", "backupFolder", "/Volumes/Spare", "/Volumes/Spare"],
    ["autosave", "backupFolder", "~/Backups", null],
    ["autosave", "backupFolder", "Backups", null],
    ["autosave", "backupFolder", "/a\u0000/b", null],
    ["autosave", "backupFolder", `/${LONG}`, null],

    ["publishing", "author", ABSENT, ""],
    ["publishing", "author", "Ann Other", "Ann Other"],
    ["publishing", "author", 5, ""],
    ["publishing", "copyrightLine", "© {year} {author}", "© {year} {author}"],
    ["publishing", "contact", LONG, "x".repeat(2000)],

    ["sharing", "versions", ABSENT, true],
    ["sharing", "notes", false, false],
    ["sharing", "photos", "false", true],
    ["sharing", "writingRecord", 0, true],
  ])("%s.%s from %j gives %j", (group, key, value, expected) => {
    expect(fieldOf(group, key, value)).toEqual(expected);
  });
});

describe("whole records", () => {
  it.each([
    ["null", null],
    ["undefined", undefined],
    ["a number", 5],
    ["a text", "settings"],
    ["a list", [{ general: { spellLang: "en-US" } }]],
    [
      "every group malformed",
      { general: [], appearance: "x", writing: 3, docView: null, autosave: true, publishing: [1], sharing: "all", typeUse: [] },
    ],
    ["only a zoom that is not a step", { appearance: { zoom: 105 } }],
  ])("%s gives the defaults", (_label, value) => {
    expect(normaliseSettings(value)).toEqual(defaultSettings());
  });

  it("keeps only the listed groups and keys, always as version 1", () => {
    const record = normaliseSettings({
      version: 7,
      extra: { a: 1 },
      general: { spellLang: "en-US", theme: "dark" },
    }) as unknown as Record<string, unknown>;
    expect(Object.keys(record)).toEqual(["version", ...SETTINGS_GROUPS]);
    expect(record.version).toBe(1);
    expect(record.general).toEqual({ spellLang: "en-US" });
  });

  it("gives a record that normalises to itself", () => {
    const once = normaliseSettings({
      appearance: { smoothScroll: true, shelfRows: 2.4, stemPresets: [{ font: "lato", color: "fill:#aabbcc" }] },
      writing: { lineChecks: ["echo"], lineIgnore: ["very", 3] },
      docView: { pageZoom: 12 },
      typeUse: { sq: { mystery: 2, bad: -1 } },
    });
    expect(normaliseSettings(JSON.parse(JSON.stringify(once)))).toEqual(once);
  });

  it("shares no object with its input", () => {
    const input = {
      appearance: { stemPresets: [{ font: "lato", color: "fill:#aabbcc" }] },
      writing: { lineIgnore: ["very"], lineChecksOff: ["echo"] },
      typeUse: { sq: { mystery: 2 } },
    };
    const record = normaliseSettings(input);
    input.appearance.stemPresets[0].color = "fill:#000000";
    input.writing.lineIgnore.push("just");
    input.writing.lineChecksOff.push("tag");
    input.typeUse.sq.mystery = 9;
    expect(record.appearance.stemPresets[0]).toEqual({ font: "lato", color: "fill:#aabbcc" });
    expect(record.writing.lineIgnore).toEqual(["very"]);
    expect(record.writing.lineChecksOff).toEqual(["echo"]);
    expect(record.typeUse).toEqual({ sq: { mystery: 2 } });
  });

  it("gives fresh defaults each time", () => {
    const first = normaliseSettings(null);
    first.writing.lineIgnore.push("very");
    first.appearance.stemPresets[0] = { font: "lato", color: "fill:#aabbcc" };
    expect(normaliseSettings(null)).toEqual(defaultSettings());
  });
});

describe("Line Editing checks switched off", () => {
  const STYLE = ["filler", "filter", "echo", "stacked", "hedge", "tag", "cliche"];
  it.each<[string, Record<string, unknown>, string[]]>([
    [
      "known ids once each, in table order",
      { lineChecksOff: ["house", "echo", "dialogue", "echo", "bogus", 3] },
      ["dialogue", "echo", "house"],
    ],
    ["an empty list", { lineChecksOff: [] }, []],
    ["neither list", {}, []],
    ["a text instead of a list", { lineChecksOff: "echo" }, []],
    [
      "the older list of style checks that were on",
      { lineChecks: ["filler", "echo"] },
      STYLE.filter((id) => id !== "filler" && id !== "echo"),
    ],
    ["the older list, empty: every style check off", { lineChecks: [] }, STYLE],
    ["the older list with stray entries", { lineChecks: [1, null, "tag", "dialogue"] }, STYLE.filter((id) => id !== "tag")],
    ["a current list wins over the older one", { lineChecksOff: ["tense"], lineChecks: [] }, ["tense"]],
  ])("%s", (_label, writing, expected) => {
    expect(normaliseSettings({ writing }).writing.lineChecksOff).toEqual(expected);
  });
});

describe("silenced Line Editing keys", () => {
  const many = Array.from({ length: 2500 }, (_, i) => `word${i}`);
  it.each<[string, unknown, string[]]>([
    ["2,500 texts keep the first 2,000", many, many.slice(0, 2000)],
    ["non-texts are dropped before counting", [1, "a", null, "b", {}, ["c"]], ["a", "b"]],
    ["a key too long to name a flag is dropped", ["x".repeat(501), "x".repeat(500)], ["x".repeat(500)]],
    ["not a list", "very", []],
  ])("%s", (_label, lineIgnore, expected) => {
    expect(normaliseSettings({ writing: { lineIgnore } }).writing.lineIgnore).toEqual(expected);
  });
});

describe("type-picker use counts", () => {
  it.each<[string, unknown, unknown]>([
    ["kept as they are", { sq: { mystery: 2, clue: 0 }, kn: {} }, { sq: { mystery: 2, clue: 0 }, kn: {} }],
    [
      "counts that are negative, not numbers or not finite are dropped",
      { sq: { a: -1, b: Number.NaN, c: "3", d: Number.POSITIVE_INFINITY, e: 1.5 } },
      { sq: { e: 1.5 } },
    ],
    ["pickers that are not objects are dropped", { sq: 5, pp: null, kn: [1] }, {}],
    ["not an object", [["sq", 1]], {}],
  ])("%s", (_label, typeUse, expected) => {
    expect(normaliseSettings({ typeUse }).typeUse).toEqual(expected);
  });

  it("never lets a stored key set an object's prototype", () => {
    const typeUse = JSON.parse('{"__proto__":{"polluted":1},"sq":{"__proto__":3,"x":1}}');
    const record = normaliseSettings({ typeUse });
    expect(record.typeUse).toEqual({ sq: { x: 1 } });
    expect(Object.getPrototypeOf(record.typeUse)).toBe(Object.prototype);
    expect(Object.getPrototypeOf(record.typeUse.sq)).toBe(Object.prototype);
  });
});

describe("cutText", () => {
  it.each([
    ["short enough", "abc", 5, "abc"],
    ["cut at the limit", "abcdef", 4, "abcd"],
    ["never inside a surrogate pair", `ab\u{1F600}c`, 3, "ab"],
    ["a whole pair before the limit stays", `ab\u{1F600}c`, 4, `ab\u{1F600}`],
  ])("%s", (_label, text, max, expected) => {
    expect(cutText(text, max)).toBe(expected);
  });
});

describe("the online service", () => {
  const KEY = "0123456789abcdef".repeat(4);

  // The shell lets the page reach only an origin it accepts by the same rule (its own table of cases).
  it.each([
    ["an https origin", "https://service.com", "https://service.com"],
    ["a sub-domain with a port", "https://api.service.com:8443", "https://api.service.com:8443"],
    ["the loopback address over http, for tests", "http://127.0.0.1:8123", "http://127.0.0.1:8123"],
    ["plain http elsewhere", "http://service.com", ""],
    ["localhost by name", "http://localhost:8123", ""],
    ["a loopback look-alike", "http://127.0.0.1.evil.com", ""],
    ["a trailing slash", "https://service.com/", ""],
    ["a path", "https://service.com/api", ""],
    ["a user part", "https://me@service.com", ""],
    ["capitals", "https://Service.com", ""],
    ["two origins", "https://service.com https://evil.com", ""],
    ["not a text", 42, ""],
  ])("origin: %s", (_what, origin, kept) => {
    expect(normaliseService({ origin, appKey: KEY }).origin).toBe(kept);
  });

  it.each([
    [KEY, KEY],
    [KEY.toUpperCase(), KEY.toUpperCase()],
    [KEY.slice(1), ""],
    [`${KEY}0`, ""],
    ["zz".repeat(32), ""],
    [null, ""],
  ])("key %j is kept as %j", (appKey, kept) => {
    expect(normaliseService({ origin: "https://service.com", appKey }).appKey).toBe(kept);
  });

  it("is offline in a record without the member", () => {
    expect(normaliseSettings({ version: 1 }).service).toEqual({ origin: "", appKey: "" });
  });

  // The shell puts exactly these origins in the page's policy, by the same rule as the service's.
  it.each([
    [
      "every address set",
      {
        styles: "https://tiles.example",
        elevation: "https://dem.example",
        geocoder: "http://127.0.0.1:9300",
        webMap: "https://look.example",
      },
      {
        styles: "https://tiles.example",
        elevation: "https://dem.example",
        geocoder: "http://127.0.0.1:9300",
        webMap: "https://look.example",
      },
    ],
    ["only a geocoder", { geocoder: "https://geo.example" }, { styles: "", elevation: "", geocoder: "https://geo.example", webMap: "" }],
    ["a geocoder with a path", { geocoder: "https://geo.example/api" }, undefined],
    ["plain http elsewhere", { styles: "http://tiles.example" }, undefined],
    ["not an object", "https://tiles.example", undefined],
    ["all empty", { styles: "", elevation: "", geocoder: "", webMap: "" }, undefined],
  ])("map services: %s", (_what, maps, kept) => {
    expect(normaliseService({ origin: "", appKey: "", maps }).maps).toEqual(kept);
  });
});
