import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge/transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import type { FakeShell } from "../bridge/fakeShell";
import { dateTextSeconds, VaultLoader } from "./loader";
import { fakePack, fakeService, freshVaultShell, installFakeVault, jsonAnswer } from "./testing/fakeVault";

const NOW_MS = 1_800_000_000_000;
const CARDS = { version: 3, techniques: [{ id: 1, name: "Want Versus Need" }], psych: [] };
const BUNDLED = {
  cards: { pack: fakePack({ version: 1, techniques: [], psych: [] }, "build"), sha256: "bundled-cards" },
  names: { pack: fakePack({ names: [], themes: [] }, "build"), sha256: "bundled-names", version: 1 },
};

let shell: FakeShell;
let store: ReturnType<typeof installFakeVault>;

beforeEach(() => {
  ({ shell, store } = freshVaultShell());
});

function loader(service: ReturnType<typeof fakeService> | null = null) {
  return new VaultLoader({ online: () => service?.fetch ?? null, bundled: async (name) => BUNDLED[name], nowMs: () => NOW_MS });
}

function packAnswer(extra: Record<string, unknown> = {}) {
  return () => jsonAnswer({ pack: fakePack(CARDS), sha256: "service-cards", resyncAfter: "2030-01-01T00:00:00Z", ...extra });
}

/** The digest of the card pack the fake shell holds (read through a call, past the narrowing of an assignment). */
function storedDigest(): string | undefined {
  return store.cards?.sha256;
}

function storeCards(resyncAfterSecs: number, sha256 = "stored") {
  store.cards = { payload: CARDS, sha256, resyncAfterSecs };
}

describe("dateTextSeconds", () => {
  it.each([
    ["2030-01-01T00:00:00Z", 1_893_456_000],
    ["2030-01-01T00:00:00.999Z", 1_893_456_000],
    ["", 0],
    ["soon", 0],
    [null, 0],
    [1_893_456_000, 0],
  ])("%j gives %d", (text, secs) => {
    expect(dateTextSeconds(text)).toBe(secs);
  });
});

describe("the card sync", () => {
  it("makes one download for two requests that arrive while the shell has no pack", async () => {
    let release!: () => void;
    const gate = new Promise<void>((r) => (release = r));
    const service = fakeService({ "/api/pack": async () => (await gate, packAnswer()()) });
    const l = loader(service);
    const both = Promise.all([l.ensureVaultReady(), l.ensureVaultReady()]);
    await vi.waitFor(() => expect(service.asked).toEqual(["/api/pack"]));
    release();
    expect(await both).toEqual([true, true]);
    expect(shell.callsOf("vault_sync")).toHaveLength(1);
    expect(shell.callsOf("vault_sync")[0]).toEqual({ packB64: fakePack(CARDS), sha256: "service-cards", resyncAfterSecs: 1_893_456_000 });
  });

  it("counts a re-sync time that is not a date as none, so the sync still succeeds", async () => {
    const l = loader(fakeService({ "/api/pack": packAnswer({ resyncAfter: "next Tuesday" }) }));
    expect(await l.ensureVaultReady()).toBe(true);
    expect(store.cards).toMatchObject({ sha256: "service-cards", resyncAfterSecs: 0 });
  });

  it("with no service known, downloads nothing and installs the build's own pack", async () => {
    const l = loader(null);
    expect(await l.ensureVaultReady()).toBe(true);
    expect(storedDigest()).toBe("bundled-cards");
    expect(shell.callsOf("vault_sync")[0]).toMatchObject({ resyncAfterSecs: 0 });
  });

  it.each([
    { name: "a refused download", answer: () => jsonAnswer({}, 503), warning: ["[vault] /api/pack returned", 503, "— staying on API"] },
    {
      name: "a failed request",
      answer: () => Promise.reject(new TypeError("Load failed")),
      warning: ["[vault] sync failed, staying on API:", new TypeError("Load failed")],
    },
    {
      name: "a forged pack",
      answer: () => jsonAnswer({ pack: fakePack(CARDS, "stranger"), sha256: "x" }),
      warning: ["[vault] sync failed, staying on API:", "SIGNATURE VERIFICATION FAILED — pack forged or corrupt"],
    },
  ])("after $name keeps a stored pack, and installs the build's when there is none", async ({ answer, warning }) => {
    storeCards(0);
    const withPack = loader(fakeService({ "/api/pack": answer }));
    await withPack.refreshAndSyncOnLaunch();
    expect(console.warn).toHaveBeenCalledWith(...warning);
    expect(storedDigest()).toBe("stored");

    store.cards = null;
    const empty = loader(fakeService({ "/api/pack": answer }));
    expect(await empty.ensureVaultReady()).toBe(true);
    expect(storedDigest()).toBe("bundled-cards");
  });
});

