import { describe, expect, it } from "vitest";
import { chordHere, chordOfKey, chordSymbols, isReservedChord, normaliseChord, RESERVED_CHORDS, sameChord, type ChordKey } from "./chords";

describe("normaliseChord", () => {
  it.each([
    ["CmdOrCtrl+Shift+K", "cmdorctrl+shift+k"],
    ["Shift+CmdOrCtrl+K", "cmdorctrl+shift+k"],
    ["shift + cmdorctrl + k", "cmdorctrl+shift+k"],
    ["CommandOrControl+Option+ArrowLeft", "cmdorctrl+alt+left"],
    ["Ctrl+Alt+Left", "control+alt+left"],
    ["Shift+Shift+K", "shift+k"],
    ["Super+Alt+K", "alt+super+k"],
    ["Meta+Super+Shift+K", "shift+meta+super+k"],
    ["", ""],
  ])("%j reads as %j", (chord, expected) => {
    expect(normaliseChord(chord)).toBe(expected);
  });

  it.each([
    ["CmdOrCtrl+Shift+K", "shift+CMDORCTRL+k", true],
    ["Alt+Left", "Option+ArrowLeft", true],
    ["CmdOrCtrl+K", "Control+K", false],
    ["", "", false],
    [null, "CmdOrCtrl+K", false],
  ])("%j and %j are the same chord: %s", (a, b, same) => {
    expect(sameChord(a, b)).toBe(same);
  });
});

describe("chordSymbols", () => {
  it.each([
    ["CmdOrCtrl+Shift+K", "⌘⇧K"],
    ["Control+Alt+Left", "⌃⌥LEFT"],
    ["CmdOrCtrl+Comma", "⌘,"],
    ["Alt+Shift+Period", "⌥⇧."],
    ["Meta+Slash", "⌘/"],
    [null, "–"],
  ])("%j shows as %j", (chord, shown) => {
    expect(chordSymbols(chord)).toBe(shown);
  });
});

function press(over: Partial<ChordKey>): ChordKey {
  return { key: "", code: "", ctrlKey: false, altKey: false, shiftKey: false, ...over };
}

describe("chordOfKey", () => {
  it.each([
    ["Ctrl with a letter", press({ key: "k", code: "KeyK", ctrlKey: true }), "CmdOrCtrl+K"],
    [
      "every modifier in the record's order",
      press({ key: "ArrowLeft", code: "ArrowLeft", ctrlKey: true, altKey: true, shiftKey: true }),
      "CmdOrCtrl+Alt+Shift+Left",
    ],
    ["Shift with a letter", press({ key: "K", code: "KeyK", shiftKey: true }), "Shift+K"],
    ["Shift with a digit keeps the digit", press({ key: "!", code: "Digit1", altKey: true, shiftKey: true }), "Alt+Shift+1"],
    ["punctuation by name", press({ key: ",", code: "Comma", ctrlKey: true }), "CmdOrCtrl+Comma"],
    ["shifted punctuation by its key", press({ key: "?", code: "Slash", ctrlKey: true, shiftKey: true }), "CmdOrCtrl+Shift+Slash"],
    ["space", press({ key: " ", code: "Space", altKey: true }), "Alt+Space"],
    ["another key by its name", press({ key: "F5", code: "F5", ctrlKey: true }), "CmdOrCtrl+F5"],
    ["no modifier", press({ key: "k", code: "KeyK" }), null],
    ["Shift alone", press({ key: "Shift", code: "ShiftLeft", shiftKey: true }), null],
    ["a lock key", press({ key: "CapsLock", code: "CapsLock", ctrlKey: true }), null],
  ])("%s", (_, e, chord) => {
    expect(chordOfKey(e)).toBe(chord);
  });
});

describe("reserved chords", () => {
  it("lists each chord once", () => {
    expect(new Set(RESERVED_CHORDS.map(normaliseChord)).size).toBe(RESERVED_CHORDS.length);
  });

  it.each(RESERVED_CHORDS.map((c) => [c, chordHere(c)]))("%s is refused as pressed here (%s)", (chord, here) => {
    expect(isReservedChord(chord)).toBe(true);
    expect(isReservedChord(here)).toBe(true);
  });

  it.each([
    ["CmdOrCtrl+Control+Shift+S", "Alt+Shift+S"],
    ["CmdOrCtrl+Control+7", "Alt+Shift+7"],
    ["CmdOrCtrl+Shift+S", "CmdOrCtrl+Shift+S"],
  ])("%s is pressed here as %s", (chord, here) => {
    expect(chordHere(chord)).toBe(here);
  });

  it.each(["Shift+CmdOrCtrl+S", "cmdorctrl+s", "Option+Shift+K", "Shift+Alt+Comma"])("%s is refused in any spelling", (chord) => {
    expect(isReservedChord(chord)).toBe(true);
  });

  it.each(["CmdOrCtrl+Shift+K", "Alt+Shift+E", "CmdOrCtrl+Alt+J", "CmdOrCtrl+1", ""])("%s is free to record", (chord) => {
    expect(isReservedChord(chord)).toBe(false);
  });
});
