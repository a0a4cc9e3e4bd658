// The six material groups as ticks with their hints: a small stand-in with
// the props of the shared copies' checklist, which can replace it one for one.

import { STRIP_GROUPS, type StripGroupId } from "../../sharing/model";

/** Props of `GroupTicks`. */
export interface GroupTicksProps {
  /** Which groups stay in the file; a group missing from the map counts as kept. */
  kept: Readonly<Partial<Record<StripGroupId, boolean>>>;
  /** Called with a group and whether it now stays. */
  onChange(id: StripGroupId, keep: boolean): void;
  /** A name for the list, read out before its ticks. */
  label?: string;
}

/** One tick per group, label over hint. */
export function GroupTicks({ kept, onChange, label }: GroupTicksProps) {
  return (
    <ul className="qm-collab-groups" aria-label={label}>
      {STRIP_GROUPS.map((g) => (
        <li key={g.id}>
          <label className="qm-collab-group" data-group={g.id}>
            <input type="checkbox" checked={kept[g.id] !== false} onChange={(e) => onChange(g.id, e.currentTarget.checked)} />
            <span>
              <span className="qm-collab-group-label">{g.label}</span>
              <span className="qm-collab-group-hint">{g.hint}</span>
            </span>
          </label>
        </li>
      ))}
    </ul>
  );
}
