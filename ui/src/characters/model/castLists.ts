// The lists drawn from the boards: the cast, its scene counts and pairs,
// a slot's cast, every location and a slot's locations. "The boards" are
// every board of the project, the active one in its live form.

import { isSceneCard, type Board } from "../../planner/model";
import { isPlainObject } from "../../kit/json";

const codeUnitOrder = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);
const asList = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const isName = (v: unknown): v is string => typeof v === "string" && v !== "";

/** One card of a board as the cast lists read it. */
interface CastCard {
  kind: unknown;
  mode: unknown;
  chars: unknown;
}

function* cardsOf(board: Board): Generator<CastCard> {
  const kinds = asList(board.slotIds);
  const stacks = asList(board.slotStacks);
  const slotChars = asList(board.sceneChars);
  const stackChars = asList(board.stackChars);
  const slotModes = asList(board.slotModes);
  const stackModes = asList(board.stackModes);
  const n = Math.max(kinds.length, slotChars.length, stacks.length);
  for (let i = 0; i < n; i++) {
    yield { kind: kinds[i], mode: slotModes[i], chars: slotChars[i] };
    const stack = asList(stacks[i]);
    const chars = asList(stackChars[i]);
    const modes = asList(stackModes[i]);
    for (let j = 0; j < Math.max(stack.length, chars.length); j++) yield { kind: stack[j], mode: modes[j], chars: chars[j] };
  }
}

/** The distinct names a card names. */
function namesOn(card: CastCard): string[] {
  return [...new Set(asList(card.chars).filter(isName))];
}

// Boards are replaced, never changed in place, so a board's names are read once: after an edit only the
// edited board is read again.
const castOfBoard = new WeakMap<Board, readonly string[]>();
const locationsOfBoard = new WeakMap<Board, readonly string[]>();

function boardCast(board: Board): readonly string[] {
  let names = castOfBoard.get(board);
  if (names === undefined) {
    const found = new Set<string>();
    for (const card of cardsOf(board)) for (const n of asList(card.chars)) if (isName(n)) found.add(n);
    names = [...found];
    castOfBoard.set(board, names);
  }
  return names;
}

/** Every character: the names on any card of any board and the characters added without a scene, once each, in code-unit order. */
export function castNames(boards: readonly Board[], extraChars: readonly string[]): string[] {
  const out = new Set<string>();
  for (const b of boards) for (const n of boardCast(b)) out.add(n);
  for (const n of extraChars) if (isName(n)) out.add(n);
  return [...out].sort(codeUnitOrder);
}

/** The cast in the writer's order: the pill order's names that are in the cast, then the rest. */
export function orderedCast(cast: readonly string[], pillOrder: readonly string[]): string[] {
  const inCast = new Set(cast);
  const first = [...new Set(pillOrder.filter((n) => inCast.has(n)))];
  const placed = new Set(first);
  return [...first, ...cast.filter((n) => !placed.has(n))];
}

function isCountedScene(card: CastCard): boolean {
  return typeof card.kind === "number" && isSceneCard(card.kind) && card.mode !== "research";
}

/** The scene cards of every board that name each character; research cards and cards that are no scene are left out. */
export function castSceneCounts(boards: readonly Board[]): Map<string, number> {
  const out = new Map<string, number>();
  for (const b of boards) {
    for (const card of cardsOf(b)) {
      if (!isCountedScene(card)) continue;
      for (const n of namesOn(card)) out.set(n, (out.get(n) ?? 0) + 1);
    }
  }
  return out;
}

/** The key of a pair of names: both in code-unit order joined by "|||". */
export function pairKey(a: string, b: string): string {
  return a < b ? `${a}|||${b}` : `${b}|||${a}`;
}

/** The scene cards each pair of characters shares, by `pairKey`. */
export function castPairCounts(boards: readonly Board[]): Map<string, number> {
  const out = new Map<string, number>();
  for (const b of boards) {
    for (const card of cardsOf(b)) {
      if (!isCountedScene(card)) continue;
      const names = namesOn(card);
      for (let i = 0; i < names.length; i++) {
        for (let j = i + 1; j < names.length; j++) {
          const key = pairKey(names[i], names[j]);
          out.set(key, (out.get(key) ?? 0) + 1);
        }
      }
    }
  }
  return out;
}

/** The distinct characters of a slot: its own card's and its stacked cards'. */
export function sceneCast(board: Board, slot: number): string[] {
  const out = new Set<string>();
  for (const n of asList(asList(board.sceneChars)[slot])) if (isName(n)) out.add(n);
  for (const list of asList(asList(board.stackChars)[slot])) for (const n of asList(list)) if (isName(n)) out.add(n);
  return [...out];
}

function boardLocations(board: Board): readonly string[] {
  let out = locationsOfBoard.get(board);
  if (out === undefined) {
    const found: string[] = [];
    for (const v of asList(board.slotLocations)) if (isName(v)) found.push(v);
    for (const list of asList(board.stackLocations)) for (const v of asList(list)) if (isName(v)) found.push(v);
    out = found;
    locationsOfBoard.set(board, out);
  }
  return out;
}

/** Every location: the names on any board, the locations added without a scene and the non-blank profile keys, in locale order. */
export function allLocations(boards: readonly Board[], extraLocations: readonly string[], locationProfiles: unknown): string[] {
  const out = new Set<string>();
  for (const b of boards) for (const n of boardLocations(b)) out.add(n);
  for (const n of extraLocations) if (isName(n)) out.add(n);
  if (isPlainObject(locationProfiles)) for (const k of Object.keys(locationProfiles)) if (k.trim() !== "") out.add(k);
  return [...out].sort((a, b) => a.localeCompare(b));
}

/** A slot's location followed by its stacked cards', once each; null when there are none. */
export function locationsOfSlot(board: Board, slot: number): string[] | null {
  const out = new Set<string>();
  const own = asList(board.slotLocations)[slot];
  if (isName(own)) out.add(own);
  for (const v of asList(asList(board.stackLocations)[slot])) if (isName(v)) out.add(v);
  return out.size > 0 ? [...out] : null;
}

/** Each board but the active one with its locations: slot locations, then every stacked card's. */
export function otherBoardLocs(boards: readonly Board[], activeId: string | null): { name: string; locs: (string | null)[] }[] {
  return boards
    .filter((b) => b.id !== activeId)
    .map((b) => ({
      name: b.name,
      locs: [
        ...asList(b.slotLocations).map((v) => (isName(v) ? v : null)),
        ...asList(b.stackLocations).flatMap((l) => asList(l).map((v) => (isName(v) ? v : null))),
      ],
    }));
}

/** For each character, its profile entries linked to the slot (negative references ignored). */
export function profileMotivationsOf(
  charProfiles: Readonly<Record<string, unknown>>,
  slot: number,
): Record<string, Record<string, unknown>[]> {
  const out: Record<string, Record<string, unknown>[]> = {};
  if (slot < 0) return out;
  for (const [name, list] of Object.entries(charProfiles)) {
    const linked = asList(list).filter((e): e is Record<string, unknown> => isPlainObject(e) && asList(e.sceneRefs).includes(slot));
    if (linked.length > 0) out[name] = linked;
  }
  return out;
}
