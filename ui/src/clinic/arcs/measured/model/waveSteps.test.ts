import { describe, expect, it, vi } from "vitest";
import type { Board } from "../../../../planner/model";
import { ProseMeasurer } from "./measure";
import { measuredWaveSteps } from "./waveSteps";

/** A paragraph of `sentences` sentences of `each` plain words. */
const para = (sentences: number, each: number) =>
  `<p>${Array.from({ length: sentences }, () => `${"word ".repeat(each - 1)}word.`).join(" ")}</p>`;

function board(notes: string[], extra: Partial<Board> = {}): Board {
  return { id: "b", name: "B", slotIds: notes.map(() => 5), slotUids: notes.map((_, i) => `u${i}`), notes, ...extra } as Board;
}

describe("the waveform's measured steps", () => {
  it("gives each measured card its Speed step, and no Demand below six cards", () => {
    // Sentences of 10, then 20, then 10 words: slower, then faster, by half the middle change.
    const steps = measuredWaveSteps(board([para(4, 10), para(2, 20), para(4, 10)]), new ProseMeasurer(), () => []);
    expect(steps).toEqual({
      u0: { speed: null, demand: null },
      u1: { speed: 1, demand: null },
      u2: { speed: 3, demand: null },
    });
  });

  it("gives Demand steps from six cards on, by the names each scene brings in", () => {
    const filler = "The rest stood in the long grey hall while the rain came down over the roofs and the yard all night.";
    const named = (n: number) => `<p>${["Ana", "Bo", "Cy", "Di", "Ed"].slice(0, n).join(" and ")} came. ${filler} ${filler} ${filler}</p>`;
    const known = ["Ana", "Bo", "Cy", "Di", "Ed"].map((name) => ({ name, aliases: [] }));
    const steps = measuredWaveSteps(board([5, 0, 1, 2, 3, 4].map(named)), new ProseMeasurer(), () => known);
    expect(Object.values(steps).map((s) => s.demand)).toEqual([3, 1, 1, 2, 2, 2]);
  });

  it.each([
    ["a screenplay board", { writingStyle: "script" }],
    ["a backstage board", { backstage: true }],
  ])("measures nothing on %s, and asks for no names", (_why, extra) => {
    const known = vi.fn(() => []);
    expect(measuredWaveSteps(board([para(4, 10), para(2, 20)], extra as Partial<Board>), new ProseMeasurer(), known)).toEqual({});
    expect(known).not.toHaveBeenCalled();
  });

  it("reads again only the card whose prose changed", () => {
    const measurer = new ProseMeasurer();
    const notes = [para(4, 10), para(2, 20), para(4, 10)];
    measuredWaveSteps(board(notes), measurer, () => []);
    const before = measurer.reads;
    notes[1] = para(4, 20);
    measuredWaveSteps(board(notes), measurer, () => []);
    expect(measurer.reads).toBe(before + 1);
  });
});
