import { describe, expect, it } from "vitest";
import {
  chooseListType,
  insertItemAfter,
  listCount,
  moveItem,
  parseNoteList,
  removeItem,
  toggleItem,
  writeNoteList,
  type NoteList,
} from "./noteList";

const item = (x: string, c = false) => ({ x, c });

describe("parseNoteList", () => {
  it.each([
    ["plain text", "Buy milk"],
    ["HTML prose", "<p>Rain.</p>"],
    ["broken JSON", '{"t":"bullet","i":['],
    ["a JSON array", "[1,2]"],
    ["no type", '{"i":[]}'],
    ["a type that is not text", '{"t":3,"i":[]}'],
    ["items that are not a list", '{"t":"bullet","i":{}}'],
    ["an empty note", ""],
  ])("reads %s as no list yet", (_, note) => {
    expect(parseNoteList(note)).toBeNull();
  });

  it("reads items, giving unreadable ones empty text and keeping hints", () => {
    expect(parseNoteList('{"t":"check","i":[{"x":"a","c":true,"h":"why"},{"x":5},null]}')).toEqual({
      t: "check",
      i: [{ x: "a", c: true, h: "why" }, item(""), item("")],
    });
  });

  it("writes what it reads back", () => {
    const list: NoteList = { t: "scene", i: [{ x: "Goal", c: true, h: "What they want" }, item("Next")] };
    expect(parseNoteList(writeNoteList(list))).toEqual(list);
  });

  it('writes an item holding markup characters without a "<", so the note is never taken for markup', () => {
    const list: NoteList = { t: "bullet", i: [item("<b>bold</b> & a < b")] };
    const note = writeNoteList(list);
    expect(note).not.toContain("<");
    expect(parseNoteList(note)).toEqual(list);
  });
});

describe("chooseListType", () => {
  const presets = chooseListType(null, "scene");
  it.each<[string, NoteList | null, string, NoteList["i"] | number]>([
    ["scene on no list fills the six presets", null, "scene", 6],
    ["pressure on no list fills the ten presets", null, "pressure", 10],
    ["check on the presets keeps them", presets, "check", presets.i],
    ["scene on a list with items keeps them", { t: "bullet", i: [item("a")] }, "scene", [item("a")]],
    ["note makes one empty item", { t: "bullet", i: [item("a"), item("b")] }, "note", [item("")]],
    ["bullet on no list makes one empty item", null, "bullet", [item("")]],
  ])("%s", (_, list, type, expected) => {
    const out = chooseListType(list, type);
    expect(out.t).toBe(type);
    if (typeof expected === "number") expect(out.i).toHaveLength(expected);
    else expect(out.i).toEqual(expected);
  });

  it("presets are unchecked and carry their hints", () => {
    expect(presets.i[0]).toEqual({ x: "Goal established", c: false, h: "It is clear what the character wants in this scene" });
    expect(presets.i.every((i) => !i.c && i.h)).toBe(true);
  });
});

describe("list edits", () => {
  const abc: NoteList = { t: "check", i: [item("a"), item("b", true), item("c")] };
  it.each<[string, (l: NoteList) => NoteList, string[]]>([
    ["insert after the first", (l) => insertItemAfter(l, 0), ["a", "", "b", "c"]],
    ["insert after the last", (l) => insertItemAfter(l, 2), ["a", "b", "c", ""]],
    ["append", (l) => insertItemAfter(l, -1), ["a", "b", "c", ""]],
    ["remove the middle", (l) => removeItem(l, 1), ["a", "c"]],
    ["move the first to the end", (l) => moveItem(l, 0, 2), ["b", "c", "a"]],
    ["move the last to the top", (l) => moveItem(l, 2, 0), ["c", "a", "b"]],
  ])("%s", (_, edit, texts) => {
    expect(edit(abc).i.map((i) => i.x)).toEqual(texts);
  });

  it("removing the last item leaves one empty item", () => {
    expect(removeItem({ t: "bullet", i: [item("only")] }, 0).i).toEqual([item("")]);
  });

  it("toggles one check and leaves the original list alone", () => {
    expect(toggleItem(abc, 0).i.map((i) => i.c)).toEqual([true, true, false]);
    expect(abc.i[0].c).toBe(false);
  });

  it.each<[string, NoteList, string]>([
    ["checklist", abc, "1 / 3"],
    ["bullets", { t: "bullet", i: [item("a"), item("b")] }, "2 items"],
    ["one numbered item", { t: "num", i: [item("a")] }, "1 item"],
    ["a note", { t: "note", i: [item("text")] }, ""],
  ])("counts a %s", (_, list, text) => {
    expect(listCount(list)).toBe(text);
  });
});
