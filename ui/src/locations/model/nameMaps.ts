// Records keyed by a location's name have no prototype, so a place the writer
// called "__proto__" or "constructor" is an entry like any other.

export type NameMap<T> = Record<string, T>;

export function nameMap<T>(): NameMap<T> {
  return Object.create(null) as NameMap<T>;
}

/** Sets an entry without going through any setter of the object. */
export function setEntry<T>(map: NameMap<T>, key: string, value: T): void {
  Object.defineProperty(map, key, { value, writable: true, enumerable: true, configurable: true });
}

export function hasEntry(map: object, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(map, key);
}
