import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { ProjectSessionApi } from "../../../project/session";
import { DEV_TICK_MS } from "./writingRecordStore";
import { writingRecordOf } from "./pageWritingRecord";

/** The little of a session the record follows: its state, a listener and the arc and Matrix values. */
function fakeSession() {
  let state = { ready: true, loading: false, namespace: "ns-a", projectSerial: 1, boards: [] as unknown[] };
  const values: Record<string, unknown> = { plantPayoffs: [], storyQuestions: [], cmmState: { links: [] } };
  const listeners = new Set<() => void>();
  const session = {
    getState: () => state,
    subscribe: (l: () => void) => (listeners.add(l), () => listeners.delete(l)),
    projectValue: (key: string) => values[key],
    markUnsaved: () => undefined,
  };
  const change = (next: Partial<typeof state>) => {
    state = { ...state, ...next };
    for (const l of listeners) l();
  };
  return { session: session as unknown as ProjectSessionApi, change, values };
}

beforeEach(() => {
  vi.useFakeTimers();
  // The page's mirror is the desktop's data folder, which a unit test has not got: its writes fail quietly.
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe("the page's record follows the session", () => {
  it("counts each board-list write and each paid-off plant while tracking, and nothing on opening another project", async () => {
    const { session, change, values } = fakeSession();
    const store = writingRecordOf(session);
    store.receive({ trackWritingRecord: true }, { namespace: "ns-a", record: { planners: [] } });
    // A project read in is not an edit; then four writes of the board list. The first look at the plants only sets their baseline.
    change({ loading: true });
    change({ loading: false, boards: [] });
    for (let i = 0; i < 4; i++) change({ boards: [] });
    values.plantPayoffs = [{ status: "paid-off" }, { status: "paid-off" }, { status: "open" }];
    change({});
    change({ boards: [], projectSerial: 2 });
    await vi.advanceTimersByTimeAsync(DEV_TICK_MS);
    await store.idle();
    const dev = store.get().record!.entries.filter((e) => e.type === "dev");
    expect(dev.map((e) => e.payload)).toEqual([{ activeSec: 120, changes: 6, kinds: { "plant-paid": 2 } }]);
    store.stop();
  });
});
