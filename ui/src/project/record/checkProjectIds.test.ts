import { describe, expect, it } from "vitest";
import { checkProjectIds } from "./checkProjectIds";

const BAD: [string, unknown][] = [
  ["a slash", "../../Library"],
  ["a parent step", ".."],
  ["a NUL", "ok\u0000.json"],
  ["a very long text", "z".repeat(4096)],
  ["the empty text", ""],
];

let k = 0;
const fresh = () => `fresh-${++k}`;

function project(over: Record<string, unknown> = {}) {
  return {
    version: 2,
    containerId: "ns-1",
    activeId: "board-1",
    planners: [
      { id: "board-1", slotIds: [-1], slotUids: ["u-1"], notes: ['<span data-beat-id="beat-1" style="display:none"></span><p>x</p>'] },
    ],
    customTemplates: [{ id: "ct-1-abcd", name: "T" }],
    beatVersions: { "beat-1": [] },
    ...over,
  };
}

describe("checkProjectIds", () => {
  it("leaves a record whose ids are all safe as it was", () => {
    const { record, replaced } = checkProjectIds(project(), fresh);
    expect(replaced).toEqual([]);
    expect([record.containerId, record.activeId, (record.customTemplates as { id: string }[])[0].id]).toEqual([
      "ns-1",
      "board-1",
      "ct-1-abcd",
    ]);
  });

  it.each(BAD.filter(([, v]) => v !== ""))("replaces a namespace with %s", (_, bad) => {
    const { record } = checkProjectIds(project({ containerId: bad }), fresh);
    expect(record.containerId).toMatch(/^fresh-/);
  });

  it.each(BAD)("replaces a board id with %s, and the active id and arc anchors follow it", (_, bad) => {
    const { record } = checkProjectIds(
      project({
        activeId: bad,
        planners: [{ id: bad, slotIds: [-1], slotUids: ["u-1"], stickyNotes: [{ id: "n", boardId: bad, plannerIds: [bad] }] }],
        storyQuestions: [{ id: "q", boardId: bad, stageBoardIds: [bad], endBoardId: bad, plannerIds: [bad] }],
        charProfiles: { Ann: [{ id: "e", sceneRefs: [0], sceneRefBoardIds: [bad] }] },
      }),
      fresh,
    );
    const id = (record.planners as { id: string }[])[0].id;
    expect(id).toMatch(/^fresh-/);
    expect(record.activeId).toBe(id);
    expect((record.storyQuestions as Record<string, unknown>[])[0]).toMatchObject({
      boardId: id,
      stageBoardIds: [id],
      endBoardId: id,
      plannerIds: [id],
    });
    expect((record.charProfiles as Record<string, Record<string, unknown>[]>).Ann[0].sceneRefBoardIds).toEqual([id]);
    expect((record.planners as { stickyNotes: Record<string, unknown>[] }[])[0].stickyNotes[0]).toMatchObject({
      boardId: id,
      plannerIds: [id],
    });
  });

  it.each(BAD)("replaces a card uid with %s", (_, bad) => {
    const { record } = checkProjectIds(project({ planners: [{ id: "b", slotIds: [-1], slotUids: [bad] }] }), fresh);
    expect((record.planners as { slotUids: string[] }[])[0].slotUids[0]).toMatch(/^fresh-/);
  });

  it.each(BAD)("replaces a beat id with %s, and its versions follow it", (_, bad) => {
    const note = `<span data-beat-id="${bad as string}" style="display:none"></span><p>x</p>`;
    const { record } = checkProjectIds(
      project({ planners: [{ id: "b", slotIds: [-1], notes: [note] }], beatVersions: { [bad as string]: [{ v: 1 }] } }),
      fresh,
    );
    const stored = (record.planners as { notes: string[] }[])[0].notes[0];
    const id = /data-beat-id="([^"]*)"/.exec(stored)![1];
    expect(id).toMatch(/^fresh-/);
    expect(record.beatVersions).toEqual({ [id]: [{ v: 1 }] });
  });

  it.each(BAD)("leaves out beat versions under a key with %s that no note carries", (_, bad) => {
    const { record } = checkProjectIds(project({ beatVersions: { [bad as string]: [1], "beat-1": [2] } }), fresh);
    expect(record.beatVersions).toEqual({ "beat-1": [2] });
  });

  it.each(BAD)("replaces a template id with %s", (_, bad) => {
    const { record } = checkProjectIds(project({ customTemplates: [{ id: bad, name: "T" }] }), fresh);
    expect((record.customTemplates as { id: string }[])[0].id).toMatch(/^fresh-/);
  });

  it("keeps older draft lists only under keys whose parts are safe ids", () => {
    const { record } = checkProjectIds(project({ beatSnapshots: { "qr:snap:ns:beat-1": [], "qr:snap:../x": [], "other:key": [] } }), fresh);
    expect(Object.keys(record.beatSnapshots as object)).toEqual(["qr:snap:ns:beat-1"]);
  });

  it("gives the second of two boards with one id a new id", () => {
    const { record } = checkProjectIds(
      project({
        planners: [
          { id: "same", slotIds: [] },
          { id: "same", slotIds: [] },
        ],
      }),
      fresh,
    );
    const ids = (record.planners as { id: string }[]).map((b) => b.id);
    expect(ids[0]).toBe("same");
    expect(ids[1]).toMatch(/^fresh-/);
  });
});
