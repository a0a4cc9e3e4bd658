import { describe, expect, it } from "vitest";
import { roomHeight } from "./editorRoom";

describe("the room kept below the Beat Writer's text", () => {
  // A page 400 px high: the room is set to half of it, and set again when less than a quarter
  // or more than three quarters is left.
  it.each([
    { when: "on opening", content: 1000, current: null, next: 1200 },
    { when: "with half the page left", content: 1000, current: 1200, next: null },
    { when: "with a quarter left", content: 1100, current: 1200, next: null },
    { when: "with less than a quarter left", content: 1101, current: 1200, next: 1301 },
    { when: "with the text past it", content: 1250, current: 1200, next: 1450 },
    { when: "with three quarters left", content: 900, current: 1200, next: null },
    { when: "with more than three quarters left, after a deletion", content: 899, current: 1200, next: 1099 },
    { when: "for a fraction of a pixel", content: 1000.4, current: null, next: 1201 },
  ])("$when", ({ content, current, next }) => {
    expect(roomHeight(content, current, 400)).toBe(next);
  });
});
