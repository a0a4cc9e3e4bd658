// The handlers every hover-and-open target of the reading views carries:
// the pointer and the keyboard both show its card, a click or Enter opens it.

import type { FocusEvent, KeyboardEvent, MouseEvent } from "react";

type ShowEvent = MouseEvent<Element> | FocusEvent<Element>;

/** The props of a target read out as `label`: hover or focus shows, leaving hides, a click, Enter or Space opens. */
export function targetProps(label: string, show: (e: ShowEvent) => void, hide: () => void, open: () => void) {
  return {
    role: "button",
    tabIndex: 0,
    "aria-label": label,
    onMouseEnter: show,
    onMouseLeave: hide,
    onFocus: show,
    onBlur: hide,
    onClick: open,
    onKeyDown: (e: KeyboardEvent<Element>) => {
      if (e.key === "Enter" || e.key === " ") {
        e.preventDefault();
        open();
      }
    },
  } as const;
}
