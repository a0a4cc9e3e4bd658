import { describe, expect, it } from "vitest";
import { iconsOfGuide, parseMarkup, plainText } from "./markup";

describe("guide markup", () => {
  it("gives a name its icon the first time only, colours the measures and makes key caps", () => {
    expect(parseMarkup("Open **Probe**, then **Probe** again with `Ctrl+K`; watch **Tension**.")).toEqual([
      { kind: "text", text: "Open " },
      { kind: "name", text: "Probe", icon: "/icons/probe.png", colour: null },
      { kind: "text", text: ", then " },
      { kind: "name", text: "Probe", icon: null, colour: null },
      { kind: "text", text: " again with " },
      { kind: "key", text: "Ctrl+K" },
      { kind: "text", text: "; watch " },
      { kind: "name", text: "Tension", icon: null, colour: "#ef4444" },
      { kind: "text", text: "." },
    ]);
  });

  it("lets a guide's own icons replace the defaults", () => {
    const [piece] = parseMarkup("**Beat Writer**", iconsOfGuide({ "Beat Writer": "clapperboard.png" }));
    expect(piece).toEqual({ kind: "name", text: "Beat Writer", icon: "/icons/clapperboard.png", colour: null });
  });

  it.each([
    ["Press `⌘Z` in the **Beat Writer**.", "Press ⌘Z in the Beat Writer."],
    ["An unclosed **name stays as typed", "An unclosed **name stays as typed"],
    ["Plain text.", "Plain text."],
  ])("reads %j as %j", (text, plain) => {
    expect(plainText(text)).toBe(plain);
  });
});
