import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { setDayNote, toggleDayOff } from "../model";
import { createScheduleStore, SCHEDULE_FILE, SCHEDULE_STORAGE_KEY, type SchedulePatch } from "./scheduleStore";

function fakeFile(delays: number[] = []) {
  const landed: unknown[] = [];
  let n = 0;
  const files: Record<string, unknown> = {};
  return {
    landed,
    files,
    read: async (name: string) => files[name] ?? null,
    write: (name: string, value: unknown) =>
      new Promise<void>((resolve) =>
        setTimeout(() => {
          files[name] = value;
          landed.push(value);
          resolve();
        }, delays[n++] ?? 0),
      ),
  };
}

describe("schedule store", () => {
  it("writes the side file one write after another: an earlier slow write never lands after a later one", async () => {
    const file = fakeFile([30, 0]);
    const store = createScheduleStore({ storage: () => new MemoryStorage(), file });
    store.update((s) => setDayNote(s, "2026-01-01", "first"));
    store.update((s) => setDayNote(s, "2026-01-01", "second"));
    await store.settled();
    const notes = file.landed.map((v) => (v as { dayNotes: Record<string, string> }).dayNotes["2026-01-01"]);
    expect(notes).toHaveLength(2);
    expect(notes[notes.length - 1]).toBe("second");
    expect((file.files[SCHEDULE_FILE] as { dayNotes: Record<string, string> }).dayNotes["2026-01-01"]).toBe("second");
  });

  it("a change made while the side file is read never replaces the file's schedule", async () => {
    const files: Record<string, unknown> = { [SCHEDULE_FILE]: { week: { hours: [4, 4, 4, 4, 4, 4, 4] } } };
    let release: () => void = () => {};
    const gate = new Promise<void>((r) => (release = r));
    const file = {
      read: async (name: string) => {
        await gate;
        return files[name];
      },
      write: async (name: string, value: unknown) => void (files[name] = value),
    };
    const store = createScheduleStore({ storage: () => new MemoryStorage(), file });
    const reading = store.initFromDisk();
    store.update((s) => setDayNote(s, "2026-01-01", "early"));
    release();
    await reading;
    await store.settled();
    expect((files[SCHEDULE_FILE] as { week: { hours: number[] } }).week.hours[0]).toBe(4);
    expect(store.get().week.hours[0]).toBe(4);
  });

  it("fills browser storage from the side file only when storage holds no schedule", async () => {
    const storage = new MemoryStorage();
    const file = fakeFile();
    file.files[SCHEDULE_FILE] = { week: { hours: [0, 3, 3, 3, 3, 3, 0] } };
    const store = createScheduleStore({ storage: () => storage, file });
    let told = 0;
    store.subscribe(() => told++);
    await store.initFromDisk();
    expect(store.get().week.hours[1]).toBe(3);
    expect(JSON.parse(storage.getItem(SCHEDULE_STORAGE_KEY)!).week.hours[1]).toBe(3);
    expect(told).toBe(1);
    file.files[SCHEDULE_FILE] = { week: { hours: [9, 9, 9, 9, 9, 9, 9] } };
    await createScheduleStore({ storage: () => storage, file }).initFromDisk();
    expect(createScheduleStore({ storage: () => storage, file: null }).get().week.hours[1]).toBe(3);
  });

  it("reads malformed storage as no schedule", () => {
    const storage = new MemoryStorage();
    storage.setItem(SCHEDULE_STORAGE_KEY, "{not json");
    expect(createScheduleStore({ storage: () => storage, file: null }).get().coolingDays).toBe(14);
  });

  it("in sample mode changes vanish when it is left, and nothing is stored", () => {
    const storage = new MemoryStorage();
    const store = createScheduleStore({ storage: () => storage, file: null });
    store.enterSample({ coolingDays: 3 });
    store.update((s) => toggleDayOff(s, "2026-01-05"));
    expect([store.get().coolingDays, store.get().week.daysOff]).toEqual([3, ["2026-01-05"]]);
    store.leaveSample();
    expect([store.get().coolingDays, store.get().week.daysOff]).toEqual([14, []]);
    expect(storage.getItem(SCHEDULE_STORAGE_KEY)).toBeNull();
  });

  it("in remote mode a change of dayNotes sends a patch holding only dayNotes", () => {
    const sent: SchedulePatch[] = [];
    const store = createScheduleStore({ storage: () => new MemoryStorage(), file: null });
    store.enterRemote((p) => sent.push(p));
    store.setRemote({ coolingDays: 20 });
    store.update((s) => setDayNote(s, "2026-01-05", "Quiet day"));
    expect(sent).toEqual([{ dayNotes: { "2026-01-05": "Quiet day" } }]);
    expect(store.get().coolingDays).toBe(20);
  });

  it("an operation that changes nothing writes and tells nothing", () => {
    const file = fakeFile();
    const store = createScheduleStore({ storage: () => new MemoryStorage(), file });
    let told = 0;
    store.subscribe(() => told++);
    store.update((s) => s);
    expect([told, file.landed.length]).toEqual([0, 0]);
  });
});
