// The small rewrites the name table is built from: each takes a value that
// may hold a name and gives it back with the name renamed (`to` a text) or
// removed (`to` null). A value that does not change comes back as the same
// object, so a rename over a large project copies only what it touches.

import { isPlainObject } from "../../kit/json";

/** Renames `name` to `to` in a value, or removes it when `to` is null. */
export type Rewrite = (value: unknown, name: string, to: string | null) => unknown;

type Item = Record<string, unknown>;

/** Maps an array entry by entry; the same array when no entry changed. */
function mapSame(list: readonly unknown[], f: (v: unknown) => unknown): unknown[] | null {
  let out: unknown[] | null = null;
  for (let i = 0; i < list.length; i++) {
    const v = f(list[i]);
    if (v !== list[i]) {
      out ??= list.slice();
      out[i] = v;
    }
  }
  return out;
}

/** A list of names: renamed in place (once), or the name left out. */
export const nameList: Rewrite = (value, name, to) => {
  if (!Array.isArray(value) || !value.includes(name)) return value;
  if (to === null) return value.filter((v) => v !== name);
  const out: unknown[] = [];
  for (const v of value) {
    const next = v === name ? to : v;
    if (!out.includes(next) || typeof next !== "string") out.push(next);
  }
  return out;
};

/** A list of names on a card: as `nameList`, and null once it is empty. */
export const cardNames: Rewrite = (value, name, to) => {
  const next = nameList(value, name, to);
  return Array.isArray(next) && next !== value && next.length === 0 ? null : next;
};

/** One name: renamed, or null when removed. */
export const nameValue: Rewrite = (value, name, to) => (value === name ? to : value);

/** An object keyed by name: the entry moves to the new key (the last in key order) or goes. */
export const nameKeys: Rewrite = (value, name, to) => {
  if (!isPlainObject(value) || !Object.prototype.hasOwnProperty.call(value, name)) return value;
  // Copied with its own prototype (maps keyed by name have none) and entries
  // defined, not assigned, so a name like "__proto__" moves like any other.
  const out = Object.create(Object.getPrototypeOf(value) as object | null) as Item;
  const put = (key: string, v: unknown) =>
    Object.defineProperty(out, key, { value: v, writable: true, enumerable: true, configurable: true });
  for (const key of Object.keys(value)) if (key !== name) put(key, value[key]);
  if (to !== null) put(to, value[name]);
  return out;
};

/** As `nameKeys`, but an entry already under the new key keeps its own value. */
export const nameKeysKeepingTarget: Rewrite = (value, name, to) => {
  if (
    to !== null &&
    isPlainObject(value) &&
    Object.prototype.hasOwnProperty.call(value, to) &&
    value[to] !== undefined &&
    value[to] !== null
  ) {
    return nameKeys(value, name, null);
  }
  return nameKeys(value, name, to);
};

/** A slot-keyed map of names (the motivations of one slot): its keys renamed; null once it is empty. */
export const slotNameKeys: Rewrite = (value, name, to) => {
  const next = nameKeys(value, name, to);
  return next !== value && isPlainObject(next) && Object.keys(next).length === 0 ? null : next;
};

/** A per-slot array whose entries `inner` rewrites. */
export function perSlot(inner: Rewrite): Rewrite {
  return (value, name, to) => (Array.isArray(value) ? (mapSame(value, (v) => inner(v, name, to)) ?? value) : value);
}

/** A per-slot array of stacks whose stacked cards' entries `inner` rewrites. */
export function perStackCard(inner: Rewrite): Rewrite {
  return perSlot(perSlot(inner));
}

/** A member of an object rewritten by `inner`; an object without it is left as it is. */
export function member(key: string, inner: Rewrite): Rewrite {
  return (value, name, to) => {
    if (!isPlainObject(value) || !(key in value)) return value;
    const next = inner(value[key], name, to);
    return next === value[key] ? value : { ...value, [key]: next };
  };
}

/** A list of objects whose members `fields` each hold a list of names (or one name). */
export function itemLists(...fields: string[]): Rewrite {
  return perSlot((item, name, to) => {
    let out = item;
    for (const f of fields) out = member(f, (v, n, t) => (Array.isArray(v) ? nameList(v, n, t) : nameValue(v, n, t)))(out, name, to);
    return out;
  });
}