describe("the launch check", () => {
  it.each([
    { name: "a fresh pack is kept", resync: NOW_MS / 1000 + 60, syncs: 0, asked: ["/api/pack/meta"] },
    { name: "a pack due again is fetched", resync: NOW_MS / 1000 - 1, syncs: 1, asked: ["/api/pack"] },
    { name: "a pack with no re-sync time is always fetched", resync: 0, syncs: 1, asked: ["/api/pack"] },
  ])("$name", async ({ resync, syncs, asked }) => {
    storeCards(resync, "service-cards");
    const service = fakeService({ "/api/pack": packAnswer(), "/api/pack/meta": () => jsonAnswer({ sha256: "service-cards" }) });
    const l = loader(service);
    await l.refreshAndSyncOnLaunch();
    await vi.waitFor(() => expect(service.asked).toEqual(asked));
    expect(shell.callsOf("vault_sync")).toHaveLength(syncs);
    expect(l.ready).toBe(true);
  });

  it("re-syncs in the background when the service offers another pack", async () => {
    storeCards(NOW_MS / 1000 + 60, "old");
    const service = fakeService({ "/api/pack": packAnswer(), "/api/pack/meta": () => jsonAnswer({ sha256: "service-cards" }) });
    await loader(service).refreshAndSyncOnLaunch();
    await vi.waitFor(() => expect(storedDigest()).toBe("service-cards"));
    expect(console.info).toHaveBeenCalledWith("[vault] server pack changed — re-syncing in background");
  });

  it("with no service known leaves a stored pack alone and puts the build's in when the stored one is refused", async () => {
    storeCards(0);
    await loader(null).refreshAndSyncOnLaunch();
    expect(shell.callsOf("vault_sync")).toHaveLength(0);

    // The shell refused the stored pack on its check: it reports none.
    store.cards = null;
    await loader(null).refreshAndSyncOnLaunch();
    expect(store.cards).toMatchObject({ sha256: "bundled-cards" });
  });
});

describe("the fall-back flag", () => {
  it("is set by a failed catalogue load only while a service can answer instead, and cleared by a sync", async () => {
    storeCards(0);
    shell.failures.set("vault_get_catalogue", "vault not loaded");
    const service = fakeService({ "/api/pack": packAnswer() });
    const online = loader(service);
    expect(await online.loadVaultCatalogue()).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("[vault] catalogue load failed, falling back to API:", "vault not loaded");
    expect(online.fallBack).toBe(true);
    expect(await online.ensureVaultReady()).toBe(false);
    expect(service.asked).toEqual([]);

    shell.failures.delete("vault_get_catalogue");
    await online.syncVault();
    expect(online.fallBack).toBe(false);
    expect(await online.loadVaultCatalogue()).toEqual(CARDS);

    shell.failures.set("vault_get_catalogue", "vault not loaded");
    const offline = loader(null);
    expect(await offline.loadVaultCatalogue()).toBeNull();
    expect(offline.fallBack).toBe(false);
  });
});

describe("the names pack", () => {
  const NAMES = { names: [{ id: 1, name: "Ada", gender: "female" }], themes: [] };

  it("is downloaded once for requests that arrive together, as version 1 when the service gives none", async () => {
    const service = fakeService({ "/api/pack?pack=names": () => jsonAnswer({ pack: fakePack(NAMES), sha256: "n" }) });
    const l = loader(service);
    const [a, b] = await Promise.all([l.loadNamesCatalogue(), l.loadNamesCatalogue()]);
    expect(a).toEqual(NAMES);
    expect(b).toEqual(NAMES);
    expect(service.asked).toEqual(["/api/pack?pack=names"]);
    expect(shell.callsOf("names_sync")).toEqual([{ packB64: fakePack(NAMES), sha256: "n", version: 1 }]);
  });

  it("comes from the build when the download fails or no service is known", async () => {
    const service = fakeService({ "/api/pack?pack=names": () => jsonAnswer({}, 500) });
    expect(await loader(service).ensureNamesReady()).toBe(true);
    expect(console.warn).toHaveBeenCalledWith("[vault] names sync failed:", new Error("names pack HTTP 500"));
    expect(shell.callsOf("names_sync").at(-1)).toMatchObject({ sha256: "bundled-names", version: 1 });

    store.names = null;
    expect(await loader(null).loadNamesCatalogue()).toEqual({ names: [], themes: [] });
  });

  it("is not fetched again once the shell holds one", async () => {
    store.names = NAMES;
    const service = fakeService({});
    expect(await loader(service).loadNamesCatalogue()).toEqual(NAMES);
    expect(service.asked).toEqual([]);
  });
});

describe("clearVault", () => {
  it("empties both stores and forgets the catalogues; a failure is logged and the flag still drops", async () => {
    storeCards(0);
    store.names = { names: [], themes: [] };
    const l = loader(null);
    await l.loadVaultCatalogue();
    await l.clearVault();
    expect(store.cards).toBeNull();
    expect(store.names).toBeNull();
    expect(l.ready).toBe(false);

    shell.failures.set("vault_clear", "Permission denied (os error 13)");
    l.ready = true;
    await l.clearVault();
    expect(console.warn).toHaveBeenCalledWith("[vault] clear failed:", "Permission denied (os error 13)");
    expect(l.ready).toBe(false);
  });
});
