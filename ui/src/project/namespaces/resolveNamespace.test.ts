import { beforeEach, describe, expect, it, vi } from "vitest";

const side = vi.hoisted(() => ({ files: new Map<string, string>(), desktop: true, existsUnknown: false, writes: [] as string[] }));

vi.mock("../../bridge", () => ({
  get IS_DESKTOP() {
    return side.desktop;
  },
  hostReadJson: async (name: string) => {
    const text = side.files.get(name);
    if (text === undefined) return null;
    try {
      return JSON.parse(text);
    } catch {
      return null;
    }
  },
  hostWriteJson: async (name: string, value: unknown) => {
    side.writes.push(name);
    side.files.set(name, JSON.stringify(value));
  },
  hostDataFileExists: async (name: string) => (side.existsUnknown ? null : side.files.has(name)),
}));

import { MemoryStorage } from "../../kit/storage";
import { CONTAINER_REGISTRY_FILE } from "./model/containerRegistry";
import { boardKeys, projectKeys } from "./model/projectKeys";
import { QUOTA_EXCEEDED_EVENT } from "./browserStorage";
import {
  moveNamespacePath,
  namespaceHasOwner,
  namespaceOfPath,
  newNamespaceFor,
  pathOfNamespace,
  resolveNamespace,
} from "./resolveNamespace";

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const NS = "11111111-2222-4333-8444-555555555555";
const BOARDS = ["b1"];
let storage: MemoryStorage;

beforeEach(() => {
  side.files.clear();
  side.writes.length = 0;
  side.desktop = true;
  side.existsUnknown = false;
  storage = new MemoryStorage();
  vi.stubGlobal("localStorage", storage);
});

function registry() {
  return JSON.parse(side.files.get(CONTAINER_REGISTRY_FILE) ?? "{}");
}

/** A namespace with one side file and one storage key of each level. */
function seed(ns: string): void {
  side.files.set(`${projectKeys.charPhotos(ns)}.json`, '{"Ann":"data:image/webp;base64,AA"}');
  side.files.set(`${boardKeys.slotNotes(ns, "b1")}.json`, '["<p>Once</p>",null]');
  side.files.set(boardKeys.historyFile(ns, "b1")!, "[]");
  storage.setItem(projectKeys.charProfiles(ns)!, '{"Ann":[]}');
  storage.setItem(boardKeys.trackOrder(ns, "b1")!, '["Act One"]');
}

