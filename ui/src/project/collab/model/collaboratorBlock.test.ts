import { describe, expect, it } from "vitest";
import { COLLAB_NAME_MAX, collaboratorNameOf, normaliseBaseSnapshot, normaliseCollaborator } from "./collaboratorBlock";
import { collabCopyMark, ownerNameOf } from "./copyCheck";

describe("the collaborator keys of a file", () => {
  it.each([
    [5, null],
    ["Ana", null],
    [[{ name: "Ana" }], null],
    [null, null],
    [
      { name: "Ana", createdAt: "2025-03-01T00:00:00.000Z" },
      { name: "Ana", createdAt: "2025-03-01T00:00:00.000Z" },
    ],
    [
      { name: 7, createdAt: 1, sessionNotes: "  " },
      { name: "", createdAt: "" },
    ],
    [
      { name: "Bo", sessionNotes: "Quay" },
      { name: "Bo", createdAt: "", sessionNotes: "Quay" },
    ],
    [{ name: "x".repeat(COLLAB_NAME_MAX + 50) }, { name: "x".repeat(COLLAB_NAME_MAX), createdAt: "" }],
  ])("collaborator %j reads as %j", (value, expected) => {
    expect(normaliseCollaborator(value)).toEqual(expected);
  });

  it.each([
    ["b", null],
    [[1], null],
    [3, null],
    [{ scenes: {} }, { scenes: {} }],
  ])("baseSnapshot %j reads as %j", (value, expected) => {
    expect(normaliseBaseSnapshot(value)).toEqual(expected);
  });

  it.each([
    [{ name: "  Ana " }, "Ana"],
    [{ name: "   " }, null],
    [5, null],
  ])("the name shown for %j is %j", (value, expected) => {
    expect(collaboratorNameOf(value)).toBe(expected);
  });
});

describe("the mark the check at open looks for", () => {
  it.each([
    ["not json", null],
    ["[1]", null],
    [JSON.stringify({ containerId: "ns" }), null],
    [JSON.stringify({ containerId: "", collaborator: { name: "Bo" } }), null],
    [JSON.stringify({ containerId: 4, collaborator: { name: "Bo" } }), null],
    [JSON.stringify({ containerId: "ns", collaborator: 5 }), null],
    [JSON.stringify({ containerId: "ns", collaborator: { name: " Bo " } }), { containerId: "ns", who: "Bo" }],
    [JSON.stringify({ containerId: "ns", collaborator: {} }), { containerId: "ns", who: "Your collaborator" }],
  ])("%s gives %j", (text, mark) => {
    expect(collabCopyMark(text)).toEqual(mark);
  });

  it.each([
    ["/home/a/Harbour.qlmr", "Harbour"],
    ["/home/a/Harbour.QLMR", "Harbour"],
    ["/home/a/.qlmr", "your project"],
  ])("the owner %s is named %s", (path, name) => {
    expect(ownerNameOf(path)).toBe(name);
  });
});