/** A list of objects rewritten by `inner`, each dropped when `drop` says so after a removal. */
function itemsDropping(inner: (item: Item, name: string, to: string | null) => Item | null): Rewrite {
  return (value, name, to) => {
    if (!Array.isArray(value)) return value;
    let changed = false;
    const out: unknown[] = [];
    for (const item of value) {
      if (!isPlainObject(item)) {
        out.push(item);
        continue;
      }
      const next = inner(item, name, to);
      if (next !== item) changed = true;
      if (next !== null) out.push(next);
    }
    return changed ? out : value;
  };
}

const names = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

/** A list of objects naming a character in `char`: those of the name renamed, or left out; the same list when none is. */
function byCharacter<T>(value: T, name: string, to: string | null): T | unknown[] {
  if (!Array.isArray(value) || !value.some((e) => isPlainObject(e) && e.char === name)) return value;
  const its = (e: unknown) => isPlainObject(e) && e.char === name;
  return to === null ? value.filter((e) => !its(e)) : value.map((e) => (its(e) ? { ...(e as Item), char: to } : e));
}

/** Character Map relationships: both ends and the members; on removal one that loses an end goes, and one left with fewer than two members goes unless both ends stand. */
export const relationships: Rewrite = itemsDropping((rel, name, to) => {
  if (to === null && (rel.charA === name || rel.charB === name)) return null;
  let out = rel;
  for (const end of ["charA", "charB"] as const) if (out[end] === name) out = { ...out, [end]: to };
  if (names(out.chars).includes(name)) {
    const chars = nameList(out.chars, name, to) as unknown[];
    out = { ...out, chars };
    if (to === null && chars.length < 2 && !(typeof out.charA === "string" && typeof out.charB === "string")) return null;
  }
  return out;
});

/** Matrix links: both ends and each entry's character; on removal one that loses an end goes, and one left with fewer than two entries goes. */
export const matrixLinks: Rewrite = itemsDropping((link, name, to) => {
  if (to === null && (link.charA === name || link.charB === name)) return null;
  let out = link;
  for (const end of ["charA", "charB"] as const) if (out[end] === name) out = { ...out, [end]: to };
  const entries = byCharacter(out.entries, name, to);
  if (entries === out.entries) return out;
  if (to === null && (entries as unknown[]).length < 2) return null;
  return { ...out, entries };
});

/** Perceptions: the focal character and each response's; on removal the focal character's go and the others lose its responses. */
export const perceptions: Rewrite = itemsDropping((item, name, to) => {
  if (item.focalChar === name && to === null) return null;
  const out = item.focalChar === name ? { ...item, focalChar: to } : item;
  const responses = byCharacter(out.responses, name, to);
  return responses === out.responses ? out : { ...out, responses };
});

/** Map routes {a, b}: ends renamed and routes whose ends became one dropped; on removal every route touching the name goes. */
export const routeEnds: Rewrite = itemsDropping((route, name, to) => {
  if (route.a !== name && route.b !== name) return route;
  if (to === null) return null;
  const out = { ...route, a: route.a === name ? to : route.a, b: route.b === name ? to : route.b };
  return out.a === out.b ? null : out;
});

/** Pairs [a, b] of names: as `routeEnds`. */
export const namePairs: Rewrite = (value, name, to) => {
  if (!Array.isArray(value)) return value;
  let changed = false;
  const out: unknown[] = [];
  for (const pair of value) {
    if (!Array.isArray(pair) || !pair.includes(name)) {
      out.push(pair);
      continue;
    }
    changed = true;
    if (to === null) continue;
    const next = pair.map((v) => (v === name ? to : v));
    if (!(next.length === 2 && next[0] === next[1])) out.push(next);
  }
  return changed ? out : value;
};

/** Story objects' steps: each `holder` of the name renamed; on removal it goes, and a step left saying nothing goes with it. */
export const stepHolders: Rewrite = perSlot((item, name, to) =>
  member("steps", (steps) => {
    if (!isPlainObject(steps) || !Object.values(steps).some((s) => isPlainObject(s) && s.holder === name)) return steps;
    const out: Item = {};
    for (const [uid, s] of Object.entries(steps)) {
      if (!isPlainObject(s) || s.holder !== name) {
        out[uid] = s;
        continue;
      }
      const next: Item = { ...s, holder: to };
      const says =
        (typeof next.note === "string" && next.note.trim() !== "") ||
        next.color != null ||
        (next.event != null && next.event !== "appears");
      if (to !== null || says) out[uid] = next;
    }
    return out;
  })(item, name, to),
);
