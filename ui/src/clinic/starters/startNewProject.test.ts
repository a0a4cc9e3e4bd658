import { describe, expect, it, vi } from "vitest";
import type { NewProjectContent } from "../../project/session";
import { starterById, type StarterOptions } from "./model";
import { startNewProject } from "./startNewProject";

const OPTIONS: StarterOptions = {
  keepWritingRecord: false,
  writingStyle: "book",
  storyName: "",
  scriptPaper: "a4",
  schedule: { on: false, target: null, deadline: null },
};

describe("startNewProject", () => {
  it.each([
    ["a script starter stores the paper", "tv-pilot", "script", true, ["a4"]],
    ["a novel leaves the paper alone and starts the record", "novel-3act", "book", true, []],
    ["no record leaves the flag unset", "novel-3act", "book", false, []],
  ] as const)("%s", async (_what, id, writingStyle, keepWritingRecord, papers) => {
    const opened: NewProjectContent[] = [];
    const storePaper = vi.fn();
    await startNewProject(
      { newProject: async (c) => void (c && opened.push(c)) },
      starterById(id)!,
      { ...OPTIONS, writingStyle, keepWritingRecord },
      storePaper,
    );
    expect(storePaper.mock.calls.map((c) => c[0])).toEqual(papers);
    expect(opened).toHaveLength(1);
    expect(opened[0].values).toEqual(keepWritingRecord ? { trackWritingRecord: true } : {});
    expect(opened[0].boards[0].structureArc).toBe(starterById(id)!.arcTemplate);
  });
});
