import { describe, expect, it } from "vitest";
import { readNote } from "../../model";
import { applyStemLook } from "./stemLook";

const notes = [
  readNote({ id: "line", stem: "line", stemColor: "fill:#f4f0e4", stemFont: "typewriter" }, "b"),
  readNote({ id: "talk", stem: "dialogue" }, "b"),
  readNote({ id: "plain" }, "b"),
  readNote({ id: "same", stem: "idea", stemColor: "fill:#dbeafe", stemFont: "courier" }, "b"),
];
const look = { stemColor: "fill:#dbeafe", stemFont: "courier" };

describe("applyStemLook", () => {
  it.each([
    ["every stem when no form is chosen", [], ["line", "talk"]],
    ["only the chosen forms", ["dialogue"], ["talk"]],
  ])("reaches %s, never a plain note, and skips stems that already look so", (_, forms, ids) => {
    const { after, before } = applyStemLook(notes, look, forms);
    expect(after.map((n) => n.id)).toEqual(ids);
    expect(after.every((n) => n.stemColor === look.stemColor && n.stemFont === look.stemFont)).toBe(true);
    expect(before).toEqual(notes.filter((n) => ids.includes(n.id)));
  });
});
