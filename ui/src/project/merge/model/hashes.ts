// The hashes and canonical texts a fingerprint is made of. A fingerprint
// travels inside a collaboration copy and is compared with one made here
// later, so every text below must come out the same on both sides.

/** The 32-bit text hash (start 5381; times 33, then XOR each UTF-16 unit), in base 36. */
export function textHash(text: string): string {
  let h = 5381;
  for (let i = 0; i < text.length; i++) h = (Math.imul(h, 33) ^ text.charCodeAt(i)) >>> 0;
  return h.toString(36);
}

function sortedForm(value: unknown): unknown {
  if (value === null || typeof value !== "object") return value;
  if (Array.isArray(value)) return value.map(sortedForm);
  const obj = value as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  for (const k of Object.keys(obj).sort()) put(out, k, sortedForm(obj[k]));
  return out;
}

/**
 * The JSON text of a value; an absent value gives "null". Members are
 * written sorted by key: the two sides of a merge build their records in
 * different programs' runs, and an item whose members merely come in
 * another order holds the same thing.
 */
export function valueText(value: unknown): string {
  if (value === null || typeof value !== "object") return JSON.stringify(value) ?? "null";
  return JSON.stringify(sortedForm(value)) ?? "null";
}

/** The members that say where an item sits, not what it holds. */
const POSITION_KEYS = new Set([
  "raisedAt",
  "stages",
  "answeredAt",
  "resolvedAt",
  "plantedAt",
  "appearances",
  "payoffAt",
  "stackIdx",
  "stageStacks",
  "appearanceStacks",
  "answeredStackIdx",
  "payoffStackIdx",
  "resolvedStackIdx",
  "slotIndex",
  "stackPos",
  "cardUid",
  "stageCardUids",
  "endCardUid",
  "boardId",
  "stageBoardIds",
  "endBoardId",
]);

/** Sets a member as the object's own, even one named "__proto__" (names come from the file). */
export function put(obj: Record<string, unknown>, key: string, value: unknown): void {
  if (key === "__proto__") Object.defineProperty(obj, key, { value, enumerable: true, writable: true, configurable: true });
  else obj[key] = value;
}

/** The object's own member, never one inherited from the prototype. */
export function own(obj: unknown, key: string): unknown {
  return obj !== null && typeof obj === "object" && Object.prototype.hasOwnProperty.call(obj, key)
    ? (obj as Record<string, unknown>)[key]
    : undefined;
}

const WHOLE_NUMBER = /^(0|[1-9][0-9]*)$/;

function contentForm(value: unknown): unknown {
  if (value === null || typeof value !== "object") return value;
  if (Array.isArray(value)) return value.map(contentForm);
  const obj = value as Record<string, unknown>;
  const keys = Object.keys(obj);
  if (keys.length > 0 && keys.every((k) => WHOLE_NUMBER.test(k))) {
    // An object used as a sparse list (slot number → value) reads as the list it stands for.
    return keys
      .map(Number)
      .sort((a, b) => a - b)
      .map((k) => contentForm(obj[String(k)]));
  }
  const out: Record<string, unknown> = {};
  for (const k of keys.sort()) if (!POSITION_KEYS.has(k)) put(out, k, contentForm(obj[k]));
  return out;
}

/** The value text with members sorted, number-keyed objects read as lists and every position member dropped. */
export function contentText(value: unknown): string {
  return JSON.stringify(contentForm(value)) ?? "null";
}

function isEmptyMember(v: unknown): boolean {
  return v === null || v === undefined || (Array.isArray(v) && v.length === 0);
}

/** A value with members sorted and nulls, absent values and empty lists dropped, at every depth. */
export function prunedForm(value: unknown): unknown {
  if (value === null || typeof value !== "object") return value;
  if (Array.isArray(value)) return value.map(prunedForm);
  const obj = value as Record<string, unknown>;
  const out: Record<string, unknown> = {};
  for (const k of Object.keys(obj).sort()) if (!isEmptyMember(obj[k])) put(out, k, prunedForm(obj[k]));
  return out;
}

/** The value text of the pruned form. */
export function prunedText(value: unknown): string {
  return JSON.stringify(prunedForm(value)) ?? "null";
}
