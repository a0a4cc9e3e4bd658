import { describe, expect, it } from "vitest";
import type { NavBeat } from "../../model/beatWriterRequest";
import type { BeatVersion } from "../../versions/model/beatVersion";
import { draftPaneTitle, splitChoices } from "./splitChoices";

const nav: NavBeat[] = [
  { slotIdx: 0, stackIdx: -1, label: "01", title: "Arrival" },
  { slotIdx: 0, stackIdx: 0, label: "01.1", title: "  " },
  { slotIdx: 0, stackIdx: 1, label: "01.2", title: "The letter" },
  { slotIdx: 3, stackIdx: -1, label: "01b", title: "" },
  { slotIdx: 1, stackIdx: -1, label: "02", title: "Harbour" },
];

const date = (ms: number) => `day ${ms}`;

describe("the split chooser's beats", () => {
  it.each([
    ["the slot's own card is left out, its stacked cards stay", { slotIdx: 0, stackIdx: -1 }, ["01.1", "01.2", "01b", "02"]],
    ["a stacked card leaves out only itself", { slotIdx: 0, stackIdx: 1 }, ["01", "01.1", "01b", "02"]],
    ["a card not on the list leaves every beat", { slotIdx: 9, stackIdx: -1 }, ["01", "01.1", "01.2", "01b", "02"]],
  ])("%s", (_name, open, labels) => {
    expect(splitChoices(nav, open, [], date).beats.map((b) => b.label)).toEqual(labels);
  });

  it("keeps the board's order, indents stacked cards and calls a blank title Untitled", () => {
    const beats = splitChoices(nav, { slotIdx: 1, stackIdx: -1 }, [], date).beats;
    expect(beats.map((b) => [b.label, b.title, b.stacked])).toEqual([
      ["01", "Arrival", false],
      ["01.1", "Untitled", true],
      ["01.2", "The letter", true],
      ["01b", "Untitled", false],
    ]);
  });
});

describe("the split chooser's drafts", () => {
  const versions: BeatVersion[] = [
    { ts: 30, label: "Quieter ending", html: "<p>take</p>", fromStage: "draft2" },
    { ts: 20, label: "Draft 3 · 2 Mar", html: "<p>three</p>", stage: "draft3" },
    { ts: 40, label: "Before edits · 4 Mar, 10:00", html: "<p>auto</p>", auto: true },
    { ts: 10, label: "Draft 1 · 1 Mar", html: "<p>one</p>", stage: "draft1" },
  ];

  it("lists only saved drafts, in draft order, each with its date", () => {
    expect(splitChoices(nav, { slotIdx: 0, stackIdx: -1 }, versions, date).drafts).toEqual([
      { ts: 10, label: "Draft 1 · 1 Mar", date: "day 10", html: "<p>one</p>" },
      { ts: 20, label: "Draft 3 · 2 Mar", date: "day 20", html: "<p>three</p>" },
    ]);
  });

  it.each([
    ["Draft 1 · 1 Mar", "The storm", "Draft 1 · 1 Mar · The storm"],
    ["Draft 2", "  ", "Draft 2 · Untitled"],
  ])("a draft %s of %s opens titled %s", (label, title, shown) => {
    expect(draftPaneTitle(label, title)).toBe(shown);
  });
});
