import { describe, expect, it } from "vitest";
import type { Board } from "./board";
import { effectiveBoardStyle, noteFormCounts, styleChangeNeedsConfirm } from "./effectiveBoardStyle";

const SCRIPT = '<p class="s-slug">INT. HALL - NIGHT</p>';
const PROSE = "<p>She waited.</p>";

function board(notes: (string | null)[], extra: Partial<Board> = {}): Board {
  return { id: "b", name: "B", slotIds: notes.map(() => -1), notes, ...extra };
}

describe("writing styles", () => {
  it.each([
    ["its own style", board([SCRIPT], { writingStyle: "plain" }), "plain"],
    ["a screenplay note", board([PROSE, SCRIPT]), "script"],
    ["a screenplay note in a stack", board([null], { stackNotes: [[SCRIPT]] }), "script"],
    ["prose only", board([PROSE]), "book"],
  ])("a board with %s reads as %s", (_, b, style) => {
    expect(effectiveBoardStyle(b)).toBe(style);
  });

  it("counts notes with text outside research, for the whole board or one track", () => {
    const b = board([PROSE, SCRIPT, PROSE, "<p> </p>"], {
      chapterTitles: ["One", null, "Two", null],
      slotModes: ["writing", "writing", "research", "writing"],
      stackNotes: [[SCRIPT], null, null, [PROSE]],
    });
    expect(noteFormCounts(b)).toEqual({ prose: 2, screenplay: 2 });
    expect(noteFormCounts(b, "Two")).toEqual({ prose: 1, screenplay: 0 });
  });

  it.each([
    ["book", "script", { prose: 1, screenplay: 0 }, true],
    ["book", "script", { prose: 0, screenplay: 3 }, false],
    ["script", "plain", { prose: 0, screenplay: 1 }, true],
    ["script", "play", { prose: 4, screenplay: 4 }, false],
    ["book", "plain", { prose: 4, screenplay: 4 }, false],
  ] as const)("%s → %s with %j asks first: %s", (from, to, counts, ask) => {
    expect(styleChangeNeedsConfirm(from, to, counts)).toBe(ask);
  });
});
