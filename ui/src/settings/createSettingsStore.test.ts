import { beforeEach, describe, expect, it, vi } from "vitest";
import { createSettingsStore, type SettingsStorage, type SettingsStoreDeps } from "./createSettingsStore";
import { defaultSettings, SETTINGS_GROUPS, type AppSettings, type SettingsGroup } from "./model/defaultSettings";

const KEY = "qm-settings-v1";
const FILE = "qm-settings-v1.json";

class FakeStorage implements SettingsStorage {
  items = new Map<string, string>();
  failWrites = false;
  failReads = false;
  getItem(key: string): string | null {
    if (this.failReads) throw new Error("SecurityError");
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    if (this.failWrites) throw Object.assign(new Error("quota"), { name: "QuotaExceededError" });
    this.items.set(key, value);
  }
  removeItem(key: string): void {
    this.items.delete(key);
  }
}

interface Fixture {
  storage: FakeStorage;
  files: Map<string, unknown>;
  writes: { name: string; json: string }[];
  deps: SettingsStoreDeps;
}

function fixture(): Fixture {
  const storage = new FakeStorage();
  const files = new Map<string, unknown>();
  const writes: { name: string; json: string }[] = [];
  const deps: SettingsStoreDeps = {
    storage: () => storage,
    readFile: async (name) => (files.has(name) ? structuredClone(files.get(name)) : null),
    writeFile: async (name, value) => {
      const json = JSON.stringify(value);
      writes.push({ name, json });
      files.set(name, JSON.parse(json));
    },
  };
  return { storage, files, writes, deps };
}

function stored(f: Fixture): unknown {
  const text = f.storage.items.get(KEY);
  return text === undefined ? undefined : JSON.parse(text);
}

function withChanges(change: (s: AppSettings) => void): AppSettings {
  const s = defaultSettings();
  change(s);
  return s;
}

let f: Fixture;

