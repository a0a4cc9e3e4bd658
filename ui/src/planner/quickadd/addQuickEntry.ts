// Adds a quick-added entry to the open project. A character goes through the
// characters' records (its colour through their one colour pick, and their
// store copies the list to browser storage), a location through the owner of
// the locations' list (which copies it); every other list is a project key
// the session holds, copied here to its storage key. A copy that cannot
// be written is left behind: the list in memory has the entry and the next
// save writes it to the file.

import type { CharacterService } from "../../characters";
import { colourForNewCharacter } from "../../characters";
import type { KeyValueStorage } from "../../kit/storage";
import { focusLocation, withExtraLocation } from "../../locations";
import { projectKeys } from "../../project/namespaces";
import type { ContributedKey } from "../../project/record";
import { QUICK_ADD_KINDS, newQuickEntry, quickAddId, type QuickAddKind } from "./model";
import type { PanelId } from "../toolbar";

/** What a quick add reads and writes of the open project; a session without the held keys takes characters alone. */
export interface QuickAddProject {
  getState(): { ready: boolean; namespace: string };
  projectValue?(key: ContributedKey): unknown;
  setHeldValue?(key: ContributedKey, value: unknown): boolean;
  markUnsaved?(): void;
}

/** Where a quick add writes and what it reads the time and chance from. */
export interface QuickAddDeps {
  project: QuickAddProject;
  characters: Pick<CharacterService, "records" | "allChars" | "store">;
  storage: KeyValueStorage | null;
  now?: () => number;
  random?: () => number;
}

function addCharacter(deps: QuickAddDeps, name: string): void {
  const { characters } = deps;
  const records = characters.records();
  const colour = colourForNewCharacter(name, records.charColors, characters.allChars());
  const change = {
    // A name already listed is listed again: the list keeps every add.
    extraChars: [...records.extraChars, name],
    ...(colour ? { charColors: { ...records.charColors, [name]: colour } } : {}),
  };
  if (characters.store.update(change)) deps.project.markUnsaved?.();
}

/** A location goes to the owner of the locations' list, which keeps it in shape and copies it to storage. */
function addLocation(project: QuickAddProject, name: string): boolean {
  const held = project.projectValue?.("extraLocations");
  const list = Array.isArray(held) ? held.filter((v): v is string => typeof v === "string") : [];
  return project.setHeldValue?.("extraLocations", withExtraLocation(list, name)) ?? false;
}

/** Appends to a held list and copies it to storage; false when the session keeps no such list. */
function addToList(deps: QuickAddDeps, kind: QuickAddKind, entry: unknown): boolean {
  const { project, storage } = deps;
  const { listKey, storageKey } = QUICK_ADD_KINDS[kind];
  const held = project.projectValue?.(listKey);
  const list = [...(Array.isArray(held) ? held : []), entry];
  if (!project.setHeldValue?.(listKey, list)) return false;
  const key = projectKeys[storageKey](project.getState().namespace);
  if (key === null || !storage) return true;
  try {
    storage.setItem(key, JSON.stringify(list));
  } catch {
    // A full storage keeps its older copy.
  }
  return true;
}

/**
 * Adds an entry of `kind` for `text`; the panel that shows it, or null when
 * nothing was added (the trimmed text is empty, or no project is open).
 */
export function addQuickEntry(deps: QuickAddDeps, kind: QuickAddKind, text: string): PanelId | null {
  const clean = text.trim();
  if (clean === "" || !deps.project.getState().ready) return null;
  const id = quickAddId((deps.now ?? Date.now)(), (deps.random ?? Math.random)());
  if (kind === "character") addCharacter(deps, clean);
  else if (kind === "location") {
    if (!addLocation(deps.project, clean)) return null;
    // The Location Engine opens on the new place.
    focusLocation(clean);
  } else if (!addToList(deps, kind, newQuickEntry(kind, clean, id))) return null;
  return QUICK_ADD_KINDS[kind].panel;
}
