import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { typedPunctuation, type KeyPress } from "../editing/typedPunctuation";
import { gapCapture, gapToken, gapTokenNeedsBoundary } from "./gapTrigger";
import { editorKeyAction, toolLetters, type BwShortcutConfig } from "./editorKeys";
import { HandBack } from "../editing/handBack";
import { countWords, nextSurface, surfaceButtonTitle, surfaceFromSetting, wordStatus } from "./writingSurface";

const key = (k: string, mods: Partial<KeyPress> = {}): KeyPress => ({
  key: k,
  code: /^[a-z]$/i.test(k) ? `Key${k.toUpperCase()}` : /^[0-9]$/.test(k) ? `Digit${k}` : undefined,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...mods,
});

describe("typed punctuation", () => {
  const prose = { smartQuotes: true, scriptLike: false, hasSelection: false };
  it.each<[string, KeyPress, string, Partial<typeof prose>, { deleteBefore: number; insert: string } | null]>([
    ["second hyphen makes an em dash", key("-"), "well-", {}, { deleteBefore: 1, insert: "—" }],
    ["…even with smart punctuation off", key("-"), "well-", { smartQuotes: false }, { deleteBefore: 1, insert: "—" }],
    ["…but not in a screenplay", key("-"), "well-", { scriptLike: true }, null],
    ["…nor with a selection", key("-"), "well-", { hasSelection: true }, null],
    ["one hyphen stays", key("-"), "well", {}, null],
    ["third full stop makes an ellipsis", key("."), "Wait..", {}, { deleteBefore: 2, insert: "…" }],
    ["…not with smart punctuation off", key("."), "Wait..", { smartQuotes: false }, null],
    ["apostrophe at the paragraph start opens", key("'"), "", {}, { deleteBefore: 0, insert: "‘" }],
    ["apostrophe after a space opens", key("'"), "said ", {}, { deleteBefore: 0, insert: "‘" }],
    ["apostrophe after a bracket opens", key("'"), "(", {}, { deleteBefore: 0, insert: "‘" }],
    ["apostrophe after a straight double quote opens", key("'"), 'he said "', {}, { deleteBefore: 0, insert: "‘" }],
    ["apostrophe inside a word closes", key("'"), "don", {}, { deleteBefore: 0, insert: "’" }],
    ["double quote at the start opens", key('"', { shiftKey: true }), "", {}, { deleteBefore: 0, insert: "“" }],
    ["double quote after a closing single quote opens", key('"', { shiftKey: true }), "’", {}, { deleteBefore: 0, insert: "“" }],
    ["double quote after a word closes", key('"', { shiftKey: true }), "Go", {}, { deleteBefore: 0, insert: "”" }],
    ["quotes stay straight with smart punctuation off", key("'"), "don", { smartQuotes: false }, null],
    ["a chord with Control is left alone", key("-", { ctrlKey: true }), "a-", {}, null],
    ["a chord with Alt is left alone", key("'", { altKey: true }), "", {}, null],
  ])("%s", (_name, press, before, ctx, expected) => {
    expect(typedPunctuation(press, before, { ...prose, ...ctx })).toEqual(expected);
  });
});

describe("gap trigger", () => {
  it.each([
    ["xxxx", "", "XXXX", false],
    ["tk", "", "TK", true],
    ["custom", "  [?]  ", "[?]", true],
    ["custom", "   ", "", false],
    ["custom", "zz", "zz", false],
  ])("%s with %j gives %j", (trigger, custom, token, boundary) => {
    expect(gapToken(trigger, custom)).toBe(token);
    expect(gapTokenNeedsBoundary(token)).toBe(boundary);
  });

  const caret = { collapsed: true, insideGap: false };
  it.each<[string, string, string, string, typeof caret, number | null]>([
    ["TK after a space", "TK", "It was t", "k", caret, 1],
    ["TK at the paragraph start", "TK", "t", "k", caret, 1],
    ["TK after an em dash", "TK", "and—T", "K", caret, 1],
    ["TK after an opening quote", "TK", "“t", "k", caret, 1],
    ["TK right after a letter makes no gap", "TK", "OUTt", "k", caret, null],
    ["XXXX wherever it is", "XXXX", "boxxx", "x", caret, 3],
    ["XXXX not before the fourth x", "XXXX", "xx", "x", caret, null],
    ["no gap inside a gap", "TK", " t", "k", { collapsed: true, insideGap: true }, null],
    ["no gap over a selection", "TK", " t", "k", { collapsed: false, insideGap: false }, null],
    ["no capture when switched off", "", " t", "k", caret, null],
  ])("%s", (_name, token, before, typed, where, deleteBefore) => {
    const got = gapCapture(key(typed), before, token, where);
    expect(got).toEqual(deleteBefore === null ? null : { deleteBefore });
  });

  it("a chord never completes the token", () => {
    expect(gapCapture(key("k", { ctrlKey: true }), " t", "TK", caret)).toBeNull();
    expect(gapCapture(key("k", { altKey: true }), " t", "TK", caret)).toBeNull();
  });
});

