import { describe, expect, it } from "vitest";
import { isScriptLike, resolveStyle, writingStyleCss } from "./writingStyleCss";

describe("resolveStyle", () => {
  it.each([
    ["research is always plain", "script", "play", "research", "plain"],
    ["the track's style first", "book", "script", "writing", "script"],
    ["else the board's", "play", null, undefined, "play"],
    ["an unknown track style falls through", "book", "poetry", undefined, "book"],
    ["nothing gives plain", undefined, undefined, undefined, "plain"],
  ])("%s", (_label, board, track, mode, expected) => {
    expect(resolveStyle(board, track, mode)).toBe(expected);
  });

  it.each([
    ["script", true],
    ["play", true],
    ["book", false],
    ["plain", false],
  ])("isScriptLike(%s) → %s", (style, expected) => {
    expect(isScriptLike(style)).toBe(expected);
  });
});

describe("writingStyleCss", () => {
  it("gives every script class a rule in both script styles, scoped to its style", () => {
    for (const style of ["script", "play"] as const) {
      const css = writingStyleCss(style);
      for (const el of ["s-slug", "s-action", "s-char", "s-dial", "s-paren", "s-trans"]) {
        expect(css).toContain(`.qm-style-${style} .${el} {`);
      }
      expect(css.split("\n").every((rule) => rule.startsWith(`.qm-style-${style}`))).toBe(true);
    }
  });

  it("puts the screenplay cue where the page puts it", () => {
    expect(writingStyleCss("script")).toContain(
      ".qm-style-script .s-char { margin-top: 12pt; padding-left: 2.2in; max-width: calc(2.2in + 276.5pt); text-transform: uppercase; }",
    );
  });
});
