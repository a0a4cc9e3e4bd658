// The record is hashed as stored, so every path that reads, saves or copies a
// project must carry it through member for member.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "../../../project/session";
import { createFakeWorld, type FakeWorld } from "../../../project/session/model/fakeSessionDeps";
import { applyMerge } from "../../../project/merge/model/applyMerge";
import { verifyWritingRecord } from "./model";
import { EVERY_TYPE, recordOf } from "./model/testRecords";
import { WritingRecordStore } from "./writingRecordStore";

const NOVEL = "/home/u/Novel.qlmr";
const COPY = "/home/u/Copy.qlmr";

let world: FakeWorld;
let session: ProjectSessionApi;
let store: WritingRecordStore;

beforeEach(() => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
  store = new WritingRecordStore({ mirror: { read: async () => null, write: async () => undefined } });
  session.registerOwner(store.owner());
});

afterEach(() => {
  store.stop();
  session.stop();
  vi.useRealTimers();
});

async function projectWithRecord(): Promise<{ text: string; recordText: string }> {
  const record = await recordOf(EVERY_TYPE);
  const text = JSON.stringify({
    version: 2,
    containerId: "ns-novel",
    planners: [{ id: "b-1", name: "Story", slotIds: [-1], slotUids: ["u-1"], notes: ["<p>x</p>"], titles: ["One"] }],
    activeId: "b-1",
    writingRecord: record,
    trackWritingRecord: true,
  });
  return { text, recordText: JSON.stringify(record) };
}

const recordIn = (text: string) => (JSON.parse(text) as { writingRecord: unknown }).writingRecord;

describe("the writing record through the project's paths", () => {
  it("comes out of open, Save, Save As and a reload of the copy exactly as it went in, and still verifies", async () => {
    const { text, recordText } = await projectWithRecord();
    world.putFile(NOVEL, text, 1_000);
    await session.openPath(NOVEL);
    await vi.advanceTimersByTimeAsync(700);
    await store.idle();
    expect(JSON.stringify(store.get().record)).toBe(recordText);

    session.markUnsaved();
    await session.save();
    expect(JSON.stringify(recordIn(world.files.get(NOVEL)!.text))).toBe(recordText);

    world.answerSave(COPY);
    expect(await session.saveAs()).toBe(true);
    const copied = world.files.get(COPY)!.text;
    expect(JSON.stringify(recordIn(copied))).toBe(recordText);

    await session.loadFromText(copied, "Copy.qlmr", COPY);
    await vi.advanceTimersByTimeAsync(700);
    await store.idle();
    expect(JSON.stringify(store.get().record)).toBe(recordText);
    expect(await verifyWritingRecord(recordIn(session.projectText()!))).toEqual({ ok: true, brokenAt: null });
  });

  it("is kept as it stands by a merge of a collaborator's copy", async () => {
    const record = await recordOf(EVERY_TYPE);
    const mine = { version: 2, planners: [], writingRecord: record, storyQuestions: [{ id: "sq-1", text: "Who?" }] };
    const theirs = {
      version: 2,
      planners: [],
      storyQuestions: [
        { id: "sq-1", text: "Who?" },
        { id: "sq-2", text: "Why?" },
      ],
    };
    const items = [{ id: "1", kind: "sq-new", label: "Why?", affected: ["sq-2"] }];
    const merged = applyMerge(mine, theirs, items as never, ["1"], { collaborator: "Ann", now: 1 }).record;
    expect((merged.storyQuestions as unknown[]).length).toBe(2);
    expect(JSON.stringify(merged.writingRecord)).toBe(JSON.stringify(record));
    expect(await verifyWritingRecord(merged.writingRecord)).toEqual({ ok: true, brokenAt: null });
  });
});
