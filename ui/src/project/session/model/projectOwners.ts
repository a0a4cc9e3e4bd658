// The owners of the project record's keys, in one table: each subsystem
// plugs in with the keys it owns, takes their values when a project opens,
// gives their live values when it is saved and empties itself when the
// project closes. Keys whose owner is not plugged in are held here exactly
// as they were handed back, so opening and saving never loses them.

import { CONTRIBUTED_KEY_DEFAULTS, type ContributedKey, type ProjectKeyContributor } from "../../record";

/** What an owner is told when its keys are handed back. */
export interface HandBackContext {
  /** The namespace the project now works in. */
  namespace: string;
  /** The project file's path, or null (a new or separate project). */
  path: string | null;
  activeBoardId: string;
  /** The whole opened record, after its ids were checked and its boards upgraded ({} for a new project). */
  record: Readonly<Record<string, unknown>>;
}

/** One owner of project keys. */
export interface ProjectKeyOwner {
  /** Names the owner in error texts. */
  readonly owner: string;
  readonly keys: readonly ContributedKey[];
  /** Takes the values of its keys from an opened project (defaults filled in); the project is ready once it settles. */
  receive(values: Partial<Record<ContributedKey, unknown>>, context: HandBackContext): void | Promise<void>;
  /** The live values of its keys for a save; a missing key takes its default. */
  read(): Partial<Record<ContributedKey, unknown>>;
  /** Forgets the project (Close Project). */
  reset(): void;
  /** Takes a changed value of one of its keys from a part of the page that writes the key without knowing its owner. */
  write?(values: Partial<Record<ContributedKey, unknown>>): void;
}

/** The owners table of the open project. */
export class ProjectOwners {
  private readonly owners: ProjectKeyOwner[] = [];
  private readonly byKey = new Map<ContributedKey, ProjectKeyOwner>();
  /** Values of keys no owner has claimed, as last handed back or changed. */
  private readonly held = new Map<ContributedKey, unknown>();

  /** Plugs an owner in; it takes over its keys' held values at once. Returns the function that unplugs it. */
  register(owner: ProjectKeyOwner, context?: HandBackContext): () => void {
    for (const key of owner.keys) {
      if (!(key in CONTRIBUTED_KEY_DEFAULTS)) throw new Error(`${owner.owner}: "${key}" is not a project key an owner can hold`);
      const other = this.byKey.get(key);
      if (other) throw new Error(`${owner.owner}: "${key}" is already owned by ${other.owner}`);
    }
    const handOver: Partial<Record<ContributedKey, unknown>> = {};
    let anyHeld = false;
    for (const key of owner.keys) {
      this.byKey.set(key, owner);
      if (this.held.has(key)) {
        handOver[key] = this.held.get(key);
        this.held.delete(key);
        anyHeld = true;
      }
    }
    this.owners.push(owner);
    if (anyHeld && context) void owner.receive(this.withDefaults(owner.keys, handOver), context);
    return () => {
      const i = this.owners.indexOf(owner);
      if (i < 0) return;
      const values = owner.read();
      this.owners.splice(i, 1);
      for (const key of owner.keys) {
        if (this.byKey.get(key) !== owner) continue;
        this.byKey.delete(key);
        // The project is still open: its values stay with the table.
        if (values[key] !== undefined) this.held.set(key, values[key]);
      }
    };
  }

  private withDefaults(
    keys: readonly ContributedKey[],
    values: Partial<Record<ContributedKey, unknown>>,
  ): Partial<Record<ContributedKey, unknown>> {
    const out: Partial<Record<ContributedKey, unknown>> = {};
    for (const key of keys) out[key] = values[key] !== undefined ? values[key] : CONTRIBUTED_KEY_DEFAULTS[key]();
    return out;
  }

  /** Hands every key's value to its owner; keys without an owner are held. Settles when every owner has taken its keys. */
  async handBack(values: Record<ContributedKey, unknown>, context: HandBackContext): Promise<void> {
    this.held.clear();
    for (const key of Object.keys(values) as ContributedKey[]) {
      if (!this.byKey.has(key) && values[key] !== undefined) this.held.set(key, values[key]);
    }
    const taking: Promise<void>[] = [];
    for (const owner of this.owners) {
      const mine: Partial<Record<ContributedKey, unknown>> = {};
      for (const key of owner.keys) mine[key] = values[key];
      try {
        const done = owner.receive(this.withDefaults(owner.keys, mine), context);
        if (done) taking.push(done.catch((err: unknown) => console.error(`${owner.owner} could not take its keys:`, err)));
      } catch (err) {
        // One owner that fails leaves the others their keys.
        console.error(`${owner.owner} could not take its keys:`, err);
      }
    }
    await Promise.all(taking);
  }

  /** True when an owner has claimed the key. */
  isOwned(key: ContributedKey): boolean {
    return this.byKey.has(key);
  }

  /** The live value of one key: its owner's, else the held one, else its default. */
  value(key: ContributedKey): unknown {
    const owner = this.byKey.get(key);
    if (owner) {
      const v = owner.read()[key];
      return v !== undefined ? v : CONTRIBUTED_KEY_DEFAULTS[key]();
    }
    return this.held.has(key) ? this.held.get(key) : CONTRIBUTED_KEY_DEFAULTS[key]();
  }

  /** The held value of a key no owner has claimed, or undefined. */
  heldValue(key: ContributedKey): unknown {
    return this.byKey.has(key) ? undefined : this.held.get(key);
  }

  /** Changes a held key, or hands the value to the key's owner when it takes outside writes; false when an owner holds it and does not. */
  setHeld(key: ContributedKey, value: unknown): boolean {
    const owner = this.byKey.get(key);
    if (owner) {
      if (!owner.write) return false;
      owner.write({ [key]: value });
      return true;
    }
    this.held.set(key, value);
    return true;
  }

  /** The contributors a record build reads: every owner, then one for the held keys. */
  contributors(): ProjectKeyContributor[] {
    const held = new Map(this.held);
    const list: ProjectKeyContributor[] = this.owners.map((o) => ({ owner: o.owner, keys: o.keys, read: () => o.read() }));
    if (held.size > 0) {
      list.push({
        owner: "held keys",
        keys: [...held.keys()],
        read: () => Object.fromEntries(held) as Partial<Record<ContributedKey, unknown>>,
      });
    }
    return list;
  }

  /** Empties every owner and the held values (Close Project). */
  resetAll(): void {
    this.held.clear();
    for (const owner of this.owners) owner.reset();
  }
}
