// The tier badge of a cast row and its menu: Protagonist, Main, Secondary,
// Extras or Automatic.

import { useState } from "react";
import { TIER_BADGES, chooseTier, tierMenu, tierTitle, type Tier } from "../model";
import { EnginePopover } from "./EnginePopover";
import type { EngineData } from "./useEngineData";

export interface TierMenuProps {
  data: EngineData;
  name: string;
  tier: Tier;
}

export function TierMenu({ data, name, tier }: TierMenuProps) {
  const [open, setOpen] = useState(false);
  const badge = TIER_BADGES[tier];
  return (
    <span className="qm-engine-tier">
      <button
        type="button"
        className="qm-engine-badge"
        style={{ color: badge.color, borderColor: badge.color }}
        title={tierTitle(name, data.zones)}
        aria-haspopup="menu"
        onClick={(e) => {
          e.stopPropagation();
          setOpen((v) => !v);
        }}
      >
        {badge.letter}
      </button>
      {open ? (
        <EnginePopover label="Role" onClose={() => setOpen(false)}>
          {tierMenu(name, data.zones).map((item) => (
            <button
              key={item.choice}
              type="button"
              role="menuitemradio"
              aria-checked={item.ticked}
              className="qm-engine-menuitem"
              disabled={item.disabled}
              title={item.title}
              onClick={() => {
                setOpen(false);
                data.edits.setOrder(chooseTier(data.records.charOrder, name, item.choice, data.allChars, data.countOf));
              }}
            >
              <span className="qm-engine-tick">{item.ticked ? "✓" : ""}</span>
              {item.label}
            </button>
          ))}
        </EnginePopover>
      ) : null}
    </span>
  );
}
