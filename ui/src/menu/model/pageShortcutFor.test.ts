import { describe, expect, it } from "vitest";
import { pageShortcutFor, type ShortcutKey } from "./pageShortcutFor";

const press = (key: string, over: Partial<ShortcutKey> = {}): ShortcutKey => ({
  key,
  ctrlKey: true,
  metaKey: false,
  shiftKey: false,
  targetTag: "DIV",
  ...over,
});

describe("the planner page's keyboard shortcuts", () => {
  it.each<[string, ShortcutKey, string | null]>([
    ["Control-S saves", press("s"), "save"],
    ["Command-S saves", press("s", { ctrlKey: false, metaKey: true }), "save"],
    // With Shift the key value is the capital; Save As is tested before Save.
    ["Control-Shift-S saves as", press("S", { shiftKey: true }), "saveAs"],
    ["Control-Shift-s (lower case) saves as", press("s", { shiftKey: true }), "saveAs"],
    ["Control-O opens", press("o"), "open"],
    ["Control-Shift-D moves to the next theme", press("D", { shiftKey: true }), "nextTheme"],
    ["Control-D without Shift does nothing", press("d"), null],
    ["Control-comma opens the settings", press(","), "settings"],
    ["Control-K toggles Probe", press("k"), "probe"],
    ["Control-K in a text field is the field's", press("k", { targetTag: "INPUT" }), null],
    ["Control-K in a text area is the area's", press("k", { targetTag: "textarea" }), null],
    ["Control-S in a text field still saves", press("s", { targetTag: "INPUT" }), "save"],
    ["S without Control or Command does nothing", press("s", { ctrlKey: false }), null],
    ["another key does nothing", press("p"), null],
  ])("%s", (_what, key, shortcut) => {
    expect(pageShortcutFor(key)).toBe(shortcut);
  });
});
