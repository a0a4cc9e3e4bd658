// The six groups of material a saved file can leave out, one tick each with
// its label and hint. A tick means the group stays in the file. Save As's
// sheet, Save for Collaboration and the Settings dialog all show this list.

import { STRIP_GROUPS, type StripGroup, type StripGroupId } from "../model";
import "./sharing.css";

/** Props of `StripGroupChecklist`. */
export interface StripGroupChecklistProps {
  /** Which groups stay in the file; a group missing from the map counts as kept. */
  kept: Readonly<Partial<Record<StripGroupId, boolean>>>;
  /** Called with a group and whether it now stays. */
  onChange(id: StripGroupId, keep: boolean): void;
  /** The groups to offer, in their order (all six unless given). */
  groups?: readonly StripGroup[];
  /** A name for the list, read out before its ticks. */
  label?: string;
}

/** One tick per group, showing its label and hint. */
export function StripGroupChecklist({ kept, onChange, groups = STRIP_GROUPS, label }: StripGroupChecklistProps) {
  return (
    <ul className="qm-strip-groups" aria-label={label}>
      {groups.map((group) => {
        const keep = kept[group.id] !== false;
        return (
          <li key={group.id} className={keep ? "qm-strip-group" : "qm-strip-group qm-strip-group-off"}>
            <label className="qm-strip-group-row" data-group={group.id}>
              <input type="checkbox" checked={keep} onChange={(e) => onChange(group.id, e.currentTarget.checked)} />
              <span className="qm-strip-group-text">
                <span className="qm-strip-group-label">{group.label}</span>
                <span className="qm-strip-group-hint">{group.hint}</span>
              </span>
            </label>
          </li>
        );
      })}
    </ul>
  );
}
