// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { makeBeatNote, newBoard, type Board, type StickyNote } from "../model";
import { stemPlacement } from "./stemPlacement";
import { stemRecords, type StemLookups } from "./model";

function board(prose: string): Board {
  const b = newBoard("Main", 2, () => "b1");
  return { ...b, id: "b1", slotIds: [-1, -1], notes: [prose, null], titles: ["The kitchen", null], slotChapterTags: ["Ch 1", null] };
}

function stem(text: string, pinned: boolean, extra: Partial<StickyNote> = {}): StickyNote {
  const note = makeBeatNote(pinned ? { slot: 0, stack: null } : { slot: null, stack: null }, null, "b1");
  return { ...note, id: "pn-1", text, stem: "line", plannerIds: null, ...extra };
}

const PROSE = "<p>Morning came. The door was open, and nobody said a word.</p><p>Don&#8217;t look back.</p>";

describe("where a stem stands in the book", () => {
  it.each([
    ["not pinned", stem("the door was open", false), "loose"],
    ["three words or more found as whole words", stem("The door was", true), "text"],
    ["the words across punctuation and case", stem("OPEN and nobody", true), "text"],
    ["two words only, even when found", stem("door was", true), "beat"],
    ["words found only inside longer words", stem("he door wa", true), "beat"],
    ["words not in the prose", stem("the window was shut", true), "beat"],
    ["its marker in the prose, however short", stem("Hm", true, { id: "pn-9" }), "text"],
  ])("%s", (_, note, where) => {
    const b = board(`${PROSE}<span class="beat-marker" data-bm-id="pn-9">x</span>`);
    expect(stemPlacement(b, note)).toBe(where);
  });
});

describe("the studio's records of the stems", () => {
  const look: StemLookups = {
    defaultFont: "courier",
    colorOf: () => "#4a70a8",
    characterPhoto: (n) => (n === "Ada" ? "data:image/png;base64,AAAA" : null),
    locationPhoto: () => null,
    placement: () => "beat",
  };

  it("reads a pinned stem's card and leaves other notes out", () => {
    const notes = [
      stem("The door was open", true, { chars: ["Ada", "Bram"], locations: ["Kitchen"] }),
      { ...stem("x", false), id: "pn-2", stem: null },
    ];
    const [r, ...rest] = stemRecords(notes, board(PROSE), look);
    expect(rest).toEqual([]);
    expect(r).toMatchObject({
      speaker: "Ada",
      speakerPhoto: "data:image/png;base64,AAAA",
      order: 1,
      sceneLabel: "Scene 01",
      beatTitle: "The kitchen",
      chapter: "Ch 1",
      location: "Kitchen",
      font: "courier",
      elsewhere: false,
    });
  });

  it("tells a stem pinned on another board from a loose one", () => {
    const [other, loose] = stemRecords([stem("a", true, { boardId: "b2" }), { ...stem("b", false), id: "pn-3" }], board(PROSE), look);
    expect([other.elsewhere, other.order, loose.elsewhere, loose.order]).toEqual([true, null, false, null]);
  });
});
