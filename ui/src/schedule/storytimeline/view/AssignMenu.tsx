// "Assign to zone": the zones, "Unassign", and the option that also puts
// every later scene with no zone yet into the zone chosen.

import { useEffect, useRef, useState, type RefObject } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { zoneFill, type StoryZone } from "../model";

export interface AssignMenuProps {
  zones: readonly StoryZone[];
  /** The zone the scene is in now, or null. */
  current: string | null;
  anchor: RefObject<HTMLElement | null>;
  onChoose(zone: string | null, laterToo: boolean): void;
  onClose(): void;
}

export function AssignMenu({ zones, current, anchor, onChoose, onClose }: AssignMenuProps) {
  const [laterToo, setLaterToo] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, true, onClose, { ignore: (t) => anchor.current?.contains(t) ?? false });
  useEffect(() => {
    const menu = ref.current;
    (
      menu?.querySelector<HTMLElement>('[aria-checked="true"]') ?? menu?.querySelector<HTMLElement>("[role=menuitemradio], [role=menuitem]")
    )?.focus();
  }, []);
  return (
    <div
      ref={ref}
      className="qm-tl-menu"
      role="menu"
      aria-label="Assign to zone"
      onKeyDown={(e) => {
        if (e.key === "Escape") {
          e.stopPropagation();
          onClose();
          anchor.current?.focus();
        }
      }}
    >
      <div className="qm-tl-menu-title">Assign to zone</div>
      <label className="qm-tl-menu-option" title="Also puts every later scene that has no zone yet into the zone you pick.">
        <input type="checkbox" checked={laterToo} onChange={(e) => setLaterToo(e.target.checked)} />
        And every later scene with no zone
      </label>
      {zones.length === 0 && <p className="qm-tl-menu-none">No zones yet.</p>}
      {zones.map((z) => (
        <button
          key={z.id}
          type="button"
          role="menuitemradio"
          aria-checked={z.id === current}
          className={`qm-tl-menu-item${z.id === current ? " is-on" : ""}`}
          onClick={() => onChoose(z.id, laterToo)}
        >
          <span className="qm-tl-menu-swatch" style={{ background: zoneFill(z.color) }} />
          {z.name === "" ? "Unnamed zone" : z.name}
        </button>
      ))}
      <button
        type="button"
        role="menuitem"
        className="qm-tl-menu-item is-unassign"
        disabled={current === null}
        onClick={() => onChoose(null, false)}
      >
        Unassign
      </button>
    </div>
  );
}
