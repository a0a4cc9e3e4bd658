import { describe, expect, it } from "vitest";
import { scrollToMark, stepLabel, stepMark } from "./senseSteps";
import { lacksSensoryDetail, senseTallies } from "./senseSummary";

describe("stepping through a sense's marks", () => {
  it.each([
    // current, count, direction → next
    [-1, 4, 1, 0],
    [-1, 4, -1, 3],
    [0, 4, 1, 1],
    [3, 4, 1, 0],
    [0, 4, -1, 3],
    [2, 4, -1, 1],
    [0, 1, 1, 0],
    // The marks changed under the current one: the count is smaller now.
    [6, 4, 1, 0],
    [6, 4, -1, 3],
    [-1, 0, 1, -1],
    [0, 0, -1, -1],
  ] as const)("from %i of %i, a step %i lands on %i", (current, count, dir, next) => {
    expect(stepMark(current, count, dir)).toBe(next);
  });

  it.each([
    [-1, 5, "0/5"],
    [0, 5, "1/5"],
    [4, 5, "5/5"],
    [-1, 0, "0/0"],
  ] as const)("mark %i of %i reads %s", (current, count, label) => {
    expect(stepLabel(current, count)).toBe(label);
  });

  const view = { top: 100, bottom: 600 };
  it.each([
    ["well inside", { top: 300, bottom: 320 }, 0],
    ["exactly 40 px from the top", { top: 140, bottom: 160 }, 0],
    ["within 40 px of the top", { top: 139, bottom: 159 }, -201],
    ["within 40 px of the bottom", { top: 545, bottom: 565 }, 205],
    ["below the view", { top: 900, bottom: 920 }, 560],
    ["above the view", { top: -50, bottom: -30 }, -390],
  ])("a mark %s scrolls by %i", (_, mark, delta) => {
    expect(scrollToMark(mark, view)).toBe(delta);
  });
});

describe("the header's warning of no sensory detail", () => {
  const flat = Array.from({ length: 12 }, () => "The report was filed on time and nobody argued about it.").join(" ");
  it.each([
    ["no sense, over the threshold", true, flat, 101, 100],
    ["no sense, at the threshold exactly", false, flat, 100, 100],
    ["no sense, under a higher threshold", false, flat, 140, 200],
    ["one sense word", false, `${flat} A bell chimed.`, 140, 100],
    ["a short list word only in its exact form", true, `${flat} He hummed.`, 140, 100],
  ] as const)("%s: warns %s", (_, warn, text, words, threshold) => {
    expect(lacksSensoryDetail(senseTallies(text), words, threshold)).toBe(warn);
  });
});
