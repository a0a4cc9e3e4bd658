import { afterEach, describe, expect, it } from "vitest";
import type { Board } from "./board";
import { followCards } from "./followCards";
import { permuteSlots } from "./permuteSlots";
import { registerSlotCarrier, slotCarriers, type SlotCarrier } from "./slotCarriers";
import { insertPermutation, removePermutation, type SlotScope } from "./slotMap";

// A subsystem that keeps its own pointers at cards of the active board, beside the board.
type Pin = { slot: number | null; stack: number | null; uid: string };
type Scope = SlotScope & { pins?: Pin[] };

const pinCarrier: SlotCarrier = {
  id: "pins",
  remap: (scope, map) => {
    const pins = (scope as Scope).pins;
    return pins ? { ...scope, pins: pins.map((p) => ({ ...p, slot: p.slot === null ? null : map.to(p.slot) })) } : scope;
  },
  follow: (scope, follow) => {
    const pins = (scope as Scope).pins;
    return pins ? { ...scope, pins: pins.map((p) => ({ ...p, ...(p.slot === null ? {} : follow(p.slot, p.stack, p.uid)) })) } : scope;
  },
};

const board = (extra: Partial<Board> = {}): Board => ({
  id: "b",
  name: "B",
  slotIds: [-1, -1, -1],
  slotUids: ["a", "b", "c"],
  slotStacks: [null, null, null],
  stackUids: [null, null, null],
  ...extra,
});
const pins = (...slots: number[]): Pin[] => slots.map((slot) => ({ slot, stack: null, uid: "abc"[slot] }));

let remove: (() => void) | null = null;
afterEach(() => {
  remove?.();
  remove = null;
});

describe("slot carriers", () => {
  it.each<[string, (number | null)[], (number | null)[]]>([
    ["an inserted slot moves the pins after it", insertPermutation(3, 1), [0, 2, 3]],
    ["a removed slot clears its pin", removePermutation(3, 1), [0, null, 1]],
    ["a reorder takes each pin with its slot", [2, 0, 1], [1, 2, 0]],
  ])("a registered carrier is run by every permutation: %s", (_name, order, expected) => {
    remove = registerSlotCarrier(pinCarrier);
    const scope: Scope = { board: board(), pins: pins(0, 1, 2) };
    const out = permuteSlots(scope, order) as Scope;
    expect(out.pins!.map((p) => p.slot)).toEqual(expected);
  });

  it("a registered carrier follows its cards into a stack, and stops once removed", () => {
    remove = registerSlotCarrier(pinCarrier);
    const before = board();
    const after = board({
      slotIds: [null, -1, -1],
      slotUids: [null, "b", "c"],
      slotStacks: [null, [-1], null],
      stackUids: [null, ["a"], null],
    });
    const scope: Scope = { board: after, pins: pins(0, 2) };
    expect((followCards(scope, before) as Scope).pins).toEqual([
      { slot: 1, stack: 0, uid: "a" },
      { slot: 2, stack: null, uid: "c" },
    ]);
    remove();
    remove = null;
    expect((followCards(scope, before) as Scope).pins).toEqual(scope.pins);
    expect((permuteSlots(scope, [2, 0, 1]) as Scope).pins).toEqual(scope.pins);
  });

  it("refuses a second carrier of a name already registered", () => {
    expect(() => registerSlotCarrier({ ...pinCarrier, id: slotCarriers()[0].id })).toThrow(/registered twice/);
  });
});
