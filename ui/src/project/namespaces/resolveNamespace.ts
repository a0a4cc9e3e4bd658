// Giving an opened file its namespace, and the copies that keep a copied
// file from sharing its original's storage. Copies never overwrite: a side
// file or key the target already has is left as it is.

import { hostDataFileExists, hostReadJson, hostWriteJson, IS_DESKTOP } from "../../bridge";
import { isSafeId, newUuid } from "../../kit/ids";
import { readStoredItem, writeStoredItem } from "./browserStorage";
import {
  BOARD_FILE_NAMES,
  BOARD_LS_NAMES,
  beatVersionsKeys,
  boardKeys,
  legacyBoardKeys,
  projectFileNames,
  projectLsKeys,
  sideFileOf,
  type ProjectKey,
} from "./model/projectKeys";
import {
  bindPath,
  CONTAINER_REGISTRY_FILE,
  containerRegistryJson,
  movePathInRegistry,
  normaliseContainerRegistry,
  type ContainerRegistry,
} from "./model/containerRegistry";

/**
 * The namespace an opened file works in. `legacy`: the file had no `containerId`. `copied`: the
 * storage of the file's own id was copied into a new namespace. `renewed`: the file's id could not
 * be used as a namespace (or, for a file kept apart, belongs to another file) and a fresh one was
 * given with nothing copied. After any of the three the file should be saved, so that it carries
 * its namespace.
 */
export interface NamespaceResolution {
  id: string;
  legacy: boolean;
  copied: boolean;
  renewed: boolean;
}

// Registry updates read the whole file and write it back whole; one at a time.
let registryChain: Promise<unknown> = Promise.resolve();

function serialised<T>(task: () => Promise<T>): Promise<T> {
  const run = registryChain.then(task, task);
  registryChain = run.catch(() => undefined);
  return run;
}

async function readRegistry(): Promise<ContainerRegistry> {
  return normaliseContainerRegistry(await hostReadJson(CONTAINER_REGISTRY_FILE));
}

async function writeRegistry(registry: ContainerRegistry): Promise<void> {
  await hostWriteJson(CONTAINER_REGISTRY_FILE, containerRegistryJson(registry));
}

async function copySideFile(from: ProjectKey, to: ProjectKey): Promise<void> {
  if (from === null || to === null || from === to) return;
  // Unknown counts as present: a file that may exist is never written over.
  if ((await hostDataFileExists(to)) !== false) return;
  const value = await hostReadJson(from);
  if (value === null) return;
  await hostWriteJson(to, value);
}

function copyStoredItem(from: ProjectKey, to: ProjectKey): void {
  if (from === null || to === null || from === to) return;
  if (readStoredItem(to) !== null) return;
  const value = readStoredItem(from);
  if (value !== null) writeStoredItem(to, value);
}

/** Copies each beat's kept versions from namespace `a` to `b` where `b` has none (side file first, then browser storage). */
export async function copyBeatVersions(a: string, b: string, beatIds: readonly string[]): Promise<void> {
  if (a === b || !isSafeId(a) || !isSafeId(b)) return;
  for (const beat of beatIds) {
    if (!isSafeId(beat)) continue;
    await copySideFile(beatVersionsKeys.file(a, beat), beatVersionsKeys.file(b, beat));
    copyStoredItem(beatVersionsKeys.ls(a, beat), beatVersionsKeys.ls(b, beat));
  }
}

/** Copies the storage of namespace `a` into `b` (beat versions, side files, browser storage), never overwriting `b`. */
export async function copyNamespaceStorage(
  a: string,
  b: string,
  boardIds: readonly string[],
  beatIds: readonly string[] = [],
): Promise<void> {
  if (a === b || !isSafeId(a) || !isSafeId(b)) return;
  await copyBeatVersions(a, b, beatIds);
  const fromFiles = projectFileNames(a, boardIds);
  const toFiles = projectFileNames(b, boardIds);
  for (let i = 0; i < fromFiles.length; i++) await copySideFile(fromFiles[i], toFiles[i]);
  const fromKeys = projectLsKeys(a, boardIds);
  const toKeys = projectLsKeys(b, boardIds);
  for (let i = 0; i < fromKeys.length; i++) copyStoredItem(fromKeys[i], toKeys[i]);
}

