import { isQuotaExceeded, pageStorage } from "../../kit/storage";
// Browser storage (shared by every window of the application), one key at a
// time: a failure touches only that key. A write refused because storage is
// full tells the planner, which asks the writer to free space.

/** The window event sent when browser storage is full. */
export const QUOTA_EXCEEDED_EVENT = "qm-quota-exceeded";

const storage = pageStorage;

/** The stored text of a key, or null when absent or unreadable. */
export function readStoredItem(key: string): string | null {
  try {
    return storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** Stores a text under a key; false when refused (a full storage also sends the quota event). */
export function writeStoredItem(key: string, value: string): boolean {
  const s = storage();
  if (!s) return false;
  try {
    s.setItem(key, value);
    return true;
  } catch (err) {
    if (isQuotaExceeded(err) && typeof window !== "undefined") window.dispatchEvent(new Event(QUOTA_EXCEEDED_EVENT));
    return false;
  }
}

/** Removes a key; failures are ignored. */
export function removeStoredItem(key: string): void {
  try {
    storage()?.removeItem(key);
  } catch {
    // One key that cannot be removed does not stop the others.
  }
}

/** Every key in browser storage at this moment. */
export function storedKeys(): string[] {
  const s = storage();
  if (!s) return [];
  const keys: string[] = [];
  try {
    for (let i = 0; i < s.length; i++) {
      const k = s.key(i);
      if (k !== null) keys.push(k);
    }
  } catch {
    // A storage that cannot be listed has nothing to sweep.
  }
  return keys;
}
