import { describe, expect, it } from "vitest";
import { cardViewOf, ghostCount, parseWordTarget, synopsisPlaceholder, titlePlaceholder, slotLabel } from "./cardData";
import { showsStyleLabel, styleButtonTitle } from "../view/lanes/TrackHeader";
import { questionCard } from "./plannerQuestions";

describe("what a card shows", () => {
  it.each([
    ["full", false, { compact: false, mini: false, orphanLane: false }],
    ["mini", false, { compact: true, mini: true, orphanLane: false }],
    ["compact", false, { compact: true, mini: false, orphanLane: false }],
    ["full", true, { compact: true, mini: false, orphanLane: true }],
    ["mini", true, { compact: true, mini: false, orphanLane: true }],
  ] as const)("height %s in the Orphan Scenes lane: %s", (height, orphan, view) => {
    expect(cardViewOf(height, orphan)).toEqual(view);
  });

  it.each([
    [0, 0],
    [1, 0],
    [2, 1],
    [3, 2],
    [5, 2],
  ])("%i cards at the slot show %i ghost cards", (cards, ghosts) => {
    expect(ghostCount(cards)).toBe(ghosts);
  });

  it.each([
    ["1200", 1200],
    [" 80 ", 80],
    ["0", null],
    ["-5", null],
    ["12a", null],
    ["2.5", null],
    ["", null],
  ])("the target %j stores %j", (typed, stored) => {
    expect(parseWordTarget(typed)).toBe(stored);
  });

  it.each([
    [-2, 1, "book", "Chapter name…"],
    [-10, 1, "book", "photo title…"],
    [-9, 1, "book", "list title…"],
    [-1, 3, "book", "stack title…"],
    [-1, 1, "script", "scene title…"],
    [-1, 1, "play", "beat title…"],
  ] as const)("kind %i with %i cards in %s asks for %j", (kind, count, style, placeholder) => {
    expect(titlePlaceholder(kind, count, style)).toBe(placeholder);
  });

  it.each([
    ["", "book", true, "Beat Synopsis, or expand to write…"],
    ["", "script", true, "Scene synopsis, or expand to write…"],
    ["  The  rain   came.  ", "book", true, "The rain came."],
    ["x".repeat(150), "book", true, "x".repeat(100)],
    ["Anything", "book", false, "stack notes…"],
  ] as const)("the synopsis placeholder of %j", (text, style, edits, placeholder) => {
    expect(synopsisPlaceholder(text, style, edits)).toBe(placeholder);
  });

  it("labels a slot with the board's numbering, else its number as two digits", () => {
    expect([slotLabel(0), slotLabel(11), slotLabel(3, "04b")]).toEqual(["01", "12", "04b"]);
  });
});

describe("a track header's style button", () => {
  it.each([
    ["Part One", true],
    ["x".repeat(18), true],
    ["x".repeat(19), false],
  ])("%j shows its label: %s", (title, shows) => {
    expect(showsStyleLabel(title)).toBe(shows);
  });

  it.each([
    ["script", true, "Track writing style: Screenplay (from the project). Courier, industry screenplay layout, exports to Final Draft."],
    ["book", false, "Track writing style: Novel. First-line indent, no gap between paragraphs."],
  ] as const)("%s (inherited %s)", (style, inherited, title) => {
    expect(styleButtonTitle(style, inherited)).toBe(title);
  });
});

describe("the board's questions", () => {
  it.each([
    [
      { kind: "remove-track", trackKey: 4, title: "Part Two", cards: 1, orphan: false } as const,
      "This track has 1 card. Choose what happens to it.",
      ["Keep the scenes", "Delete the track and its scenes", "Cancel"],
    ],
    [
      { kind: "remove-track", trackKey: 0, title: "Orphan Scenes", cards: 3, orphan: true } as const,
      "This removes the Orphan Scenes track name. Its scenes stay on the board and join the track before it.",
      ["Cancel", "Remove label"],
    ],
    [
      { kind: "move-to-board", slot: 0, targetId: "b", targetName: "Backstory", cardTitle: "", chapter: "One" } as const,
      "“Untitled” moves to the Orphan Scenes track there, with everything on it.",
      ["Cancel", "Join “One”", "Arrive without a chapter"],
    ],
    [
      { kind: "clear-track", title: null, cards: 1, backupNote: false } as const,
      "This removes the whole track and the 1 card in it, along with anything written on them. Other tracks are untouched. You can undo up to 10× with ⌘Z.",
      ["Cancel", "Clear track"],
    ],
  ])("%j", (question, text, buttons) => {
    const card = questionCard(question);
    expect(card.paragraphs[0].text).toBe(text);
    expect(card.buttons.map((b) => b.label)).toEqual(buttons);
  });

  it("names a track without a title as this track", () => {
    expect(questionCard({ kind: "clear-track", title: null, cards: 0, backupNote: false }).title).toBe("Clear this track?");
  });
});