/** Copies the board keys written before namespaces into namespace `ns`, where `ns` has none. */
export async function migrateLegacyBoardKeys(ns: string, boardIds: readonly string[]): Promise<void> {
  if (!isSafeId(ns)) return;
  for (const board of boardIds) {
    if (!isSafeId(board)) continue;
    for (const name of BOARD_FILE_NAMES) {
      await copySideFile(sideFileOf(legacyBoardKeys[name](board)), sideFileOf(boardKeys[name](ns, board)));
    }
    for (const name of BOARD_LS_NAMES) copyStoredItem(legacyBoardKeys[name](board), boardKeys[name](ns, board));
  }
}

/**
 * Resolves the namespace of a file being opened from its `containerId` (else the fallback, its first
 * board's id), binding it to the path in the registry. A file whose id another path owns gets a new
 * namespace holding a copy of the storage; `forceCopy` (a backup opened as its own project) always does
 * and leaves the registry alone. `keepApart` (a shared copy, made without some material) copies nothing
 * from any other namespace, so what its maker left out does not come back from this computer's storage.
 */
export async function resolveNamespace(
  containerId: string | null | undefined,
  fallbackId: string,
  boardIds: readonly string[],
  path: string | null | undefined,
  forceCopy: boolean,
  beatIds: readonly string[] = [],
  keepApart = false,
): Promise<NamespaceResolution> {
  const legacy = !(typeof containerId === "string" && containerId !== "");
  const candidate = legacy ? fallbackId : (containerId as string);
  const usable = isSafeId(candidate);
  const renewed = !usable;
  const copyFrom = keepApart ? null : candidate;

  if (forceCopy) {
    const id = newUuid();
    if (usable && copyFrom !== null) await copyNamespaceStorage(copyFrom, id, boardIds, beatIds);
    if (legacy && !keepApart) await migrateLegacyBoardKeys(id, boardIds);
    return { id, legacy, copied: copyFrom !== null, renewed: renewed || copyFrom === null };
  }

  if (!IS_DESKTOP || !path) return { id: usable ? candidate : newUuid(), legacy, copied: false, renewed };

  return serialised(async () => {
    const registry = await readRegistry();
    const binding = registry.byPath.get(path);
    let id: string;
    let copied = false;
    let fresh = renewed;
    if (binding && binding.from === candidate) {
      id = binding.id;
      if (usable && copyFrom !== null) await copyBeatVersions(copyFrom, id, beatIds);
    } else if (!usable) {
      id = newUuid();
    } else {
      const owner = registry.owners.get(candidate);
      if (owner !== undefined && owner !== path) {
        id = newUuid();
        if (copyFrom !== null) {
          await copyNamespaceStorage(copyFrom, id, boardIds, beatIds);
          copied = true;
        } else {
          fresh = true;
        }
      } else {
        id = candidate;
      }
    }
    if (legacy && !keepApart) await migrateLegacyBoardKeys(id, boardIds);
    bindPath(registry, path, id, candidate);
    await writeRegistry(registry);
    return { id, legacy, copied, renewed: fresh };
  });
}

/** A new namespace for Save As: a copy of the current one's storage, bound to the new path. */
export async function newNamespaceFor(
  currentNs: string,
  boardIds: readonly string[],
  path: string | null | undefined,
  beatIds: readonly string[] = [],
): Promise<string> {
  const id = newUuid();
  if (isSafeId(currentNs)) await copyNamespaceStorage(currentNs, id, boardIds, beatIds);
  if (IS_DESKTOP && path) {
    await serialised(async () => {
      const registry = await readRegistry();
      bindPath(registry, path, id, id);
      await writeRegistry(registry);
    });
  }
  return id;
}

/** Lets a renamed file keep its namespace: the registry follows it to the new path. */
export async function moveNamespacePath(oldPath: string, newPath: string): Promise<void> {
  if (!IS_DESKTOP || !oldPath || !newPath || oldPath === newPath) return;
  await serialised(async () => {
    const registry = await readRegistry();
    if (movePathInRegistry(registry, oldPath, newPath)) await writeRegistry(registry);
  });
}

/** The namespace given to a path, or null. */
export async function namespaceOfPath(path: string): Promise<string | null> {
  if (!IS_DESKTOP) return null;
  return (await readRegistry()).byPath.get(path)?.id ?? null;
}

/** The path that owns a namespace, or null. */
export async function pathOfNamespace(ns: string): Promise<string | null> {
  if (!IS_DESKTOP) return null;
  return (await readRegistry()).owners.get(ns) ?? null;
}

/** Whether any path owns the namespace. */
export async function namespaceHasOwner(ns: string): Promise<boolean> {
  if (!IS_DESKTOP) return false;
  return (await readRegistry()).owners.has(ns);
}
