import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import { projectKeys, sideFileOf } from "../../project/namespaces";
import { LocationStore } from "./locationStore";

const NS = "ns-coast";
const KEY = projectKeys.locProfiles(NS)!;
const book = (notes: string) => ({ [notes]: { notes, photo: null, entries: [] } });

/** A store on a storage that may hold a copy, and a side file that answers when `answer` is called. */
function open(opts: { stored?: unknown; side?: unknown; desktop?: boolean; file: Record<string, unknown> }) {
  const storage = new MemoryStorage();
  if (opts.stored !== undefined) storage.setItem(KEY, JSON.stringify(opts.stored));
  const asked: string[] = [];
  let answer: () => void = () => {};
  const store = new LocationStore({
    storage,
    desktop: opts.desktop ?? true,
    writeSideFile: () => {},
    readSideFile: (name) => {
      asked.push(name);
      return new Promise((resolve) => (answer = () => resolve(opts.side ?? null)));
    },
    setTimer: () => 0,
    clearTimer: () => {},
  });
  store.owner().receive(opts.file, { namespace: NS } as never);
  const settle = async () => {
    answer();
    await Promise.resolve();
    await Promise.resolve();
  };
  return { store, storage, asked, settle };
}

const notebooks = (store: LocationStore) => Object.keys(store.get().locationProfiles);

describe("the notebooks a project opens with", () => {
  it("come from the file when it holds them, whatever storage kept", async () => {
    const o = open({ file: { locationProfiles: book("File") }, stored: book("Stored"), side: book("Side") });
    await o.settle();
    expect([notebooks(o.store), o.asked]).toEqual([["File"], []]);
  });

  it("come from storage's copy when the file has none, and the copy is removed", () => {
    const o = open({ file: {}, stored: book("Stored"), side: book("Side") });
    expect([notebooks(o.store), o.asked, o.storage.getItem(KEY)]).toEqual([["Stored"], [], null]);
  });

  it("come from the side file in the desktop build when neither holds them", async () => {
    const o = open({ file: {}, side: book("Side") });
    expect(notebooks(o.store)).toEqual([]);
    await o.settle();
    expect([notebooks(o.store), o.asked]).toEqual([["Side"], [sideFileOf(KEY)]]);
  });

  it("keep a notebook written before the side file answers", async () => {
    const o = open({ file: {}, side: book("Side") });
    o.store.update({ locationProfiles: book("Typed") });
    await o.settle();
    expect(notebooks(o.store)).toEqual(["Typed"]);
  });

  it("read no side file outside the desktop build", async () => {
    const o = open({ file: {}, side: book("Side"), desktop: false });
    await o.settle();
    expect([notebooks(o.store), o.asked]).toEqual([[], []]);
  });
});
