import { describe, expect, it } from "vitest";
import { normStatus, stageLabel, statusIsDone, withDone } from "./cardStatus";

describe("card stages", () => {
  it.each([
    ["draft3", true, "draft3+done"],
    [null, true, "done"],
    ["done", true, "done"],
    ["wip", true, "wip+done"],
    ["draft3+done", false, "draft3"],
    ["done", false, null],
    ["revising", true, "draft2+done"],
    ["progress+done", false, "wip"],
  ])("withDone(%j, %s) → %j", (status, done, expected) => {
    expect(withDone(status, done)).toBe(expected);
  });

  it.each([
    ["revising+done", "draft2"],
    ["draft", "draft1"],
    ["", null],
    ["+done", null],
    ["done", "done"],
    ["something-new", "something-new"],
  ])("normStatus(%j) → %j", (status, expected) => {
    expect(normStatus(status)).toBe(expected);
  });

  it.each([
    ["done", true, "Done"],
    ["draft4+done", true, "Draft 4 ✓"],
    ["wip", false, "WIP"],
  ])("%j: done %s, badge %j", (status, done, label) => {
    expect(statusIsDone(status)).toBe(done);
    expect(stageLabel(status)).toBe(label);
  });
});
