// The pack loader of one page: keeps the shell's card pack current,
// installs the names pack once, and hands the cached catalogues to the
// local answers. Each window runs its own copy; the shell's store is shared.
//
// Packs come from the online service when the application knows one, and
// otherwise (or when the shell holds none and the download fails) from the
// packs the build brings, which the shell verifies exactly like a download.

import {
  hostNamesClear,
  hostNamesGetCatalogue,
  hostNamesStatus,
  hostNamesSync,
  hostVaultClear,
  hostVaultGetCatalogue,
  hostVaultStatus,
  hostVaultSync,
} from "../bridge";
import type { OnlineFetch } from "./onlineService";
import type { BundledPackName } from "./bundledPacks";
import { isPlainObject } from "../kit/json";

export interface LoaderDeps {
  /** The online service's request, or null while none is known. */
  readonly online: () => OnlineFetch | null;
  /** The service-shaped answer ({pack, sha256, …}) of a pack the build brings. */
  readonly bundled: (name: BundledPackName) => Promise<unknown>;
  readonly nowMs: () => number;
}

/**
 * Unix seconds of a date text from the service: 0 for an empty text,
 * anything that is not text, or text that is not a date (so a bad date
 * means "no re-sync time" rather than a refused sync).
 */
export function dateTextSeconds(text: unknown): number {
  if (typeof text !== "string" || text === "") return 0;
  const ms = Date.parse(text);
  return Number.isFinite(ms) ? Math.floor(ms / 1000) : 0;
}

function field(body: unknown, key: string): unknown {
  return isPlainObject(body) ? body[key] : undefined;
}

export class VaultLoader {
  /** Whether the shell holds a card pack; null until first asked. */
  ready: boolean | null = null;
  /** Set by a failed local answer while a service can answer instead: nothing is answered locally until a sync succeeds. */
  fallBack = false;
  private catalogue: unknown = null;
  private catalogueLoad: Promise<unknown> | null = null;
  private namesCatalogue: unknown = null;
  private cardSync: Promise<void> | null = null;
  private namesSync: Promise<boolean> | null = null;

  constructor(private readonly deps: LoaderDeps) {}

  /**
   * A local answer failed. With a service to ask, the rest of the run goes
   * there; with none, answering locally stays on (there is nowhere else).
   */
  noteLocalFailure(message: string, err: unknown): void {
    console.warn(message, err);
    if (this.deps.online()) this.fallBack = true;
  }

  /** Brings the card pack up to date; joins a sync already under way. Never throws. */
  syncVault(): Promise<void> {
    this.cardSync ??= this.runCardSync().finally(() => {
      this.cardSync = null;
    });
    return this.cardSync;
  }

  private async runCardSync(): Promise<void> {
    const online = this.deps.online();
    if (online) {
      try {
        const res = await online("/api/pack");
        if (!res.ok) {
          console.warn("[vault] /api/pack returned", res.status, "— staying on API");
        } else {
          const body: unknown = await res.json();
          await this.installCards(body);
          return;
        }
      } catch (err) {
        console.warn("[vault] sync failed, staying on API:", err);
      }
    }
    // Without a pack in the shell, the one the build brings is better than none.
    if (this.holdsPack()) return;
    try {
      await this.installCards(await this.deps.bundled("cards"));
    } catch (err) {
      console.warn("[vault] bundled card pack not installed:", err);
    }
  }

  private async installCards(body: unknown): Promise<void> {
    await hostVaultSync({
      packB64: field(body, "pack"),
      sha256: field(body, "sha256"),
      resyncAfterSecs: dateTextSeconds(field(body, "resyncAfter")),
    });
    this.ready = true;
    this.fallBack = false;
    this.catalogue = null;
  }

  /** The launch check: a fresh stored pack is kept (and compared with the service's in the background); else a sync. */
  async refreshAndSyncOnLaunch(): Promise<void> {
    let digest: string | null = null;
    let fresh = false;
    try {
      const status = await hostVaultStatus();
      this.ready = status.ready === true;
      if (this.ready) {
        digest = typeof status.sha256 === "string" ? status.sha256 : null;
        const due = status.resyncAfterSecs;
        fresh = due !== 0 && Math.floor(this.deps.nowMs() / 1000) <= due;
      }
    } catch {
      // A status that cannot be had counts as not fresh.
    }
    if (fresh) {
      void this.checkServerPack(digest);
      return;
    }
    await this.syncVault();
  }

