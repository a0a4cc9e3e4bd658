// State that a board edit can change but that lives outside the board record
// is put back by its own owner: each owner registers here once, every undo
// step keeps what each owner's `snapshot` answered, and undoing the step hands
// it back to `restore`.

/** One subsystem's state as undo keeps it. */
export interface UndoOwner<S = unknown> {
  /** The owner's name; one owner per name. */
  readonly id: string;
  /** The state now. Undo holds it until the step goes, so it must not change afterwards: a copy, or a value never changed in place. */
  snapshot(): S;
  /** Puts back a state that `snapshot` answered. */
  restore(state: S): void;
}

/** What each owner answered when a step was taken, by owner id. */
export type OwnerStates = ReadonlyMap<string, unknown>;

/** The owners of one window's undo, in the order they registered. */
export class UndoOwnerRegistry {
  private readonly owners: UndoOwner[] = [];

  /** Adds an owner; a second owner of the same id is an error. Answers its removal. */
  register<S>(owner: UndoOwner<S>): () => void {
    if (this.owners.some((o) => o.id === owner.id)) throw new Error(`undo owner "${owner.id}" is registered twice`);
    const entry = owner as UndoOwner;
    this.owners.push(entry);
    return () => {
      const i = this.owners.indexOf(entry);
      if (i >= 0) this.owners.splice(i, 1);
    };
  }

  /** Every owner's state now. */
  snapshot(): OwnerStates {
    return new Map(this.owners.map((o) => [o.id, o.snapshot()]));
  }

  /** Hands each owner its kept state; an owner that registered after the step was taken keeps its own. */
  restore(states: OwnerStates): void {
    for (const o of this.owners) if (states.has(o.id)) o.restore(states.get(o.id));
  }
}

/** The owners of the page's undo. */
export const undoOwners = new UndoOwnerRegistry();

/** Adds an owner to the page's undo; answers its removal. */
export function registerUndoOwner<S>(owner: UndoOwner<S>): () => void {
  return undoOwners.register(owner);
}
