import { describe, expect, it } from "vitest";
import { styleChangeTexts } from "./styleChange";

describe("the change-of-style question", () => {
  it.each([
    {
      what: "a book going to a script with one prose beat",
      request: { target: { scope: "board" as const, kind: "BOOK" }, to: "script" as const, counts: { prose: 1, screenplay: 0 } },
      title: "Write this book as Screenplay?",
      first:
        "This board already has 1 beat of prose. Prose has no screenplay elements in it, so it will lay out as unbroken action and export to Final Draft as action too.",
      change: "Change this board to Screenplay",
      addTrack: null,
    },
    {
      what: "a track going to prose with three screenplay beats",
      request: { target: { scope: "track" as const, track: "Flashbacks" }, to: "book" as const, counts: { prose: 9, screenplay: 3 } },
      title: "Set \u201cFlashbacks\u201d to Novel?",
      first:
        "This track already has 3 beats written as a screenplay. Scene headings, character cues and dialogue will stop being laid out as screenplay elements.",
      change: "Change this track to Novel",
      addTrack: "Add a new Novel track instead",
    },
    {
      what: "a track going to a play with two prose beats",
      request: { target: { scope: "track" as const, track: "Act One" }, to: "play" as const, counts: { prose: 2, screenplay: 0 } },
      title: "Set \u201cAct One\u201d to Play?",
      first:
        "This track already has 2 beats of prose. Prose has no screenplay elements in it, so they will lay out as unbroken action and export to Final Draft as action too.",
      change: "Change this track to Play",
      addTrack: "Add a new Play track instead",
    },
  ])("$what", ({ request, title, first, change, addTrack }) => {
    const t = styleChangeTexts(request);
    expect(t.title).toBe(title);
    expect(t.lines[0]).toBe(first);
    expect(t.lines[1]).toMatch(/^Nothing is rewritten and nothing is lost\. Setting the (board|track) back restores the layout exactly\.$/);
    expect(t.change.label).toBe(change);
    expect(t.addTrack?.label ?? null).toBe(addTrack);
  });
});
