// The undo stack of the active board (ten steps, no redo) and the two roads
// to it: the key press and the menu's Undo. One ⌘Z brings both, so the menu
// event that follows a key undo within 400 ms is ignored.

import type { UndoSnapshot } from "./undoSnapshot";

/** How many undo steps are kept. */
export const UNDO_LIMIT = 10;
/** How long after a key undo the menu's Undo is taken for the same press. */
export const UNDO_KEY_DEDUP_MS = 400;
/** The window event of the menu's Undo when the focus is not in a text field. */
export const MENU_UNDO_EVENT = "host-edit-undo";

/** The last ten steps, newest last. */
export class UndoStack<T = UndoSnapshot> {
  private items: T[] = [];
  private readonly limit: number;

  constructor(limit: number = UNDO_LIMIT) {
    this.limit = Math.max(1, limit);
  }

  /** How many steps are held. */
  get depth(): number {
    return this.items.length;
  }

  /** Appends a step; when the stack is full the oldest goes first. */
  push(step: T): void {
    while (this.items.length >= this.limit) this.items.shift();
    this.items.push(step);
  }

  /** The newest step, taken off the stack, or null. */
  pop(): T | null {
    return this.items.pop() ?? null;
  }

  /** The newest step, left on the stack. */
  peek(): T | null {
    return this.items[this.items.length - 1] ?? null;
  }

  /** Empties the stack (board switch, project opened or created, a card sent to another board). */
  clear(): void {
    this.items = [];
  }
}

/** What the key handler reads of a key press. */
export interface UndoKeyEvent {
  key: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  target: EventTarget | null;
}

/** True for an element whose own undo takes ⌘Z: inputs, text areas, selects and editable content. */
export function isEditableTarget(target: EventTarget | null): boolean {
  if (!target || typeof target !== "object") return false;
  const el = target as { tagName?: unknown; isContentEditable?: unknown };
  const tag = typeof el.tagName === "string" ? el.tagName.toUpperCase() : "";
  return tag === "INPUT" || tag === "TEXTAREA" || tag === "SELECT" || el.isContentEditable === true;
}

/** True for Ctrl+Z or ⌘Z without Shift. */
export function isUndoChord(e: UndoKeyEvent): boolean {
  return (e.ctrlKey || e.metaKey) && !e.shiftKey && e.key.toLowerCase() === "z";
}

/** Decides which undo requests run, so one press never undoes twice. */
export class UndoTriggers {
  private lastKeyAt = Number.NEGATIVE_INFINITY;
  private readonly now: () => number;

  constructor(now: () => number = Date.now) {
    this.now = now;
  }

  /** A key press: true when it is an undo that should run (the caller prevents the default action). */
  onKey(e: UndoKeyEvent, depth: number): boolean {
    if (!isUndoChord(e) || isEditableTarget(e.target) || depth === 0) return false;
    this.lastKeyAt = this.now();
    return true;
  }

  /** The menu's Undo: true unless a key undo ran less than 400 ms ago or nothing is held. */
  onMenu(depth: number): boolean {
    if (depth === 0) return false;
    return this.now() - this.lastKeyAt >= UNDO_KEY_DEDUP_MS;
  }
}
