// A filter button of the Notes panel: a short menu of values to tick (any
// ticked value lets a note through), optionally with a grouping switch.

import { useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";

export interface FilterMenuProps {
  label: string;
  options: readonly { value: string; label: string }[];
  selected: readonly string[];
  onChange(next: string[]): void;
  /** A "Group by …" line under the values, ticked while the list is grouped this way. */
  group?: { label: string; on: boolean; toggle(): void };
}

export function FilterMenu({ label, options, selected, onChange, group }: FilterMenuProps) {
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  usePressOutside(root, open, () => setOpen(false));
  const active = selected.length > 0 || group?.on === true;
  return (
    <div className="qm-notes-filter" ref={root}>
      <button
        type="button"
        className={`qm-notes-chipbutton${active ? " is-on" : ""}`}
        aria-expanded={open}
        onClick={() => setOpen((o) => !o)}
      >
        {label}
        {selected.length > 0 ? ` · ${selected.length}` : ""} ▾
      </button>
      {open ? (
        <div className="qm-notes-menu" role="menu">
          {options.length === 0 ? <div className="qm-notes-menu-empty">Nothing to choose yet</div> : null}
          {options.map((o) => (
            <label key={o.value} className="qm-notes-menu-item">
              <input
                type="checkbox"
                checked={selected.includes(o.value)}
                onChange={(e) => onChange(e.target.checked ? [...selected, o.value] : selected.filter((v) => v !== o.value))}
              />
              {o.label}
            </label>
          ))}
          {selected.length > 0 ? (
            <button type="button" className="qm-notes-menu-clear" onClick={() => onChange([])}>
              Clear
            </button>
          ) : null}
          {group ? (
            <label className="qm-notes-menu-item qm-notes-menu-group">
              <input type="checkbox" checked={group.on} onChange={group.toggle} />
              {group.label}
            </label>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
