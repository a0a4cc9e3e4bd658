// A card is dragged by its frame, but its text fields must still take a
// press-and-drag as a text selection: a press on a field switches off the
// dragging of the card around it until the button is released.

import type { MouseEvent } from "react";

const EDITABLE = "input, textarea, select, [contenteditable='true'], [contenteditable='']";

/** For a press inside a text field: makes the draggable elements around it undraggable until the mouse button is released. */
export function keepFieldsSelectable(e: MouseEvent<HTMLElement>): void {
  const target = e.target as Element | null;
  if (!target || typeof target.closest !== "function" || !target.closest(EDITABLE)) return;
  const held: HTMLElement[] = [];
  for (let el: Element | null = target; el; el = el.parentElement) {
    if (el instanceof HTMLElement && el.draggable) {
      el.draggable = false;
      held.push(el);
    }
    if (el === e.currentTarget) break;
  }
  if (held.length === 0) return;
  const restore = () => {
    for (const el of held) el.draggable = true;
    window.removeEventListener("mouseup", restore, true);
    window.removeEventListener("blur", restore);
  };
  window.addEventListener("mouseup", restore, true);
  window.addEventListener("blur", restore);
}
