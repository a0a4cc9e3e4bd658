// An entry's linked scenes on the active board, each opened or unlinked, and
// the chooser "+ Link scene" of the board's cards not yet linked.

import { useMemo } from "react";
import { boardPlaceNames, sceneChoices } from "../../../clinic/arcs/side/model";
import { boardLabels } from "../../../planner/chapters";
import { cardPlaces, type Board } from "../../../planner/model";
import type { ProfileEntry } from "../..";
import { entryLinks, withLink, withoutLink, type EntryLink } from "../model";

export interface LinkedScenesProps {
  board: Board;
  entry: ProfileEntry;
  onChange(entry: ProfileEntry): void;
  onOpen(slot: number, stack: number | null): void;
}

export function LinkedScenes({ board, entry, onChange, onOpen }: LinkedScenesProps) {
  const names = useMemo(() => boardPlaceNames(board, boardLabels(board)), [board]);
  const places = useMemo(() => cardPlaces(board), [board]);
  const links = entryLinks(entry);
  // A link names its card by uid; where that card stands now wins over the slot stored beside it.
  const placeOf = (l: EntryLink) => (l.uid ? places.get(l.uid) : undefined) ?? { slot: l.slot, stack: l.stack };
  const linked = (slot: number, stack: number | null) =>
    links.some((l) => {
      const p = placeOf(l);
      return p.slot === slot && p.stack === stack;
    });
  // A slot's card reads by its title alone here; stack cards keep the chooser's "↳" rows.
  const choices = sceneChoices(board, names, (p) => linked(p.slot, p.stack)).map((c) =>
    c.place.stack === null ? { ...c, label: names.title(c.place.slot, null) ?? `Scene ${names.label(c.place.slot, null)}` } : c,
  );
  const titleOf = (slot: number, stack: number | null) => {
    const t = names.title(slot, stack);
    if (stack === null) return t ?? `Scene ${names.label(slot, null)}`;
    return `${t ?? `Stack ${stack + 2}`} ↳`;
  };
  return (
    <div className="qm-engine-links">
      {links.length > 0 ? (
        <ul className="qm-engine-linklist">
          {links.map((l) => {
            const p = placeOf(l);
            return (
              <li key={`${l.slot}.${l.stack ?? ""}`}>
                <span className="qm-engine-linktitle">{titleOf(p.slot, p.stack)}</span>
                <button type="button" className="qm-engine-link" title="Open this scene" onClick={() => onOpen(p.slot, p.stack)}>
                  View ↗
                </button>
                <button
                  type="button"
                  className="qm-engine-x"
                  title="Unlink this scene"
                  aria-label="Unlink this scene"
                  onClick={() => onChange(withoutLink(entry, l))}
                >
                  ✕
                </button>
              </li>
            );
          })}
        </ul>
      ) : null}
      <select
        className="qm-engine-select"
        aria-label="Link scene"
        value=""
        onChange={(e) => {
          const c = choices.find((x) => x.value === e.target.value);
          if (c) onChange(withLink(entry, { slot: c.place.slot, stack: c.place.stack, uid: c.uid }));
        }}
      >
        <option value="">+ Link scene</option>
        {choices.map((c) => (
          <option key={c.value} value={c.value}>
            {c.label}
          </option>
        ))}
      </select>
    </div>
  );
}