describe("resolveNamespace on the desktop", () => {
  it("binds a file opened twice to the same namespace and copies nothing", async () => {
    seed(NS);
    const first = await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    side.writes.length = 0;
    const second = await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    expect(first).toEqual({ id: NS, legacy: false, copied: false, renewed: false });
    expect(second).toEqual(first);
    expect(side.writes).toEqual([CONTAINER_REGISTRY_FILE]);
    expect(registry()).toEqual({ owners: { [NS]: "/h/Novel.qlmr" }, byPath: { "/h/Novel.qlmr": { id: NS, from: NS } } });
  });

  it("gives a copy found at another path a namespace of its own holding copies of the storage", async () => {
    seed(NS);
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    const originalFiles = new Map(side.files);
    const copy = await resolveNamespace(NS, "b1", BOARDS, "/h/Novel copy.qlmr", false);
    expect(copy).toMatchObject({ legacy: false, copied: true, renewed: false });
    expect(copy.id).toMatch(UUID);
    expect(side.files.get(`${projectKeys.charPhotos(copy.id)}.json`)).toBe(originalFiles.get(`${projectKeys.charPhotos(NS)}.json`));
    expect(side.files.get(`${boardKeys.slotNotes(copy.id, "b1")}.json`)).toBe('["<p>Once</p>",null]');
    expect(side.files.get(boardKeys.historyFile(copy.id, "b1")!)).toBe("[]");
    expect(storage.getItem(projectKeys.charProfiles(copy.id)!)).toBe('{"Ann":[]}');
    expect(storage.getItem(boardKeys.trackOrder(copy.id, "b1")!)).toBe('["Act One"]');
    for (const [name, text] of originalFiles) if (name !== CONTAINER_REGISTRY_FILE) expect(side.files.get(name)).toBe(text);
    expect(registry().owners).toEqual({ [NS]: "/h/Novel.qlmr", [copy.id]: "/h/Novel copy.qlmr" });
    // The copy keeps its own namespace on the next open, even before it is saved.
    await expect(resolveNamespace(NS, "b1", BOARDS, "/h/Novel copy.qlmr", false)).resolves.toEqual({ ...copy, copied: false });
  });

  it("never writes over a side file or key the new namespace already has", async () => {
    seed(NS);
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    const spy = vi.spyOn(crypto, "randomUUID").mockReturnValue("99999999-2222-4333-8444-555555555555");
    const target = "99999999-2222-4333-8444-555555555555";
    side.files.set(`${projectKeys.charPhotos(target)}.json`, '{"mine":1}');
    storage.setItem(projectKeys.charProfiles(target)!, '{"mine":[]}');
    await resolveNamespace(NS, "b1", BOARDS, "/h/Other.qlmr", false);
    spy.mockRestore();
    expect(side.files.get(`${projectKeys.charPhotos(target)}.json`)).toBe('{"mine":1}');
    expect(storage.getItem(projectKeys.charProfiles(target)!)).toBe('{"mine":[]}');
    expect(storage.getItem(boardKeys.trackOrder(target, "b1")!)).toBe('["Act One"]');
  });

  it("writes no side file when it cannot tell whether the target has one", async () => {
    seed(NS);
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    side.existsUnknown = true;
    side.writes.length = 0;
    await resolveNamespace(NS, "b1", BOARDS, "/h/Copy.qlmr", false);
    expect(side.writes).toEqual([CONTAINER_REGISTRY_FILE]);
  });

  it("uses the first board's id for a legacy file and brings in the board keys from before namespaces", async () => {
    side.files.set("qm-slotnotes-v1-b1.json", '["old prose"]');
    side.files.set("qm-compile-cover-v1-b1.json", '"cover"');
    storage.setItem("qm-slotphotos-v1-b1", '["p"]');
    storage.setItem("qm-track-order-v1-b1", '["T"]');
    const r = await resolveNamespace(undefined, "b1", ["b1"], "/h/Old.qlmr", false);
    expect(r).toEqual({ id: "b1", legacy: true, copied: false, renewed: false });
    expect(side.files.get("qm-slotnotes-v1-b1-b1.json")).toBe('["old prose"]');
    expect(side.files.get("qm-compile-cover-v1-b1-b1.json")).toBe('"cover"');
    expect(storage.getItem("qm-slotphotos-v1-b1-b1")).toBe('["p"]');
    expect(storage.getItem("qm-track-order-v1-b1-b1")).toBe('["T"]');
  });

  it.each([
    ["a path", "../../../etc/passwd", true],
    ["a slash", "ns/x", true],
    ["a NUL", "ns\u0000x", true],
    // Far too long to be worth remembering: a fresh namespace each time.
    ["a very long text", "n".repeat(10_000), false],
  ])("gives a fresh namespace to a file whose id holds %s (kept on the next open: %s)", async (_what, bad, kept) => {
    const first = await resolveNamespace(bad, "b1", BOARDS, "/h/Odd.qlmr", false);
    expect(first).toMatchObject({ legacy: false, copied: false, renewed: true });
    expect(first.id).toMatch(UUID);
    const again = await resolveNamespace(bad, "b1", BOARDS, "/h/Odd.qlmr", false);
    expect(again.id === first.id).toBe(kept);
    expect([...side.files.keys()]).toEqual([CONTAINER_REGISTRY_FILE]);
  });

  it("copies the beat versions of a file's own id into the namespace it was given, where missing", async () => {
    seed(NS);
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    const copy = await resolveNamespace(NS, "b1", BOARDS, "/h/Copy.qlmr", false);
    side.files.set(`qm-beat-snaps-v1-${NS}-beat-1.json`, '[{"v":1}]');
    storage.setItem(`qr:snapv2:${NS}:beat-1`, '[{"v":1}]');
    side.files.set(`qm-beat-snaps-v1-${copy.id}-beat-2.json`, '["own"]');
    side.files.set(`qm-beat-snaps-v1-${NS}-beat-2.json`, '["theirs"]');
    await resolveNamespace(NS, "b1", BOARDS, "/h/Copy.qlmr", false, ["beat-1", "beat-2", "../x"]);
    expect(side.files.get(`qm-beat-snaps-v1-${copy.id}-beat-1.json`)).toBe('[{"v":1}]');
    expect(storage.getItem(`qr:snapv2:${copy.id}:beat-1`)).toBe('[{"v":1}]');
    expect(side.files.get(`qm-beat-snaps-v1-${copy.id}-beat-2.json`)).toBe('["own"]');
  });

  it("keeps every binding when several files are resolved at once", async () => {
    await Promise.all([
      resolveNamespace("ns-a", "b1", BOARDS, "/h/A.qlmr", false),
      resolveNamespace("ns-b", "b1", BOARDS, "/h/B.qlmr", false),
      resolveNamespace("ns-c", "b1", BOARDS, "/h/C.qlmr", false),
    ]);
    expect(Object.keys(registry().byPath).sort()).toEqual(["/h/A.qlmr", "/h/B.qlmr", "/h/C.qlmr"]);
  });

  it("tells the planner when browser storage is full, and copies what fits", async () => {
    seed(NS);
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    const full = new MemoryStorage(JSON.stringify(storage.snapshot()).length + 80);
    for (const [k, v] of Object.entries(storage.snapshot())) full.setItem(k, v);
    vi.stubGlobal("localStorage", full);
    const win = new EventTarget();
    const heard = vi.fn();
    win.addEventListener(QUOTA_EXCEEDED_EVENT, heard);
    vi.stubGlobal("window", win);
    const copy = await resolveNamespace(NS, "b1", BOARDS, "/h/Copy.qlmr", false);
    vi.unstubAllGlobals();
    expect(heard).toHaveBeenCalled();
    expect(full.getItem(projectKeys.charProfiles(copy.id)!)).toBe('{"Ann":[]}');
    expect(side.files.get(`${projectKeys.charPhotos(copy.id)}.json`)).toBeDefined();
  });
});

