// The shell's content-pack store: receiving, reporting and clearing the
// card and names packs, and reading cards and catalogues from them. Each
// call rejects with the shell's error text; the pack loader decides what a
// failure means.

import { platformCall } from "./platform";

/** The card pack's state as the shell reports it. */
export interface VaultStatus {
  ready: boolean;
  version: number | null;
  sha256: string | null;
  resyncAfterSecs: number;
  techniqueCount: number;
  psychCount: number;
}

/** A pack in its transport form, as the online service (or the build) hands it over. */
export interface PackUpload {
  packB64: unknown;
  sha256: unknown;
}

export function hostVaultStatus(): Promise<VaultStatus> {
  return platformCall<VaultStatus>("vault_status");
}

/** Verifies, stores and loads a card pack; `resyncAfterSecs` is Unix seconds, 0 for none. */
export function hostVaultSync(pack: PackUpload & { resyncAfterSecs: number }): Promise<VaultStatus> {
  return platformCall<VaultStatus>("vault_sync", { ...pack });
}

export function hostNamesStatus(): Promise<boolean> {
  return platformCall<boolean>("names_status");
}

/** Verifies, stores and loads a names pack. */
export function hostNamesSync(pack: PackUpload & { version: unknown }): Promise<void> {
  return platformCall<void>("names_sync", { ...pack });
}

export function hostVaultClear(): Promise<void> {
  return platformCall<void>("vault_clear");
}

export function hostNamesClear(): Promise<void> {
  return platformCall<void>("names_clear");
}

/** The whole card catalogue, every card in its slim form. */
export function hostVaultGetCatalogue(): Promise<unknown> {
  return platformCall("vault_get_catalogue");
}

/** Full technique records for the ids the pack holds, in the order asked. */
export function hostVaultGetTechniques(ids: readonly number[]): Promise<unknown> {
  return platformCall("vault_get_techniques", { ids: [...ids] });
}

/** Full psychology cards for the ids the pack holds, in the order asked. */
export function hostVaultGetPsych(ids: readonly number[]): Promise<unknown> {
  return platformCall("vault_get_psych", { ids: [...ids] });
}

/** The whole names catalogue. */
export function hostNamesGetCatalogue(): Promise<unknown> {
  return platformCall("names_get_catalogue");
}
