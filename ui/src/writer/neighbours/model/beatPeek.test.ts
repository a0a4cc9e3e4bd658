import { describe, expect, it } from "vitest";
import { peekChip, peekName, peekWords } from "./beatPeek";

describe("neighbour peeks", () => {
  it.each([
    ["prev", { label: "01b", title: "The quay" }, "Previous beat: 01b The quay"],
    ["next", { label: "02.1", title: "  " }, "Next beat: 02.1 Untitled"],
  ] as const)("a %s peek is named %j → %s", (side, peek, name) => {
    expect(peekName(side, peek)).toBe(name);
  });

  it.each([
    [null, null],
    ["", null],
    ["wip", { label: "WIP", color: "#94a3b8" }],
    ["draft1", { label: "Draft 1", color: "#fbbf24" }],
    ["draft8", { label: "Draft 8", color: "#78350f" }],
    ["done", { label: "Done", color: "#99b898" }],
    ["draft3+done", { label: "Draft 3 ✓", color: "#99b898" }],
  ])("the status %j shows the chip %j", (status, chip) => {
    expect(peekChip(status)).toEqual(chip);
  });

  it.each([
    [0, "0 words"],
    [1, "1 word"],
    [12400, "12,400 words"],
  ])("%d reads %s", (n, text) => {
    expect(peekWords(n)).toBe(text);
  });
});
