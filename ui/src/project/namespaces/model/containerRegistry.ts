// The registry binds each project namespace to the one file on this
// computer that owns it, and remembers which namespace each path was given
// for which `containerId`, so a copy of a file never shares its original's
// storage.

import { isSafeId } from "../../../kit/ids";

/** The data-folder file of the registry. */
export const CONTAINER_REGISTRY_FILE = "qm-containers-v1.json";

// A `from` is compared, never used as a key; one far longer than any id is
// not worth keeping.
const MAX_FROM_LENGTH = 4096;

/** What a path was given: the namespace, and the `containerId` the file carried then. */
export interface PathBinding {
  id: string;
  from: string;
}

/** Namespace → owning path, and path → its binding. */
export interface ContainerRegistry {
  owners: Map<string, string>;
  byPath: Map<string, PathBinding>;
}

/** A registry with no entries. */
export function emptyContainerRegistry(): ContainerRegistry {
  return { owners: new Map(), byPath: new Map() };
}

function entriesOf(value: unknown): [string, unknown][] {
  return value && typeof value === "object" && !Array.isArray(value) ? Object.entries(value as Record<string, unknown>) : [];
}

/** The registry from its file's JSON: entries with unsafe namespaces or non-text paths are dropped; anything else reads as empty. */
export function normaliseContainerRegistry(value: unknown): ContainerRegistry {
  const registry = emptyContainerRegistry();
  const v = (value && typeof value === "object" ? value : {}) as Record<string, unknown>;
  for (const [ns, path] of entriesOf(v.owners)) {
    if (isSafeId(ns) && typeof path === "string" && path !== "") registry.owners.set(ns, path);
  }
  for (const [path, binding] of entriesOf(v.byPath)) {
    if (path === "" || !binding || typeof binding !== "object") continue;
    const { id, from } = binding as Record<string, unknown>;
    if (isSafeId(id) && typeof from === "string" && from.length <= MAX_FROM_LENGTH) registry.byPath.set(path, { id, from });
  }
  return registry;
}

/** The registry in its file's JSON form. */
export function containerRegistryJson(registry: ContainerRegistry): {
  owners: Record<string, string>;
  byPath: Record<string, PathBinding>;
} {
  return { owners: Object.fromEntries(registry.owners), byPath: Object.fromEntries(registry.byPath) };
}

/** Records that `path` owns `ns`, given for the `containerId` `from`. */
export function bindPath(registry: ContainerRegistry, path: string, ns: string, from: string): void {
  registry.owners.set(ns, path);
  registry.byPath.set(path, { id: ns, from: from.length <= MAX_FROM_LENGTH ? from : "" });
}

/** Moves every mention of `oldPath` to `newPath`; true when anything changed. */
export function movePathInRegistry(registry: ContainerRegistry, oldPath: string, newPath: string): boolean {
  if (oldPath === newPath) return false;
  let changed = false;
  for (const [ns, path] of registry.owners) {
    if (path === oldPath) {
      registry.owners.set(ns, newPath);
      changed = true;
    }
  }
  const binding = registry.byPath.get(oldPath);
  if (binding) {
    registry.byPath.delete(oldPath);
    registry.byPath.set(newPath, binding);
    changed = true;
  }
  return changed;
}
