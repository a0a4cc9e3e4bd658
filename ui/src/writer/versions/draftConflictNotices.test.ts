import { describe, expect, it } from "vitest";
import type { DraftConflict, OpenedVersions } from "./beatVersionStore";
import { createDraftConflictNotices, followProjectNamespace } from "./draftConflictNotices";

const conflict = (beatId: string): DraftConflict => ({ beatId, title: `Scene ${beatId}`, liveStage: "draft2", file: [], local: [] });
const opened = (...ids: string[]): OpenedVersions => ({ conflicts: ids.map(conflict), source: "the opened file" });

describe("the notice of drafts that differ", () => {
  it("shows an opened file's conflicts until closed", () => {
    const notices = createDraftConflictNotices();
    let told = 0;
    notices.subscribe(() => told++);
    notices.opening("ns-1", "Ana's copy")(opened("b1"));
    expect(notices.get()).toMatchObject({ source: "the opened file", collaboratorSource: "Ana's copy", conflicts: [conflict("b1")] });
    notices.clear();
    expect(notices.get()).toBeNull();
    expect(told).toBe(2);
  });

  it.each<[string, (n: ReturnType<typeof createDraftConflictNotices>) => void]>([
    ["a file without conflicts shows none", (n) => n.opening("ns-1", null)(opened())],
    [
      "a later opening drops the earlier file's late answer",
      (n) => {
        const first = n.opening("ns-1", null);
        n.opening("ns-2", null);
        first(opened("b1"));
      },
    ],
    [
      "closing the project drops a late answer",
      (n) => {
        const first = n.opening("ns-1", null);
        n.reset();
        first(opened("b1"));
      },
    ],
  ])("%s", (_, run) => {
    const notices = createDraftConflictNotices();
    run(notices);
    expect(notices.get()).toBeNull();
  });

  it("a new opening takes down the notice of the file before", () => {
    const notices = createDraftConflictNotices();
    notices.opening("ns-1", null)(opened("b1"));
    notices.opening("ns-2", null);
    expect(notices.get()).toBeNull();
    expect(notices.openedNamespace()).toBe("ns-2");
  });
});

describe("following the project's namespace", () => {
  // Each step: the namespace the session moves to, and whether an opening announced it first.
  it.each<[string, [string, boolean][], [string, string][]]>([
    ["Save As gives the open project a new namespace", [["ns-2", false]], [["ns-1", "ns-2"]]],
    ["opening another project is no move", [["ns-9", true]], []],
    [
      "closing and opening again are no moves",
      [
        ["", false],
        ["ns-1", true],
      ],
      [],
    ],
    [
      "a second Save As follows from the first's namespace",
      [
        ["ns-2", false],
        ["ns-3", false],
      ],
      [
        ["ns-1", "ns-2"],
        ["ns-2", "ns-3"],
      ],
    ],
  ])("%s", (_, steps, want) => {
    let ns = "ns-1";
    const listeners = new Set<() => void>();
    const session = { getState: () => ({ namespace: ns }), subscribe: (l: () => void) => (listeners.add(l), () => listeners.delete(l)) };
    const notices = createDraftConflictNotices();
    notices.opening("ns-1", null);
    const moves: [string, string][] = [];
    const stop = followProjectNamespace(session, (from, to) => moves.push([from, to]), notices);
    for (const [next, byOpening] of steps) {
      if (byOpening) notices.opening(next, null);
      if (next === "") notices.reset();
      ns = next;
      for (const l of [...listeners]) l();
    }
    stop();
    expect(moves).toEqual(want);
    expect(listeners.size).toBe(0);
  });
});
