// Typing in a field is one undo step: the first change after the field takes
// the focus pushes it, the rest of the typing joins it.

import { useRef } from "react";
import type { ArcEditOptions } from "../..";

export function useTypingStep(): { onFocus(): void; next(): ArcEditOptions } {
  const fresh = useRef(true);
  return {
    onFocus: () => void (fresh.current = true),
    next: () => {
      const undo = fresh.current;
      fresh.current = false;
      return { undo };
    },
  };
}
