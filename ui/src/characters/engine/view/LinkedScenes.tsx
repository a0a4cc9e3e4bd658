// An entry's linked scenes on the active board, each opened or unlinked, and
// the chooser "+ Link scene" of the board's cards not yet linked.

import type { ProfileEntry } from "../..";
import { entryLinks, linkPlace, linkedSceneTitle, sceneLinkChoices, withLink, withoutLink, type SceneCard } from "../model";

export interface LinkedScenesProps {
  /** The active board's cards. */
  scenes: readonly SceneCard[];
  entry: ProfileEntry;
  onChange(entry: ProfileEntry): void;
  onOpen(slot: number, stack: number | null): void;
}

export function LinkedScenes({ scenes, entry, onChange, onOpen }: LinkedScenesProps) {
  const links = entryLinks(entry);
  const choices = sceneLinkChoices(scenes, entry);
  return (
    <div className="qm-engine-links">
      {links.length > 0 ? (
        <ul className="qm-engine-linklist">
          {links.map((l) => {
            const p = linkPlace(scenes, l);
            return (
              <li key={`${l.slot}.${l.stack ?? ""}`}>
                <span className="qm-engine-linktitle">{linkedSceneTitle(scenes, p.slot, p.stack)}</span>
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
          if (c) onChange(withLink(entry, { slot: c.card.slot, stack: c.card.stack, uid: c.card.uid }));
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
