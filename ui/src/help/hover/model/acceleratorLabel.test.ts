import { describe, expect, it } from "vitest";
import { acceleratorLabel } from "./acceleratorLabel";

describe("an accelerator on a hover card", () => {
  it.each([
    ["CmdOrCtrl+Shift+K", "⌘⇧K"],
    ["Command+Alt+T", "⌘⌥T"],
    ["Meta+Comma", "⌘,"],
    ["Ctrl+Period", "⌃."],
    ["Control+Slash", "⌃/"],
    ["CmdOrCtrl+Alt+Shift+c", "⌘⌥⇧C"],
    ["F5", "F5"],
    [null, ""],
    ["", ""],
    [undefined, ""],
  ])("%s shows as %j", (accelerator, label) => {
    expect(acceleratorLabel(accelerator)).toBe(label);
  });
});
