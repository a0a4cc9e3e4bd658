// Which Spotlight views and senses an editor shows: those on in it, and
// those its padlocks keep on in every scene; and what the Spotlight menu's
// ticks and padlocks change.

import { useCallback, useState, useSyncExternalStore } from "react";
import { pageSpotlightLocks, type Sense, type SpotlightLocks, type SpotlightView, type SpotlightViewInfo } from "../model";

export interface SpotlightChoices {
  locks: SpotlightLocks;
  /** Views on in this editor (a locked view shows whether or not it is here). */
  viewsOn: ReadonlySet<SpotlightView>;
  shownViews: ReadonlySet<SpotlightView>;
  shownSenses: ReadonlySet<Sense>;
  onView(view: SpotlightView): void;
  onLock(view: SpotlightView): void;
  onSense(sense: Sense): void;
  onSensesLock(): void;
  /** The header's sense buttons: marks that sense's words alone, or clears them when it alone is marked. */
  onSenseAlone(sense: Sense): void;
}

function toggled<T>(set: ReadonlySet<T>, item: T, on: boolean): Set<T> {
  const next = new Set(set);
  if (on) next.add(item);
  else next.delete(item);
  return next;
}

/** `lockedSenses`: whether the senses' padlock applies here (the editor's "spotlight" form). */
export function useSpotlightChoices(offered: readonly SpotlightViewInfo[], lockedSenses: boolean): SpotlightChoices {
  const locks = useSyncExternalStore(
    useCallback((fn: () => void) => pageSpotlightLocks().subscribe(fn), []),
    () => pageSpotlightLocks().get(),
  );
  const [viewsOn, setViewsOn] = useState<ReadonlySet<SpotlightView>>(() => new Set());
  const [sensesOn, setSensesOn] = useState<ReadonlySet<Sense>>(() => new Set());
  const viewShown = (v: SpotlightView) => offered.some((o) => o.id === v) && (viewsOn.has(v) || locks.views.has(v));
  const shownViews = new Set(offered.map((v) => v.id).filter(viewShown));
  const shownSenses = new Set<Sense>([...sensesOn, ...(lockedSenses ? (locks.senses ?? []) : [])]);
  return {
    locks,
    viewsOn,
    shownViews,
    shownSenses,
    onView: (v) => {
      if (viewShown(v)) {
        // Turning a locked view off unlocks it.
        if (locks.views.has(v)) pageSpotlightLocks().setViewLocked(v, false);
        setViewsOn((set) => toggled(set, v, false));
      } else setViewsOn((set) => toggled(set, v, true));
    },
    onLock: (v) => {
      const locked = locks.views.has(v);
      pageSpotlightLocks().setViewLocked(v, !locked);
      // Unlocking keeps the view on here.
      if (locked) setViewsOn((set) => toggled(set, v, true));
    },
    onSense: (sense) => {
      const on = !shownSenses.has(sense);
      setSensesOn((set) => toggled(set, sense, on));
      if (locks.senses) pageSpotlightLocks().setSenseLock([...toggled(new Set(locks.senses), sense, on)]);
    },
    onSenseAlone: (sense) => {
      const alone = shownSenses.size === 1 && shownSenses.has(sense);
      const next = alone ? new Set<Sense>() : new Set<Sense>([sense]);
      setSensesOn(next);
      if (locks.senses) pageSpotlightLocks().setSenseLock([...next]);
    },
    onSensesLock: () => {
      if (locks.senses) {
        setSensesOn((set) => new Set([...set, ...(locks.senses ?? [])]));
        pageSpotlightLocks().setSenseLock(null);
      } else pageSpotlightLocks().setSenseLock([...shownSenses]);
    },
  };
}
