import { describe, expect, it } from "vitest";
import { saveStatusLine } from "./saveStatusLine";

const at = new Date(2024, 4, 1, 9, 5).getTime();

describe("the save status line", () => {
  it.each([
    ["without a file", null, "saved", "saved", true, null],
    ["while saving", "/n.qlmr", "saving", null, true, { text: "Saving…", warn: false }],
    ["after a failure", "/n.qlmr", "failed", null, true, { text: "Save failed", warn: true }],
    ["just after a save", "/n.qlmr", "saved", "saved", true, { text: "Saved 09:05", warn: false }],
    ["long after a save", "/n.qlmr", "saved", null, true, null],
    ["after turning autosave off", "/n.qlmr", "saved", "setting", false, { text: "Autosave off", warn: false }],
    ["after turning autosave on", "/n.qlmr", "idle", "setting", true, { text: "Autosave on", warn: false }],
  ] as const)("%s", (_name, currentPath, kind, flash, autosaveEnabled, line) => {
    expect(saveStatusLine({ currentPath, status: { kind, at, how: "manual" }, flash, autosaveEnabled })).toEqual(line);
  });

  it.each([
    ["saved", "saved", { text: "Autosaved 09:05", warn: false }],
    ["failed", null, { text: "Autosave failed — changes not saved yet", warn: true }],
    ["failed", "setting", { text: "Autosave failed — changes not saved yet", warn: true }],
  ] as const)("after an autosave: %s, flash %s", (kind, flash, line) => {
    expect(saveStatusLine({ currentPath: "/n.qlmr", status: { kind, at, how: "auto" }, flash, autosaveEnabled: true })).toEqual(line);
  });
});