describe("the editor's key table", () => {
  const letters = (config: BwShortcutConfig = {}) => toolLetters(config);
  it.each<[string, KeyPress, boolean, BwShortcutConfig, ReturnType<typeof editorKeyAction>]>([
    ["a tool by its default letter", key("E", { altKey: true, shiftKey: true }), false, {}, { kind: "tool", tool: "bw_focus" }],
    [
      "a tool moved to another letter",
      key("K", { altKey: true, shiftKey: true }),
      false,
      { bw_notes: "CmdOrCtrl+Shift+K" },
      { kind: "tool", tool: "bw_notes" },
    ],
    ["…and its old letter does nothing", key("N", { altKey: true, shiftKey: true }), false, { bw_notes: "CmdOrCtrl+Shift+K" }, null],
    ["a tool switched off", key("T", { altKey: true, shiftKey: true }), false, { bw_tags: null }, null],
    ["Ctrl+S commits", key("s", { ctrlKey: true }), false, {}, { kind: "commit" }],
    ["Ctrl+F opens Find", key("f", { ctrlKey: true }), false, {}, { kind: "find" }],
    ["Ctrl+Shift+E centres", key("E", { ctrlKey: true, shiftKey: true }), false, {}, { kind: "align", align: "center" }],
    ["Ctrl+Alt+1 makes a heading", key("1", { ctrlKey: true, altKey: true }), false, {}, { kind: "block", tag: "h2" }],
    ["Ctrl+Alt+3 makes a chapter title", key("3", { ctrlKey: true, altKey: true }), false, {}, { kind: "block", tag: "h1" }],
    ["Ctrl+Alt+0 makes a paragraph", key("0", { ctrlKey: true, altKey: true }), false, {}, { kind: "block", tag: "p" }],
    ["Enter in a script", key("Enter"), true, {}, { kind: "script-enter" }],
    ["Enter in prose is the editor's", key("Enter"), false, {}, null],
    ["Tab cycles in a script", key("Tab"), true, {}, { kind: "script-cycle", direction: 1 }],
    ["Shift+Tab cycles back", key("Tab", { shiftKey: true }), true, {}, { kind: "script-cycle", direction: -1 }],
    [
      "Ctrl+Alt+Shift+4 makes dialogue in a script",
      key("4", { ctrlKey: true, altKey: true, shiftKey: true }),
      true,
      {},
      { kind: "script-element", digit: 4 },
    ],
    ["…and nothing in prose", key("4", { ctrlKey: true, altKey: true, shiftKey: true }), false, {}, null],
    ["Ctrl+B is left to the editor", key("b", { ctrlKey: true }), false, {}, null],
  ])("%s", (_name, press, scriptLike, config, expected) => {
    expect(editorKeyAction(press, scriptLike, letters(config))).toEqual(expected);
  });
});

describe("hand-back to the card", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  function pane(initial: string) {
    let content = initial;
    const delivered: string[] = [];
    const hb = new HandBack({ read: () => content, deliver: (h) => delivered.push(h) });
    hb.baseline();
    return { hb, delivered, type: (html: string) => ((content = html), hb.edited()) };
  }

  it.each<[string, (p: ReturnType<typeof pane>) => void, string[]]>([
    ["typing then waiting 2 s hands one note", (p) => (p.type("<p>a</p>"), vi.advanceTimersByTime(2000)), ["<p>a</p>"]],
    ["a wait under 2 s hands nothing", (p) => (p.type("<p>a</p>"), vi.advanceTimersByTime(1999)), []],
    [
      "typing again within 2 s restarts the wait",
      (p) => {
        p.type("<p>a</p>");
        vi.advanceTimersByTime(1500);
        p.type("<p>ab</p>");
        vi.advanceTimersByTime(1500);
      },
      [],
    ],
    [
      "…and hands the latest once the wait ends",
      (p) => {
        p.type("<p>a</p>");
        vi.advanceTimersByTime(1500);
        p.type("<p>ab</p>");
        vi.advanceTimersByTime(2000);
      },
      ["<p>ab</p>"],
    ],
    ["Ctrl+S hands it at once", (p) => (p.type("<p>a</p>"), p.hb.commit()), ["<p>a</p>"]],
    ["a commit cancels the waiting hand-back", (p) => (p.type("<p>a</p>"), p.hb.commit(), vi.advanceTimersByTime(5000)), ["<p>a</p>"]],
    [
      "an unchanged note is not handed again",
      (p) => (p.type("<p>a</p>"), p.hb.commit(), p.type("<p>a</p>"), vi.advanceTimersByTime(2000)),
      ["<p>a</p>"],
    ],
    ["a card opened and closed untouched is not written", (p) => p.hb.commit(), []],
  ])("%s", (_name, act, expected) => {
    const p = pane("");
    act(p);
    expect(p.delivered).toEqual(expected);
  });
});

describe("page colours and the word count", () => {
  it.each([
    ["light", false, "auto", "dark", "Page: Light. Click for Dark."],
    ["paper", false, "light", "dark", "Page: Light. Click for Dark."],
    ["sepia", false, "sepia", "light", "Page: Sepia. Click for Light."],
    ["light", true, "auto", "dark", "Page: Warm. Click for Dark."],
    ["sepia", true, "sepia", "light", "Page: Sepia. Click for Light."],
    ["light-ish", false, "auto", "dark", "Page: Light. Click for Dark."],
  ] as const)("setting %s (dark theme %s)", (setting, obsidian, surface, next, title) => {
    expect(surfaceFromSetting(setting)).toBe(surface);
    expect(nextSurface(surface, obsidian)).toBe(next);
    expect(surfaceButtonTitle(surface, obsidian)).toBe(title);
  });

  it.each([
    ["", 0],
    ["one", 1],
    ["  two\u00a0words \n", 2],
    ["line\nbreaks\tand tabs", 4],
    ["don’t—stop", 1],
  ])("%j has %i words", (text, n) => {
    expect(countWords(text)).toBe(n);
  });

  it.each([
    [1, "1 word in note", null],
    [99, "99 words in note", null],
    [100, "100 words in note", "~1 min read"],
    [201, "201 words in note", "~2 min read"],
    [10000, "10,000 words in note", "~50 min read"],
  ])("%i words", (n, count, reading) => {
    expect(wordStatus(n)).toEqual({ count, reading });
  });
});
