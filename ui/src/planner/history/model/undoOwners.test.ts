import { describe, expect, it } from "vitest";
import { UndoOwnerRegistry, type UndoOwner } from "./undoOwners";

function owner(id: string, start: number): UndoOwner<number> & { value: number } {
  return {
    id,
    value: start,
    snapshot() {
      return this.value;
    },
    restore(state) {
      this.value = state;
    },
  };
}

describe("undo owners", () => {
  it("hands every owner back what it answered when the step was taken", () => {
    const reg = new UndoOwnerRegistry();
    const a = owner("a", 1);
    const b = owner("b", 10);
    reg.register(a);
    reg.register(b);
    const step = reg.snapshot();
    a.value = 2;
    b.value = 20;
    reg.restore(step);
    expect([a.value, b.value]).toEqual([1, 10]);
  });

  it("leaves an owner registered after the step with its own state, and forgets a removed one", () => {
    const reg = new UndoOwnerRegistry();
    const a = owner("a", 1);
    const remove = reg.register(a);
    const step = reg.snapshot();
    const late = owner("late", 5);
    reg.register(late);
    late.value = 6;
    remove();
    a.value = 2;
    reg.restore(step);
    expect([a.value, late.value]).toEqual([2, 6]);
  });

  it("refuses a second owner of a name already registered", () => {
    const reg = new UndoOwnerRegistry();
    reg.register(owner("a", 1));
    expect(() => reg.register(owner("a", 2))).toThrow(/registered twice/);
  });
});
