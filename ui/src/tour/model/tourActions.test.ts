import { describe, expect, it } from "vitest";
import { runTourAction, tourMemory, type TourStage } from "./tourActions";

// A stage that writes down what it was asked, and keeps a dock pin of its own.
function stage(pinned: boolean) {
  const log: string[] = [];
  const s: TourStage & { log: string[]; pinned: boolean } = {
    log,
    pinned,
    clear: () => log.push("clear"),
    dockPinned: () => s.pinned,
    pinDock: (p) => {
      s.pinned = p;
      log.push(p ? "pin" : "unpin");
    },
    openPanel: (p) => log.push(`panel ${p}`),
    openArcs: (v) => log.push(`arcs ${v}`),
    openTemplates: (t) => log.push(`templates ${t}`),
    openView: (v) => log.push(`view ${v}`),
    openBeatWriter: () => log.push("beat writer"),
    openFirstCharacter: () => log.push("first character"),
    openFirstLocation: () => log.push("first location"),
    openFirstArc: (k) => log.push(`first ${k}`),
    openFilter: () => log.push("filter"),
    startSprint: () => log.push("sprint"),
    openExport: () => log.push("export"),
    openReports: (record) => log.push(record ? "reports record" : "reports"),
  };
  return s;
}

describe("a tour action clears the stage, then opens one thing", () => {
  it.each<[string | null, string[]]>([
    [null, ["clear"]],
    ["no-such-action", ["clear"]],
    ["panel-arcs", ["clear", "arcs matrix"]],
    ["arc-heatmap", ["clear", "arcs heatmap"]],
    ["templates-trope", ["clear", "templates trope"]],
    ["character-map", ["clear", "panel charMap"]],
    ["panel-cmm", ["clear", "panel cmm"]],
    ["panel-kn", ["clear", "first kn"]],
    ["view-glance", ["clear", "view glance"]],
    ["panel-sprint", ["clear", "sprint"]],
    ["writing-record", ["clear", "reports record"]],
    ["stem-studio", ["clear", "panel stemStudio"]],
  ])("%s", (action, log) => {
    const s = stage(true);
    runTourAction(s, tourMemory(), action);
    expect(s.log).toEqual(log);
  });
});

describe("the Card Dock's pin", () => {
  it.each<[string, boolean, (string | null)[], boolean]>([
    ["a dock the tour pinned is unpinned when the tour moves on", false, ["card-dock", "panel-notes"], false],
    ["a dock pinned before the tour stays pinned", true, ["card-dock", "panel-notes"], true],
    ["two dock steps remember the state before the first", false, ["card-dock", "card-dock", null], false],
    ["leaving the tour gives the pin back", false, ["card-dock", null], false],
    ["steps that never pin leave the dock alone", true, ["panel-notes", null], true],
  ])("%s", (_, before, actions, after) => {
    const s = stage(before);
    const memory = tourMemory();
    for (const a of actions) runTourAction(s, memory, a);
    expect(s.pinned).toBe(after);
    expect(memory.dockWasPinned).toBeNull();
  });

  it("pins while its step shows", () => {
    const s = stage(false);
    runTourAction(s, tourMemory(), "card-dock");
    expect(s.log).toEqual(["clear", "pin"]);
  });
});
