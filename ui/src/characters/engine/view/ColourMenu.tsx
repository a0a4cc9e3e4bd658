// A character's colour: a swatch button and the menu of the 24 palette
// colours and a custom colour input.

import { useState } from "react";
import { CHARACTER_PALETTE } from "../../../kit/palettes";
import { EnginePopover } from "./EnginePopover";
import type { EngineData } from "./useEngineData";

export interface ColourMenuProps {
  data: EngineData;
  name: string;
}

export function ColourMenu({ data, name }: ColourMenuProps) {
  const [open, setOpen] = useState(false);
  const colour = data.colorOf(name);
  const set = (c: string) => data.edits.setColour(name, c);
  return (
    <span className="qm-engine-colour">
      <button
        type="button"
        className="qm-engine-swatch"
        style={{ background: colour }}
        title="Change colour"
        aria-label="Change colour"
        aria-haspopup="menu"
        onClick={(e) => {
          e.stopPropagation();
          setOpen((v) => !v);
        }}
      />
      {open ? (
        <EnginePopover label="Colour" className="qm-engine-colours" onClose={() => setOpen(false)}>
          <div className="qm-engine-popover-title">Colour</div>
          <div className="qm-engine-swatches">
            {CHARACTER_PALETTE.map((c) => (
              <button
                key={c}
                type="button"
                className={`qm-engine-swatch${c.toLowerCase() === colour.toLowerCase() ? " is-on" : ""}`}
                style={{ background: c }}
                aria-label={c}
                title={c}
                onClick={() => {
                  set(c);
                  setOpen(false);
                }}
              />
            ))}
          </div>
          <label className="qm-engine-custom">
            Custom
            <input type="color" value={/^#[0-9a-f]{6}$/i.test(colour) ? colour : "#888888"} onChange={(e) => set(e.target.value)} />
          </label>
        </EnginePopover>
      ) : null}
    </span>
  );
}
