import { describe, expect, it } from "vitest";
import type { WritingStyle } from "../../../writer/model";
import { activeAfterDelete, booksHeading, initialOf, kickerOf, moveWithinGroup, narrationLine, newBookStyle } from "./boardGroups";

const b = (id: string, backstage = false, writingStyle: WritingStyle | null = null) => ({ id, backstage, writingStyle });

describe("the books' heading and kickers", () => {
  it.each<[WritingStyle[], string]>([
    [[], "BOOKS"],
    [["book", "plain"], "BOOKS"],
    [["script", "script"], "SCRIPTS"],
    [["script", "play"], "SCRIPTS"],
    [["book", "play"], "MANUSCRIPTS"],
  ])("%j heads the list %s", (styles, heading) => {
    expect(booksHeading(styles)).toBe(heading);
  });

  it.each<[WritingStyle, string]>([
    ["script", "SCRIPT"],
    ["play", "PLAY"],
    ["book", "BOOK"],
    ["plain", "BOOK"],
  ])("a %s book's kicker is %s", (style, kicker) => {
    expect(kickerOf(style)).toBe(kicker);
  });
});

describe("moving a board by drag", () => {
  const list = [b("a"), b("notes", true), b("c"), b("places", true)];
  it.each([
    ["a book onto a book", "c", "a", ["c", "a", "notes", "places"]],
    ["a book down onto a book", "a", "c", ["notes", "c", "a", "places"]],
    ["backstage onto backstage", "places", "notes", ["a", "places", "notes", "c"]],
    ["backstage onto a book", "notes", "a", null],
    ["a book onto backstage", "c", "places", null],
    ["onto itself", "a", "a", null],
    ["an unknown board", "zz", "a", null],
  ])("%s", (_what, id, target, want) => {
    const out = moveWithinGroup(list, id, target);
    expect(out === null ? null : out.map((x) => x.id)).toEqual(want);
  });
});

describe("after a delete and for a new book", () => {
  it.each([
    ["another board keeps the active one", "b", "a", "a"],
    ["the active board hands over to the first left", "a", "a", "b"],
    ["the last board leaves none", "only", "only", null],
  ])("%s", (_what, id, active, want) => {
    const boards = id === "only" ? [b("only")] : [b("a"), b("b"), b("c")];
    expect(activeAfterDelete(boards, id, active)).toBe(want);
  });

  it.each<[string, ReturnType<typeof b>[], string, WritingStyle]>([
    ["the last book other than the active one", [b("a", false, "play"), b("x", true, "script"), b("c", false, "book")], "c", "play"],
    ["the active board when it is the only book", [b("a", false, "script"), b("x", true)], "a", "script"],
    ["a book when no one names a style", [b("a"), b("c")], "a", "book"],
  ])("takes the style of %s", (_what, boards, active, style) => {
    expect(newBookStyle(boards, active)).toBe(style);
  });
});

describe("small texts", () => {
  it.each([
    [["Ada Lovelace"], "ADA"],
    [["Ada Lovelace", "Ben Okri"], "ADA AND BEN"],
    [["Ada", "Ben", "Cleo Park"], "ADA, BEN, CLEO"],
    [["Ada", " Ada ", ""], "ADA"],
    [[], "not set"],
  ])("the narration of %j reads %s", (names, line) => {
    expect(narrationLine(names)).toBe(line);
  });

  it.each([
    ["wren", "W"],
    ["  évora", "É"],
    ["", "B"],
  ])("the initial of %j is %s", (name, letter) => {
    expect(initialOf(name)).toBe(letter);
  });
});
