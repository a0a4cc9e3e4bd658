// The technique modal over a list: previous and next walk the list shown.

import { useState, type ReactNode } from "react";
import { TechniqueModal } from "../../library/view";

/** The open card's place in `items`, and the modal to draw for it. */
export function useModalWalk(items: readonly { id: number }[]): { open(index: number): void; modal: ReactNode } {
  const [index, setIndex] = useState<number | null>(null);
  const item = index === null ? undefined : items[index];
  const modal =
    index !== null && item ? (
      <TechniqueModal
        id={item.id}
        onClose={() => setIndex(null)}
        onPrevious={index > 0 ? () => setIndex(index - 1) : null}
        onNext={index < items.length - 1 ? () => setIndex(index + 1) : null}
      />
    ) : null;
  return { open: setIndex, modal };
}
