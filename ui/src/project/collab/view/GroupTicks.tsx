// The six material groups as ticks with their hints. A small stand-in the
// reusable checklist of shared copies can replace one for one.

import { STRIP_GROUPS, type StripGroupId } from "../../sharing/model";

/** Props of `GroupTicks`. */
export interface GroupTicksProps {
  ticked: Readonly<Record<StripGroupId, boolean>>;
  onToggle(id: StripGroupId): void;
  disabled?: boolean;
}

/** One tick per group, label over hint. */
export function GroupTicks({ ticked, onToggle, disabled }: GroupTicksProps) {
  return (
    <ul className="qm-collab-groups">
      {STRIP_GROUPS.map((g) => (
        <li key={g.id}>
          <label className="qm-collab-group" data-group={g.id}>
            <input type="checkbox" checked={ticked[g.id]} disabled={disabled} onChange={() => onToggle(g.id)} />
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
