// A registry of things by key that a screen can subscribe to: owners
// register what they draw, the host draws what is registered now.

/** Things by key; registering again under a key replaces the earlier one. */
export class KeyedRegistry<K, V> {
  private readonly entries = new Map<K, V>();
  private readonly listeners = new Set<() => void>();
  private changes = 0;

  /** Registers `value` under `key`; returns the function that removes it again (and nothing that replaced it). */
  register(key: K, value: V): () => void {
    this.entries.set(key, value);
    this.emit();
    return () => {
      if (this.entries.get(key) === value) {
        this.entries.delete(key);
        this.emit();
      }
    };
  }

  /** What is registered under `key`, or null. */
  get(key: K): V | null {
    return this.entries.get(key) ?? null;
  }

  /** Calls `listener` after every change; returns the unsubscribe function. */
  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  /** A number that changes with every registration and removal. */
  readonly version = (): number => this.changes;

  private emit(): void {
    this.changes++;
    for (const l of [...this.listeners]) l();
  }
}
