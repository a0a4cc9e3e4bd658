// Where a technique already sits on the writer's boards, on tiles and list
// rows: nothing, one link to its slot, or a list of them.

import { useCallback, useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { usageSlotLabel, type CardUsage } from "../../model";
import { useArcContext } from "./FavouritesProviders";
import "./favourites.css";

/** Props of `InArcBadge`. */
export interface InArcBadgeProps {
  cardId: number;
  /** Goes to the planner page (and closes what showed the badge). */
  onGoToPlanner(): void;
}

/** The "In Arc" badge of a card. */
export function InArcBadge({ cardId, onGoToPlanner }: InArcBadgeProps) {
  const usages = useArcContext().getUsages(cardId);
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLSpanElement>(null);

  const close = useCallback(() => setOpen(false), []);
  usePressOutside(ref, open, close);

  if (usages.length === 0) return null;
  const go = (e: { stopPropagation(): void; preventDefault(): void }) => {
    e.stopPropagation();
    e.preventDefault();
    onGoToPlanner();
  };
  if (usages.length === 1) {
    return (
      <a className="qm-inarc" href="/planner" title={`In arc: ${usages[0].plannerName}`} onClick={go}>
        ▸ {usageSlotLabel(usages[0])}
      </a>
    );
  }
  return (
    <span className="qm-inarc-host" ref={ref}>
      <button
        type="button"
        className="qm-inarc"
        aria-expanded={open}
        onClick={(e) => {
          e.stopPropagation();
          setOpen((o) => !o);
        }}
      >
        ▸ In Arc · {usages.length} ▾
      </button>
      {open ? <UsageList usages={usages} onGo={go} /> : null}
    </span>
  );
}

function UsageList({ usages, onGo }: { usages: readonly CardUsage[]; onGo(e: { stopPropagation(): void; preventDefault(): void }): void }) {
  return (
    <span className="qm-inarc-list" role="menu">
      {usages.map((u, i) => (
        <a key={`${u.plannerId}:${u.slotIndex}:${i}`} role="menuitem" href="/planner" onClick={onGo}>
          <span className="qm-inarc-slot">{usageSlotLabel(u)}</span>
          <span className="qm-inarc-board">{u.plannerName}</span>
        </a>
      ))}
    </span>
  );
}
