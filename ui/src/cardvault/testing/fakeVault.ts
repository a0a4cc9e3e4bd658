// The shell's pack store on the bridge's fake shell, for the loader's tests.
// A "pack" here is Base64 of {signer, payload}; the store takes the
// signers it trusts, like the shell's two keys, and refuses the rest.

import { vi } from "vitest";
import { invoke } from "../../bridge/transport";
import { createFakeShell, type FakeShell } from "../../bridge/fakeShell";
import type { OnlineFetch } from "../onlineService";

const FORGED = "SIGNATURE VERIFICATION FAILED — pack forged or corrupt";

export function fakePack(payload: unknown, signer = "service"): string {
  return btoa(JSON.stringify({ signer, payload }));
}

function open(packB64: unknown, trusted: readonly string[]): unknown {
  if (typeof packB64 !== "string") throw "invalid args `packB64`";
  const { signer, payload } = JSON.parse(atob(packB64)) as { signer: string; payload: unknown };
  if (!trusted.includes(signer)) throw FORGED;
  return payload;
}

function byId(list: unknown, ids: unknown): unknown[] {
  if (!Array.isArray(ids) || !ids.every((id) => Number.isInteger(id))) throw "invalid args `ids`";
  const cards = Array.isArray(list) ? (list as { id: number }[]) : [];
  return ids.flatMap((id) => cards.filter((c) => c.id === id).slice(-1));
}

/** Installs the pack commands on `shell`; returns the store to look at and change. */
export function installFakeVault(shell: FakeShell, trusted: readonly string[] = ["service", "build"]) {
  const store = {
    cards: null as null | { payload: Record<string, unknown>; sha256: string; resyncAfterSecs: number },
    names: null as unknown,
  };
  const status = () =>
    store.cards
      ? {
          ready: true,
          version: typeof store.cards.payload.version === "number" ? store.cards.payload.version : 0,
          sha256: store.cards.sha256,
          resyncAfterSecs: store.cards.resyncAfterSecs,
          techniqueCount: Array.isArray(store.cards.payload.techniques) ? store.cards.payload.techniques.length : 0,
          psychCount: Array.isArray(store.cards.payload.psych) ? store.cards.payload.psych.length : 0,
        }
      : { ready: false, version: null, sha256: null, resyncAfterSecs: 0, techniqueCount: 0, psychCount: 0 };
  const loaded = () => {
    if (!store.cards) throw "no pack synced yet";
    return store.cards.payload;
  };
  const commands: Record<string, (a: Record<string, unknown>) => unknown> = {
    vault_status: status,
    vault_sync: (a) => {
      // The dispatcher refuses a value that is not a whole number (a NaN reaches it as null).
      if (!Number.isSafeInteger(a.resyncAfterSecs)) throw "invalid args `resyncAfterSecs` for command `vault_sync`";
      const payload = open(a.packB64, trusted) as Record<string, unknown>;
      store.cards = { payload, sha256: String(a.sha256), resyncAfterSecs: a.resyncAfterSecs as number };
      return status();
    },
    vault_get_catalogue: () => loaded(),
    vault_get_techniques: (a) => byId(loaded().techniques, a.ids),
    vault_get_psych: (a) => byId(loaded().psych, a.ids),
    vault_clear: () => ((store.cards = null), null),
    names_status: () => store.names !== null,
    names_sync: (a) => {
      if (!Number.isSafeInteger(a.version)) throw "invalid args `version` for command `names_sync`";
      store.names = open(a.packB64, trusted);
      return null;
    },
    names_get_catalogue: () => {
      if (store.names === null) throw "no names pack synced yet";
      return store.names;
    },
    names_clear: () => ((store.names = null), null),
  };
  for (const [name, fn] of Object.entries(commands)) shell.commands.set(name, fn);
  return store;
}

/** A JSON answer with a status. */
export function jsonAnswer(body: unknown, status = 200): Response {
  return new Response(JSON.stringify(body), { status, headers: { "content-type": "application/json" } });
}

/** A fake online service: answers by path from `routes` (a function for a fresh answer each time); records every path asked. */
export function fakeService(routes: Record<string, () => Response | Promise<Response>>) {
  const asked: string[] = [];
  const fetch: OnlineFetch = async (path) => {
    asked.push(path);
    const route = routes[path];
    if (!route) return jsonAnswer({ error: "not found" }, 404);
    return route();
  };
  return { asked, fetch };
}

/**
 * A fresh fake shell with the pack store, answering the bridge's calls
 * (the test file mocks "../bridge/transport"); console warnings are kept quiet.
 */
export function freshVaultShell() {
  const shell = createFakeShell();
  vi.mocked(invoke).mockImplementation(shell.invoke);
  const store = installFakeVault(shell);
  vi.spyOn(console, "warn").mockImplementation(() => {});
  vi.spyOn(console, "info").mockImplementation(() => {});
  return { shell, store };
}
