import { readdirSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { MemoryStorage, type KeyValueStorage } from "../../../kit/storage";
import { recordWhatsNewClosed, whatsNewAtLaunch, WHATS_NEW_HIDE_KEY, WHATS_NEW_SEEN_KEY } from "./whatsNewFlags";
import { WHATS_NEW, WHATS_NEW_FALLBACK } from "./whatsNewEntries";

const VERSION = "1.11.7";

function stored(seen: string | null, hide: string | null): MemoryStorage {
  const s = new MemoryStorage();
  if (seen !== null) s.setItem(WHATS_NEW_SEEN_KEY, seen);
  if (hide !== null) s.setItem(WHATS_NEW_HIDE_KEY, hide);
  return s;
}

/** A storage whose every read and write throws, as a locked-down engine's does. */
const refusing: KeyValueStorage = {
  getItem: () => {
    throw new Error("denied");
  },
  setItem: () => {
    throw new Error("denied");
  },
  removeItem: () => {},
  key: () => null,
  length: 0,
};

describe("What's New at launch", () => {
  it.each([
    ["a first launch", stored(null, null), { open: true, hideTicked: false }],
    ["closed without the box for this version", stored(VERSION, "0"), { open: true, hideTicked: false }],
    ["closed with the box for this version", stored(VERSION, "1"), { open: false, hideTicked: true }],
    ["closed with the box for an older version", stored("1.11.6", "1"), { open: true, hideTicked: true }],
    ["a hide flag that is not exactly 1", stored(VERSION, "true"), { open: true, hideTicked: false }],
    ["no storage at all", null, { open: true, hideTicked: false }],
    ["storage that refuses reads", refusing, { open: true, hideTicked: false }],
  ])("after %s", (_name, storage, expected) => {
    expect(whatsNewAtLaunch(storage, VERSION)).toEqual(expected);
  });

  it.each([true, false])("a close with the box %s keeps it away only when ticked", (ticked) => {
    const s = new MemoryStorage();
    recordWhatsNewClosed(s, VERSION, ticked);
    expect(s.snapshot()).toEqual({ [WHATS_NEW_SEEN_KEY]: VERSION, [WHATS_NEW_HIDE_KEY]: ticked ? "1" : "0" });
    expect(whatsNewAtLaunch(s, VERSION).open).toBe(!ticked);
    expect(whatsNewAtLaunch(s, "1.11.8").open).toBe(true);
  });

  it("ignores a storage that refuses the write", () => {
    expect(() => recordWhatsNewClosed(refusing, VERSION, true)).not.toThrow();
  });
});

describe("What's New entries", () => {
  it("lists every entry once, each with its own picture under /whatsnew/", () => {
    expect(new Set(WHATS_NEW.map((e) => e.title)).size).toBe(WHATS_NEW.length);
    expect(new Set(WHATS_NEW.map((e) => e.image)).size).toBe(WHATS_NEW.length);
    for (const e of WHATS_NEW) expect(e.image).toMatch(/^\/whatsnew\/[a-z-]+\.webp$/);
  });

  it("names every picture the build ships, so none is left unseen behind the fallback", () => {
    const shipped = readdirSync(new URL("../../../../public/whatsnew/", import.meta.url)).map((f) => `/whatsnew/${f}`);
    const named = new Set([WHATS_NEW_FALLBACK, ...WHATS_NEW.map((e) => e.image)]);
    expect(shipped.filter((p) => !named.has(p))).toEqual([]);
    expect(shipped).toContain(WHATS_NEW_FALLBACK);
  });
});
