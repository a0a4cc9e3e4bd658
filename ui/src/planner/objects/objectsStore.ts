// The story objects of the open project: the list, the object the Object
// Engine shows, the owner of the `objects` key and the state undo keeps of
// it. Every edit is one undo step, is handed to the screens at once and marks
// the project unsaved.

import type { UndoOwner } from "../history";
import type { ProjectKeyOwner } from "../../project/session";
import { normaliseObjects, type StoryObject } from "./model";

/** The page's session the store follows; it is asked only to mark the project unsaved. */
export type ObjectsSession = object;

const markUnsaved = (session: ObjectsSession) => (session as { markUnsaved?: () => void }).markUnsaved?.();

export interface ObjectsSnapshot {
  objects: readonly StoryObject[];
  /** The object the Object Engine shows, or null for the list. */
  selectedId: string | null;
}

export class ObjectsStore {
  private snapshot: ObjectsSnapshot = { objects: [], selectedId: null };
  private readonly listeners = new Set<() => void>();
  /** Takes the page's undo step before an edit; the page links it when its undo is there. */
  private pushUndo: () => void = () => {};

  constructor(private readonly session: ObjectsSession) {}

  /** Links the page's undo: every edit of the list is one step of it from now on. */
  linkUndo(push: () => void): void {
    this.pushUndo = push;
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  get = (): ObjectsSnapshot => this.snapshot;

  objects(): readonly StoryObject[] {
    return this.snapshot.objects;
  }

  /** Replaces the list through an edit of it as one undo step; the project becomes unsaved when it changed. */
  update(edit: (list: readonly StoryObject[]) => readonly StoryObject[]): void {
    const now = this.snapshot.objects;
    const next = edit(now);
    // An edit that answers a copy of the same objects changed nothing.
    if (next.length === now.length && next.every((o, i) => o === now[i])) return;
    this.pushUndo();
    this.set(next, true);
  }

  /** Changes one object by id. */
  change(id: string, edit: (o: StoryObject) => StoryObject): void {
    this.update((list) => list.map((o) => (o.id === id ? edit(o) : o)));
  }

  remove(id: string): void {
    const selectedId = this.snapshot.selectedId === id ? null : this.snapshot.selectedId;
    this.snapshot = { ...this.snapshot, selectedId };
    this.update((list) => list.filter((o) => o.id !== id));
  }

  select(id: string | null): void {
    if (this.snapshot.selectedId === id) return;
    this.snapshot = { ...this.snapshot, selectedId: id };
    this.emit();
  }

  /** The owner of the project key `objects`. */
  owner(): ProjectKeyOwner {
    return {
      owner: "objects",
      keys: ["objects"],
      receive: (values) => {
        this.snapshot = { objects: normaliseObjects(values.objects), selectedId: null };
        this.emit();
      },
      read: () => ({ objects: this.snapshot.objects.map((o) => structuredClone(o)) }),
      reset: () => {
        this.snapshot = { objects: [], selectedId: null };
        this.emit();
      },
      // The character cascade rewrites the holders of the objects' steps through here.
      write: (values) => {
        if ("objects" in values) this.set(normaliseObjects(values.objects), false);
      },
    };
  }

  /** The list as an undo step keeps it: edits make a new list and new objects, so the list itself is the copy. */
  undoOwner(): UndoOwner<readonly StoryObject[]> {
    return {
      id: "objects",
      snapshot: () => this.snapshot.objects,
      restore: (objects) => {
        if (objects !== this.snapshot.objects) this.set(objects, true);
      },
    };
  }

  private set(objects: readonly StoryObject[], unsaved: boolean): void {
    const selectedId = objects.some((o) => o.id === this.snapshot.selectedId) ? this.snapshot.selectedId : null;
    this.snapshot = { objects, selectedId };
    if (unsaved) markUnsaved(this.session);
    this.emit();
  }

  private emit(): void {
    for (const l of [...this.listeners]) l();
  }
}