describe("resolveNamespace without the registry", () => {
  it.each([
    { what: "no path", desktop: true, path: null },
    { what: "not the desktop", desktop: false, path: "/h/a.qlmr" },
  ])("$what: the file's own id, registry untouched", async ({ desktop, path }) => {
    side.desktop = desktop;
    await expect(resolveNamespace(NS, "b1", BOARDS, path, false)).resolves.toEqual({
      id: NS,
      legacy: false,
      copied: false,
      renewed: false,
    });
    await expect(resolveNamespace("", "b1", BOARDS, path, false)).resolves.toEqual({
      id: "b1",
      legacy: true,
      copied: false,
      renewed: false,
    });
    expect(side.files.has(CONTAINER_REGISTRY_FILE)).toBe(false);
  });

  it("opens a backup as its own project in a new namespace with a copy of the storage", async () => {
    seed(NS);
    const r = await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", true);
    expect(r).toMatchObject({ legacy: false, copied: true, renewed: false });
    expect(r.id).not.toBe(NS);
    expect(storage.getItem(projectKeys.charProfiles(r.id)!)).toBe('{"Ann":[]}');
    expect(side.files.has(CONTAINER_REGISTRY_FILE)).toBe(false);
  });
});

describe("resolveNamespace of a shared copy, kept apart", () => {
  /** Every side file and storage key that is not the registry and was not there before. */
  function added(before: ReadonlySet<string>, keysBefore: ReadonlySet<string>): string[] {
    const files = [...side.files.keys()].filter((n) => n !== CONTAINER_REGISTRY_FILE && !before.has(n));
    const keys = Array.from({ length: storage.length }, (_, i) => storage.key(i) as string).filter((k) => !keysBefore.has(k));
    return [...files, ...keys];
  }

  function storageKeys(): Set<string> {
    return new Set(Array.from({ length: storage.length }, (_, i) => storage.key(i) as string));
  }

  it.each([
    { what: "at another path than the original", path: "/h/Shared.qlmr", forceCopy: false },
    { what: "as a backup opened on its own", path: "/h/Novel.qlmr", forceCopy: true },
  ])("opened $what gets a fresh namespace with nothing copied into it", async ({ path, forceCopy }) => {
    seed(NS);
    side.files.set(`qm-beat-snaps-v1-${NS}-beat-1.json`, '[{"v":1}]');
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    const files = new Set(side.files.keys());
    const keys = storageKeys();
    const r = await resolveNamespace(NS, "b1", BOARDS, path, forceCopy, ["beat-1"], true);
    expect(r).toMatchObject({ legacy: false, copied: false, renewed: true });
    expect(r.id).toMatch(UUID);
    expect(r.id).not.toBe(NS);
    expect(added(files, keys)).toEqual([]);
  });

  it("opened again at its own path takes no drafts from the id it carries", async () => {
    seed(NS);
    await resolveNamespace(NS, "b1", BOARDS, "/h/Novel.qlmr", false);
    const first = await resolveNamespace(NS, "b1", BOARDS, "/h/Shared.qlmr", false, [], true);
    side.files.set(`qm-beat-snaps-v1-${NS}-beat-1.json`, '[{"v":1}]');
    storage.setItem(`qr:snapv2:${NS}:beat-1`, '[{"v":1}]');
    const again = await resolveNamespace(NS, "b1", BOARDS, "/h/Shared.qlmr", false, ["beat-1"], true);
    expect(again.id).toBe(first.id);
    expect(side.files.has(`qm-beat-snaps-v1-${first.id}-beat-1.json`)).toBe(false);
    expect(storage.getItem(`qr:snapv2:${first.id}:beat-1`)).toBeNull();
  });

  it("brings in no board keys from before namespaces", async () => {
    side.files.set("qm-slotnotes-v1-b1.json", '["old prose"]');
    storage.setItem("qm-slotphotos-v1-b1", '["p"]');
    const r = await resolveNamespace(undefined, "b1", ["b1"], "/h/Old shared.qlmr", false, [], true);
    expect(r).toMatchObject({ id: "b1", legacy: true, copied: false });
    expect(side.files.has("qm-slotnotes-v1-b1-b1.json")).toBe(false);
    expect(storage.getItem("qm-slotphotos-v1-b1-b1")).toBeNull();
  });

  it("with an id no path owns keeps that id, as any file does", async () => {
    await expect(resolveNamespace(NS, "b1", BOARDS, "/h/Shared.qlmr", false, [], true)).resolves.toEqual({
      id: NS,
      legacy: false,
      copied: false,
      renewed: false,
    });
  });
});

