import { describe, expect, it } from "vitest";
import { ARC_TEMP_COLORS, arcNoteLevel, keepOrDropNote, removeNoteWord, setNoteColour, setNoteWord } from "./noteKeys";

describe("a step note's Beat Key and colour", () => {
  it.each([
    ["Betrayal", "betrayal", "#dc2626", 1],
    ["Calm", "calm", "#22c55e", 0],
    ["Confession", "confession", "#06b6d4", 0.5],
    ["Separation", "separation", "#ec4899", 0.25],
  ])("choosing %s sets its colour and level", (_word, id, color, level) => {
    const n = setNoteWord({ note: "x", color: null }, id);
    expect(n).toEqual({ note: "x", color, word: id });
    expect(arcNoteLevel(n)).toBe(level);
  });

  it("an unknown word takes the word away and keeps the colour", () => {
    expect(setNoteWord({ note: "", color: "#dc2626", word: "betrayal" }, "treachery")).toEqual({ note: "", color: "#dc2626" });
    expect(setNoteWord({ note: "", color: null, word: "betrayal" }, "treachery")).toBeNull();
  });

  it("a temperature colour on a step with a word removes the word", () => {
    expect(setNoteColour({ note: "Tells all", color: "#dc2626", word: "betrayal" }, "#3b82f6")).toEqual({
      note: "Tells all",
      color: "#3b82f6",
    });
  });

  it.each([
    ["clearing the colour of a note with no text", () => setNoteColour({ note: "  ", color: "#3b82f6" }, null)],
    ["removing the word of a note with no text", () => removeNoteWord({ note: "", color: "#dc2626", word: "betrayal" })],
    ["keeping a note of blank text", () => keepOrDropNote({ note: " \n ", color: null })],
    ["keeping nothing", () => keepOrDropNote(null)],
  ])("%s leaves no note", (_what, edit) => {
    expect(edit()).toBeNull();
  });

  it("keeps a note that has only text, and removing its word keeps the text", () => {
    expect(keepOrDropNote({ note: "She waits" })).toEqual({ note: "She waits", color: null });
    expect(removeNoteWord({ note: "She waits", color: "#dc2626", word: "betrayal" })).toEqual({ note: "She waits", color: null });
  });

  it.each([
    ["#dc2626", 1],
    ["#f97316", 0.8],
    ["#eab308", 0.6],
    ["#22c55e", 0.4],
    ["#06b6d4", 0.2],
    ["#3b82f6", 0],
    ["#3B82F6", 0],
    ["#ec4899", null],
    ["#123456", null],
  ])("a step coloured %s without a word has level %s", (color, level) => {
    expect(arcNoteLevel({ note: "", color })).toBe(level);
  });

  it("a word outranks the colour, an unknown word falls back to it, nothing has no level", () => {
    expect(arcNoteLevel({ note: "", color: "#3b82f6", word: "climax" })).toBe(1);
    expect(arcNoteLevel({ note: "", color: "#3b82f6", word: "unknown" })).toBe(0);
    expect(arcNoteLevel({ note: "text", color: null })).toBeNull();
    expect(arcNoteLevel(null)).toBeNull();
    expect(ARC_TEMP_COLORS).toHaveLength(6);
  });
});
