import { describe, expect, it } from "vitest";
import { cardBeatEnergy, projectMomentWords } from "./beatEnergy";

const arcs: unknown[] = [
  { id: "sq-1", arcNotes: { u1: { note: "", color: "#3b82f6", word: "loss" }, u2: { note: "x", color: null } } },
  { id: "pp-1", arcNotes: { u1: { note: "", color: "#dc2626", word: "betrayal" }, u3: { note: "", color: null, word: "made-up" } } },
  { id: "kn-1", arcNotes: [] },
  "not an arc",
  null,
  { id: "kn-2", arcNotes: { u2: "broken", u4: { note: "", color: "#22c55e", word: "calm" } } },
];

describe("the beat energy of a card", () => {
  it.each([
    ["u1", 5],
    ["u2", 0],
    ["u3", 0],
    ["u4", 1],
    ["nobody", 0],
    ["", 0],
  ])("of %s is %i", (uid, energy) => {
    expect(cardBeatEnergy(uid, arcs)).toBe(energy);
  });

  it("reads the project's known words once per note", () => {
    expect(projectMomentWords(arcs)).toEqual(["loss", "betrayal", "calm"]);
  });
});
