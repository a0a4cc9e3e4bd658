import { beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("../bridge/transport", () => ({ invoke: vi.fn(), listen: vi.fn() }));

import type { FakeShell } from "../bridge/fakeShell";
import { VaultLoader } from "./loader";
import { batchIds, createServeFromVault } from "./serveFromVault";
import { fakePack, fakeService, freshVaultShell, installFakeVault, jsonAnswer } from "./testing/fakeVault";

const CARDS = {
  version: 2,
  techniques: [
    { id: 3, name: "Three", techniqueNumber: "1.03", lensColor: "#7c3aed" },
    { id: 5, name: "Five", techniqueNumber: "1.05", lensColor: "purple" },
    { id: 7, name: "Seven", techniqueNumber: "1.07" },
    { id: 12, name: "Twelve", techniqueNumber: "2.01" },
  ],
  psych: [{ id: 4, title: "Four", lensColor: "#6b7280" }],
  taxonomy: { categories: [], psychLenses: [] },
};

let shell: FakeShell;
let store: ReturnType<typeof installFakeVault>;

beforeEach(() => {
  ({ shell, store } = freshVaultShell());
  store.cards = { payload: CARDS, sha256: "s", resyncAfterSecs: 0 };
});

function router(service: ReturnType<typeof fakeService> | null = null) {
  const loader = new VaultLoader({ online: () => service?.fetch ?? null, bundled: async () => ({}), nowMs: () => 0 });
  return { loader, serve: createServeFromVault(loader) };
}

async function body(res: Response | null): Promise<unknown> {
  expect(res).not.toBeNull();
  expect(res!.status).toBe(200);
  expect(res!.headers.get("content-type")).toBe("application/json");
  return res!.json();
}

describe("batchIds", () => {
  it.each([
    ["3, 5,x,-2,0,7", [3, 5, 7]],
    ["12abc,,  4 ", [12, 4]],
    ["99999999999999999999", []],
    ["", []],
    [null, []],
  ])("%j asks for %j", (param, ids) => {
    expect(batchIds(param)).toEqual(ids);
  });
});

describe("card requests", () => {
  it.each([
    { name: "a batch", url: "/api/techniques/batch?ids=3, 5,x,-2,0,7", asks: [3, 5, 7], data: [3, 5, 7] },
    { name: "a batch without ids", url: "/api/techniques/batch", asks: [], data: [] },
    { name: "a known card", url: "/api/techniques/12", asks: [12], data: 12 },
    { name: "an unknown card", url: "/api/techniques/13", asks: [13], data: null },
  ])("$name is answered by the shell in the data shape", async ({ url, asks, data }) => {
    const answer = (await body(await router().serve(url))) as { data: unknown };
    expect(shell.callsOf("vault_get_techniques")).toEqual([{ ids: asks }]);
    const ids = Array.isArray(answer.data)
      ? answer.data.map((c: { id: number }) => c.id)
      : ((answer.data as { id: number } | null)?.id ?? null);
    expect(ids).toEqual(data);
  });

  it("writes a purple hex colour as the replacement colour and leaves a named one", async () => {
    const answer = (await body(await router().serve("/api/techniques/batch?ids=3,5"))) as { data: { lensColor: string }[] };
    expect(answer.data.map((c) => c.lensColor)).toEqual(["#1ec1cb", "purple"]);
  });

  it.each([
    { name: "no body asks for no ids", init: { method: "post" }, asks: [{ ids: [] }], answer: { data: [] } },
    {
      name: "a body of ids asks for them",
      init: { method: "POST", body: '{"ids":[4,9]}' },
      asks: [{ ids: [4, 9] }],
      answer: { data: [{ id: 4, title: "Four", lensColor: "#6b7280" }] },
    },
    { name: "a body that is not JSON goes online", init: { method: "POST", body: "{" }, asks: [], answer: null },
  ])("a psychology by-ids POST with $name", async ({ init, asks, answer }) => {
    const res = await router().serve("/api/psych-cards/by-ids", init);
    expect(shell.callsOf("vault_get_psych")).toEqual(asks);
    if (answer === null) expect(res).toBeNull();
    else expect(await body(res)).toEqual(answer);
  });

  it("sends a technique path that is not a number on to the catalogue answers", async () => {
    expect(await router().serve("/api/techniques/abc")).toBeNull();
    expect(shell.callsOf("vault_get_techniques")).toEqual([]);
    expect(shell.callsOf("vault_get_catalogue")).toEqual([]);
  });

  it.each([
    ["a POST to a catalogue path", "/api/techniques", { method: "POST", body: "{}" }],
    ["a path outside the library", "/packs/cards.json", undefined],
    ["the service's own pack", "/api/pack?pack=names", undefined],
  ])("answers nothing for %s", async (_name, url, init) => {
    expect(await router().serve(url, init)).toBeNull();
  });
});

describe("after a failed card command", () => {
  it("goes online without asking the shell until a sync succeeds, when a service is known", async () => {
    const service = fakeService({ "/api/pack": () => jsonAnswer({ pack: fakePack(CARDS), sha256: "again" }) });
    const { loader, serve } = router(service);
    shell.failures.set("vault_get_techniques", "vault not loaded");
    expect(await serve("/api/techniques/3")).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("[vault] serve failed, falling back to API for this session:", "vault not loaded");

    shell.failures.delete("vault_get_techniques");
    expect(await serve("/api/techniques/3")).toBeNull();
    expect(shell.callsOf("vault_get_techniques")).toHaveLength(1);

    await loader.refreshAndSyncOnLaunch();
    expect(((await body(await serve("/api/techniques/3"))) as { data: { id: number } }).data.id).toBe(3);
  });

  it("keeps answering locally when there is no service to fall back to", async () => {
    const { serve } = router(null);
    shell.failures.set("vault_get_techniques", "vault not loaded");
    expect(await serve("/api/techniques/3")).toBeNull();
    shell.failures.delete("vault_get_techniques");
    expect(await body(await serve("/api/techniques/3"))).toMatchObject({ data: { id: 3 } });
  });
});

describe("catalogue and names answers", () => {
  it("answers a known path from the cached catalogue, loading it once", async () => {
    const { serve } = router();
    const first = await body(await serve("/api/techniques?search=seven"));
    expect(first).toMatchObject({ data: [{ id: 7 }], meta: { total: 1, page: 1, limit: 20, totalPages: 1 } });
    await serve("/api/techniques/ids");
    expect(shell.callsOf("vault_get_catalogue")).toHaveLength(1);
  });

  it("leaves an unknown path to the service without loading anything", async () => {
    expect(await router().serve("/api/techniques/random")).toBeNull();
    expect(await router().serve("/api/names/everything")).toBeNull();
    expect(shell.callsOf("vault_get_catalogue")).toEqual([]);
    expect(shell.callsOf("names_status")).toEqual([]);
  });

  it("turns a catalogue it cannot read into no answer, and only with a service into the fall-back", async () => {
    store.cards = { payload: { techniques: [], psych: [] }, sha256: "s", resyncAfterSecs: 0 };
    const online = router(fakeService({}));
    expect(await online.serve("/api/archive/meta")).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("[vault] browse shape failed, falling back to API:", expect.any(TypeError));
    expect(online.loader.fallBack).toBe(true);

    const offline = router(null);
    expect(await offline.serve("/api/archive/meta")).toBeNull();
    expect(offline.loader.fallBack).toBe(false);
  });

  it("answers names from the names pack and logs a names catalogue it cannot read", async () => {
    store.names = { names: [{ id: 1, name: "Ada", gender: "female", origin: "English" }], themes: [] };
    expect(await body(await router().serve("/api/names/letters?gender=female"))).toEqual({ counts: { A: 1 } });

    store.names = { names: "none" };
    const { loader, serve } = router(fakeService({}));
    expect(await serve("/api/names/letters")).toBeNull();
    expect(console.warn).toHaveBeenCalledWith("[vault] names shape failed:", expect.any(TypeError));
    expect(loader.fallBack).toBe(false);
  });
});
