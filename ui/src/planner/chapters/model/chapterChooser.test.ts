import { describe, expect, it } from "vitest";
import { chooserRows, enterRow } from "./chapterChooser";

const names = ["Storm", "Calm", "Stormy Night"];

describe("chooserRows", () => {
  it.each<[string, Parameters<typeof chooserRows>[0], string[]]>([
    [
      "every chapter when nothing is typed, the current one marked",
      { typed: "", names, current: "Calm", allowCreate: true, removeLabel: "Remove chapter" },
      ["chapter:Storm", "chapter:Calm*", "chapter:Stormy Night", "remove"],
    ],
    [
      "an exact match comes first",
      { typed: "stormy night", names, current: null, allowCreate: true, removeLabel: null },
      ["chapter:Stormy Night"],
    ],
    [
      "names containing the text, and a row to create it",
      { typed: "Sto", names, current: null, allowCreate: true, removeLabel: null },
      ["chapter:Storm", "chapter:Stormy Night", "create"],
    ],
    [
      "no create row where only existing chapters can be taken",
      { typed: "New", names, current: null, allowCreate: false, removeLabel: null },
      [],
    ],
    [
      "no create row for a name that differs only in case",
      { typed: "calm", names, current: null, allowCreate: true, removeLabel: null },
      ["chapter:Calm"],
    ],
    [
      "the rename offer when it is allowed",
      { typed: "Tempest", names, current: "Storm", allowCreate: true, canRename: () => true, removeLabel: null },
      ["create", "rename"],
    ],
  ])("%s", (_name, input, expected) => {
    const rows = chooserRows(input).map((r) => (r.kind === "chapter" ? `chapter:${r.name}${r.current ? "*" : ""}` : r.kind));
    expect(rows).toEqual(expected);
  });

  it("Enter takes the highlighted row, else the create row, else the first", () => {
    const rows = chooserRows({ typed: "Sto", names, current: null, allowCreate: true, removeLabel: null });
    expect(enterRow(rows, 1)).toMatchObject({ name: "Stormy Night" });
    expect(enterRow(rows, -1)).toMatchObject({ kind: "create", name: "Sto" });
  });
});