describe("Save As and rename", () => {
  it("gives Save As a new namespace with a copy of the storage, bound to the new path", async () => {
    seed(NS);
    const id = await newNamespaceFor(NS, BOARDS, "/h/Second.qlmr");
    expect(id).toMatch(UUID);
    expect(storage.getItem(boardKeys.trackOrder(id, "b1")!)).toBe('["Act One"]');
    expect(registry()).toEqual({ owners: { [id]: "/h/Second.qlmr" }, byPath: { "/h/Second.qlmr": { id, from: id } } });
    await expect(resolveNamespace(id, "b1", BOARDS, "/h/Second.qlmr", false)).resolves.toEqual({
      id,
      legacy: false,
      copied: false,
      renewed: false,
    });
  });

  it("keeps a renamed file's namespace: the registry follows the path", async () => {
    await resolveNamespace(NS, "b1", BOARDS, "/h/Old name.qlmr", false);
    await moveNamespacePath("/h/Old name.qlmr", "/h/New name.qlmr");
    await expect(namespaceOfPath("/h/New name.qlmr")).resolves.toBe(NS);
    await expect(namespaceOfPath("/h/Old name.qlmr")).resolves.toBeNull();
    await expect(pathOfNamespace(NS)).resolves.toBe("/h/New name.qlmr");
    await expect(resolveNamespace(NS, "b1", BOARDS, "/h/New name.qlmr", false)).resolves.toMatchObject({ id: NS, copied: false });
  });

  it("does not rewrite the registry when a rename touches nothing in it", async () => {
    await resolveNamespace(NS, "b1", BOARDS, "/h/A.qlmr", false);
    side.writes.length = 0;
    await moveNamespacePath("/h/Elsewhere.qlmr", "/h/B.qlmr");
    expect(side.writes).toEqual([]);
  });

  it.each([
    [true, NS, true],
    [true, "ns-unknown", false],
    [false, NS, false],
  ])("desktop %s: namespaceHasOwner(%s) → %s", async (desktop, ns, owned) => {
    await resolveNamespace(NS, "b1", BOARDS, "/h/A.qlmr", false);
    side.desktop = desktop;
    await expect(namespaceHasOwner(ns)).resolves.toBe(owned);
  });
});