beforeEach(() => {
  f = fixture();
  vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("the first read", () => {
  it("takes a record already in browser storage, normalised, and changes nothing", async () => {
    f.storage.items.set(KEY, JSON.stringify({ general: { spellLang: "en-US" }, appearance: { zoom: 105 } }));
    f.storage.items.set("qr-spell-lang", "en-GB");
    const store = createSettingsStore(f.deps);
    expect(store.get()).toEqual(withChanges((s) => (s.general.spellLang = "en-US")));
    await store.whenWritten();
    expect(f.writes).toEqual([]);
    expect(f.storage.items.get("qr-spell-lang")).toBe("en-GB");
  });

  it.each<[string, Record<string, string>]>([
    ["nothing stored", {}],
    ["an unparsable record", { [KEY]: "{not json" }],
  ])("with %s, builds a first record from the older keys and keeps it in browser storage only", async (_label, items) => {
    for (const [k, v] of Object.entries(items)) f.storage.items.set(k, v);
    f.storage.items.set("qr-spell-lang", "en-US");
    f.storage.items.set("qr-theme", "dark");
    f.storage.items.set("doc-view-fontSize", "20");
    f.storage.items.set("qm-planners-v1", "[]");
    const store = createSettingsStore(f.deps);
    const listener = vi.fn();
    store.subscribe(listener);

    const first = store.get();
    const expected = withChanges((s) => {
      s.general.spellLang = "en-US";
      s.docView.fontSize = 20;
    });
    expect(first).toEqual(expected);
    expect(stored(f)).toEqual(expected);
    expect([...f.storage.items.keys()].sort()).toEqual(["qm-planners-v1", KEY]);
    await store.whenWritten();
    expect(f.writes).toEqual([]);
    expect(listener).not.toHaveBeenCalled();
  });

  it("holds the record: later reads give the same object whatever storage says", () => {
    const store = createSettingsStore(f.deps);
    const first = store.get();
    f.storage.items.set(KEY, JSON.stringify({ general: { spellLang: "en-US" } }));
    expect(store.get()).toBe(first);
  });
});

describe("updateSettings", () => {
  it("normalises the result, writes the same record to both places, and notifies every subscriber once", async () => {
    const store = createSettingsStore(f.deps);
    const a = vi.fn();
    const b = vi.fn();
    store.subscribe(a);
    const stopB = store.subscribe(b);

    const next = store.update(() => ({ appearance: { zoom: 105, themeMode: "obsidian" } }) as unknown as AppSettings);
    const expected = withChanges((s) => (s.appearance.themeMode = "obsidian"));
    expect(next).toEqual(expected);
    expect(store.get()).toBe(next);
    expect(stored(f)).toEqual(expected);
    await store.whenWritten();
    expect(f.writes).toEqual([{ name: FILE, json: JSON.stringify(expected) }]);
    expect([a.mock.calls.length, b.mock.calls.length]).toEqual([1, 1]);
    expect(a.mock.calls[0]).toEqual([]);

    stopB();
    store.update((s) => s);
    expect([a.mock.calls.length, b.mock.calls.length]).toEqual([2, 1]);
  });

  it("still notifies the others when one subscriber throws", () => {
    const store = createSettingsStore(f.deps);
    const after = vi.fn();
    store.subscribe(() => {
      throw new Error("broken listener");
    });
    store.subscribe(after);
    store.update((s) => s);
    expect(after).toHaveBeenCalledTimes(1);
  });

  it("writes the file in the order of the changes, one write at a time", async () => {
    const order: string[] = [];
    let release: (() => void) | null = null;
    const slowFirst: SettingsStoreDeps = {
      ...f.deps,
      writeFile: (name, value) => {
        const zoom = (value as AppSettings).appearance.zoom;
        order.push(`start ${zoom}`);
        const done = () => {
          order.push(`end ${zoom}`);
          f.files.set(name, value);
        };
        if (zoom !== 110) {
          done();
          return Promise.resolve();
        }
        return new Promise<void>((resolve) => {
          release = () => {
            done();
            resolve();
          };
        });
      },
    };
    const store = createSettingsStore(slowFirst);
    store.update((s) => ({ ...s, appearance: { ...s.appearance, zoom: 110 } }));
    store.update((s) => ({ ...s, appearance: { ...s.appearance, zoom: 125 } }));
    await Promise.resolve();
    expect(order).toEqual(["start 110"]);
    release!();
    await store.whenWritten();
    expect(order).toEqual(["start 110", "end 110", "start 125", "end 125"]);
    expect((f.files.get(FILE) as AppSettings).appearance.zoom).toBe(125);
  });

  it("keeps writing later changes after a failed file write", async () => {
    let calls = 0;
    const store = createSettingsStore({
      ...f.deps,
      writeFile: async (name, value) => {
        if (calls++ === 0) throw new Error("disk full");
        f.files.set(name, value);
      },
    });
    store.update((s) => ({ ...s, general: { spellLang: "en-US" } }));
    store.update((s) => ({ ...s, appearance: { ...s.appearance, zoom: 90 } }));
    await store.whenWritten();
    expect((f.files.get(FILE) as AppSettings).appearance.zoom).toBe(90);
  });
});

describe("broken browser storage", () => {
  it.each<[string, (fx: Fixture) => SettingsStoreDeps]>([
    ["refuses writes", (fx) => ((fx.storage.failWrites = true), fx.deps)],
    ["refuses reads", (fx) => ((fx.storage.failReads = true), fx.deps)],
    ["is missing", (fx) => ({ ...fx.deps, storage: () => null })],
    [
      "cannot be reached",
      (fx) => ({
        ...fx.deps,
        storage: () => {
          throw new Error("SecurityError");
        },
      }),
    ],
  ])("that %s leaves the change current in memory and in the file", async (_label, make) => {
    const store = createSettingsStore(make(f));
    expect(store.get()).toEqual(defaultSettings());
    const next = store.update((s) => ({ ...s, appearance: { ...s.appearance, zoom: 150 } }));
    expect(store.get()).toBe(next);
    expect(next.appearance.zoom).toBe(150);
    await store.whenWritten();
    expect((f.files.get(FILE) as AppSettings).appearance.zoom).toBe(150);
  });
});

describe("resetSettings", () => {
  const changed = (): AppSettings =>
    withChanges((s) => {
      s.general.spellLang = "en-US";
      s.appearance.zoom = 150;
      s.appearance.stemPresets[0] = { font: "lato", color: "fill:#aabbcc" };
      s.writing.bodySize = 19;
      s.docView.pageTrim = "a5";
      s.autosave.enabled = false;
      s.publishing.author = "Ann";
      s.sharing.notes = false;
      s.typeUse = { sq: { mystery: 3 } };
      s.service = { origin: "https://service.com", appKey: "ab".repeat(32) };
    });

  it.each(SETTINGS_GROUPS.map((g) => [g]))("%s goes back to its defaults and every other group stays", (group: SettingsGroup) => {
    f.storage.items.set(KEY, JSON.stringify(changed()));
    const store = createSettingsStore(f.deps);
    const next = store.reset(group);
    const expected = { ...changed(), [group]: defaultSettings()[group] };
    expect(next).toEqual(expected);
    expect(stored(f)).toEqual(expected);
  });

  it("without a group puts the whole record back but the service, which is set by hand and shown nowhere", () => {
    f.storage.items.set(KEY, JSON.stringify(changed()));
    const store = createSettingsStore(f.deps);
    expect(store.reset()).toEqual({ ...defaultSettings(), service: changed().service });
  });

  it("gives a copy of the defaults, never the defaults themselves", () => {
    const store = createSettingsStore(f.deps);
    store.reset("writing").writing.lineIgnore.push("very");
    expect(store.reset("writing").writing.lineIgnore).toEqual([]);
  });

  it("ignores a group it does not know", () => {
    f.storage.items.set(KEY, JSON.stringify(changed()));
    const store = createSettingsStore(f.deps);
    const listener = vi.fn();
    store.subscribe(listener);
    expect(store.reset("colours" as SettingsGroup)).toEqual(changed());
    expect(listener).not.toHaveBeenCalled();
  });
});

describe("initSettingsFromDisk", () => {
  const fromFile = withChanges((s) => {
    s.appearance.themeMode = "obsidian";
    s.autosave.intervalMin = 30;
  });

  it.each<[string, { stored?: unknown; legacy?: Record<string, string>; file?: unknown; oldAutosave?: unknown }, AppSettings, boolean]>([
    [
      "browser storage wins over the file",
      { stored: { general: { spellLang: "en-US" } }, file: fromFile },
      withChanges((s) => (s.general.spellLang = "en-US")),
      false,
    ],
    [
      "a fresh record is replaced by the file's",
      { file: { ...fromFile, appearance: { ...fromFile.appearance, zoom: 105 } } },
      fromFile,
      true,
    ],
    ["the file replaces what the older keys gave", { legacy: { "qr-spell-lang": "en-US" }, file: fromFile }, fromFile, true],
    [
      "a file that is a list counts as none; the older autosave file fills the autosave group",
      { file: [fromFile], oldAutosave: { enabled: false, intervalMin: 60, dailyDays: 1 } },
      withChanges((s) => Object.assign(s.autosave, { enabled: false, intervalMin: 60 })),
      true,
    ],
    [
      "the older autosave file leaves the other groups as the older keys gave them",
      { legacy: { "qr-spell-lang": "en-US" }, oldAutosave: { enabled: false } },
      withChanges((s) => {
        s.general.spellLang = "en-US";
        s.autosave.enabled = false;
      }),
      true,
    ],
    [
      "with no file at all the fresh record is kept",
      { legacy: { "qr-spell-lang": "en-US" }, oldAutosave: "not an object" },
      withChanges((s) => (s.general.spellLang = "en-US")),
      false,
    ],
  ])("%s", async (_label, given, expected, notifies) => {
    if (given.stored !== undefined) f.storage.items.set(KEY, JSON.stringify(given.stored));
    for (const [k, v] of Object.entries(given.legacy ?? {})) f.storage.items.set(k, v);
    if (given.file !== undefined) f.files.set(FILE, given.file);
    if (given.oldAutosave !== undefined) f.files.set("qm-autosave-v1.json", given.oldAutosave);
    const store = createSettingsStore(f.deps);
    const listener = vi.fn();
    store.subscribe(listener);

    await store.initFromDisk();
    await store.whenWritten();
    expect(store.get()).toEqual(expected);
    expect(listener).toHaveBeenCalledTimes(notifies ? 1 : 0);
    if (given.stored === undefined) {
      expect(stored(f)).toEqual(expected);
      expect(f.files.get(FILE)).toEqual(expected);
    } else {
      expect(f.writes).toEqual([]);
    }
  });

  it.each([
    ["a service set by hand", { origin: "http://127.0.0.1:8123", appKey: "ef".repeat(32) }],
    ["a service removed by hand", { origin: "", appKey: "" }],
  ])("takes %s in the file over the stored one, and only that", async (_what, service) => {
    f.storage.items.set(KEY, JSON.stringify(withChanges((s) => (s.service = { origin: "https://old.service.com", appKey: "" }))));
    f.files.set(FILE, { ...fromFile, service });
    const store = createSettingsStore(f.deps);
    await store.initFromDisk();
    await store.whenWritten();
    expect(store.get()).toEqual(withChanges((s) => (s.service = service)));
    expect(f.files.get(FILE)).toEqual(store.get());
  });

  it("runs once: a second call reads nothing", async () => {
    const store = createSettingsStore(f.deps);
    await store.initFromDisk();
    f.files.set(FILE, fromFile);
    await store.initFromDisk();
    expect(store.get()).toEqual(defaultSettings());
  });

  it("treats a failed file read as no file", async () => {
    const store = createSettingsStore({ ...f.deps, readFile: () => Promise.reject(new Error("EIO")) });
    await store.initFromDisk();
    await store.whenWritten();
    expect(f.files.get(FILE)).toEqual(defaultSettings());
  });

  it("keeps a change made while the file was being read", async () => {
    f.files.set(FILE, fromFile);
    let unblock: () => void = () => {};
    const gate = new Promise<void>((resolve) => (unblock = resolve));
    const store = createSettingsStore({
      ...f.deps,
      // The file is read as it was when asked; the answer arrives later.
      readFile: async (name) => {
        const value = await f.deps.readFile(name);
        await gate;
        return value;
      },
    });
    const reading = store.initFromDisk();
    store.update((s) => ({ ...s, appearance: { ...s.appearance, zoom: 125 } }));
    unblock();
    await reading;
    await store.whenWritten();
    const expected = withChanges((s) => (s.appearance.zoom = 125));
    expect(store.get()).toEqual(expected);
    expect(f.files.get(FILE)).toEqual(expected);
  });
});
