// The arcs of the open project in memory (story questions, plants and
// payoffs, knowledge, arc groups), in page form, with each arc list copied
// to its browser-storage key under the project's namespace on every change
// after the project has loaded. A copy that cannot be written is left
// behind: the lists in memory and the next save are what count.

import type { KeyValueStorage } from "../../kit/storage";
import { projectKeys, type ProjectKey } from "../../project/namespaces";
import type { ArcItem, ArcLists } from "../../planner/model";
import { normaliseArcGroups, type ArcGroup } from "./model";

/** Everything the store holds. */
export interface ArcRecords extends ArcLists {
  arcGroups: ArcGroup[];
}

/** The keys of the project file the arcs own. */
export const ARC_KEYS = ["storyQuestions", "plantPayoffs", "knowledgeItems", "arcGroups"] as const;
export type ArcKey = (typeof ARC_KEYS)[number];

const LIST_STORAGE: Readonly<Record<keyof ArcLists, (ns: string) => ProjectKey>> = {
  storyQuestions: projectKeys.storyQuestions,
  plantPayoffs: projectKeys.plantPayoffs,
  knowledgeItems: projectKeys.knowledge,
};
const LIST_KEYS = Object.keys(LIST_STORAGE) as (keyof ArcLists)[];

/** No arcs. */
export function emptyArcRecords(): ArcRecords {
  return { storyQuestions: [], plantPayoffs: [], knowledgeItems: [], arcGroups: [] };
}

// A list that is not a list reads as empty; its entries, even ones that are not records, are kept as they are.
const listOf = (v: unknown): ArcItem[] => (Array.isArray(v) ? (v as ArcItem[]) : []);

/** The arcs of one page's project. */
export class ArcStore {
  private records: ArcRecords = emptyArcRecords();
  private namespace: string | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly storage: KeyValueStorage | null) {}

  get(): ArcRecords {
    return this.records;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Takes an opened project's arcs and copies every list to its storage key at once. */
  receive(values: Partial<Record<ArcKey, unknown>>, namespace: string): void {
    this.records = {
      storyQuestions: listOf(values.storyQuestions),
      plantPayoffs: listOf(values.plantPayoffs),
      knowledgeItems: listOf(values.knowledgeItems),
      arcGroups: normaliseArcGroups(values.arcGroups),
    };
    this.namespace = namespace;
    for (const key of LIST_KEYS) this.write(key);
    this.publish();
  }

  /** Replaces the parts given; true when any changed. Each changed list is copied at once. */
  update(change: Partial<ArcRecords>): boolean {
    const changed = (Object.keys(change) as ArcKey[]).filter((k) => change[k] !== undefined && change[k] !== this.records[k]);
    if (changed.length === 0) return false;
    this.records = { ...this.records, ...change };
    for (const key of changed) if (key !== "arcGroups") this.write(key);
    this.publish();
    return true;
  }

  /** Writes every list that is not empty again (the page is going). */
  flush(): void {
    for (const key of LIST_KEYS) if (this.records[key].length > 0) this.write(key);
  }

  /** Forgets the project. */
  reset(): void {
    this.records = emptyArcRecords();
    this.namespace = null;
    this.publish();
  }

  private write(key: keyof ArcLists): void {
    const name = this.namespace === null ? null : LIST_STORAGE[key](this.namespace);
    if (!this.storage || name === null) return;
    try {
      this.storage.setItem(name, JSON.stringify(this.records[key]));
    } catch {
      // A full or closed storage keeps its older copy.
    }
  }

  private publish(): void {
    for (const l of [...this.listeners]) l();
  }
}