  /** Syncs when the service offers a pack other than the one noted. Silent on every failure. */
  async checkServerPack(digest: string | null): Promise<void> {
    const online = this.deps.online();
    if (!online) return;
    try {
      const res = await online("/api/pack/meta");
      if (!res.ok) return;
      const offered = field(await res.json(), "sha256");
      if (typeof offered !== "string" || offered === "" || offered === digest) return;
      console.info("[vault] server pack changed — re-syncing in background");
      await this.syncVault();
    } catch {
      // The stored pack stays in use.
    }
  }

  /** True when the shell holds a card pack, after one sync when it did not. */
  async ensureVaultReady(): Promise<boolean> {
    if (this.fallBack) return false;
    if (this.ready === null) {
      try {
        this.ready = (await hostVaultStatus()).ready === true;
      } catch {
        this.ready = false;
      }
    }
    if (this.ready) return true;
    await this.syncVault();
    return this.holdsPack();
  }

  // Read through a call: a sync may have changed the flag since it was narrowed.
  private holdsPack(): boolean {
    return this.ready === true;
  }

  /** The card catalogue (kept once loaded), or null. */
  async loadVaultCatalogue(): Promise<unknown> {
    if (this.fallBack) return null;
    if (this.catalogue !== null) return this.catalogue;
    this.catalogueLoad ??= this.fetchCatalogue().finally(() => {
      this.catalogueLoad = null;
    });
    return this.catalogueLoad;
  }

  private async fetchCatalogue(): Promise<unknown> {
    if (!(await this.ensureVaultReady())) return null;
    try {
      this.catalogue = await hostVaultGetCatalogue();
      return this.catalogue;
    } catch (err) {
      this.noteLocalFailure("[vault] catalogue load failed, falling back to API:", err);
      return null;
    }
  }

  /** Forgets the cached catalogue, so the next use loads it again. */
  forgetCachedCatalogue(): void {
    this.catalogue = null;
  }

  /** True when the shell holds the names pack, after installing it when it did not. */
  async ensureNamesReady(): Promise<boolean> {
    if (this.namesCatalogue !== null) return true;
    try {
      if ((await hostNamesStatus()) === true) return true;
    } catch {
      // Asked again through a sync.
    }
    this.namesSync ??= this.runNamesSync().finally(() => {
      this.namesSync = null;
    });
    return this.namesSync;
  }

  private async runNamesSync(): Promise<boolean> {
    const online = this.deps.online();
    if (online) {
      try {
        const res = await online("/api/pack?pack=names");
        if (!res.ok) throw new Error(`names pack HTTP ${res.status}`);
        await this.installNames(await res.json());
        return true;
      } catch (err) {
        console.warn("[vault] names sync failed:", err);
      }
    }
    try {
      await this.installNames(await this.deps.bundled("names"));
      return true;
    } catch (err) {
      console.warn("[vault] names sync failed:", err);
      return false;
    }
  }

  private async installNames(body: unknown): Promise<void> {
    const version = field(body, "version");
    await hostNamesSync({ packB64: field(body, "pack"), sha256: field(body, "sha256"), version: version ?? 1 });
  }

  /** The names catalogue (kept once loaded), or null. */
  async loadNamesCatalogue(): Promise<unknown> {
    if (this.namesCatalogue !== null) return this.namesCatalogue;
    if (!(await this.ensureNamesReady())) return null;
    try {
      this.namesCatalogue = await hostNamesGetCatalogue();
      return this.namesCatalogue;
    } catch (err) {
      console.warn("[vault] names catalogue load failed:", err);
      return null;
    }
  }

  /** Removes both packs from the shell and forgets what this page kept of them. */
  async clearVault(): Promise<void> {
    try {
      await hostVaultClear();
      await hostNamesClear();
    } catch (err) {
      console.warn("[vault] clear failed:", err);
    }
    this.ready = false;
    this.catalogue = null;
    this.namesCatalogue = null;
  }
}
