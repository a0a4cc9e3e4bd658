// The node's right-click menu: the character's tier.

import { useState } from "react";
import { tierOf } from "../model";
import { useTierActions } from "./CharacterPanel";
import type { CharMapState } from "./useCharMap";

export function NodeTierMenu({ m, name, at, onClose }: { m: CharMapState; name: string; at: { x: number; y: number }; onClose(): void }) {
  const tiers = useTierActions({ m });
  const [refusal, setRefusal] = useState<string | null>(null);
  const tier = tierOf(m.inputs.zones, name);
  const item = (label: string, current: boolean, run: () => void) => (
    <button type="button" role="menuitemradio" aria-checked={current} onClick={run}>
      {label}
    </button>
  );
  return (
    <div
      className="qm-charmap-menu"
      role="menu"
      aria-label={`${name}: tier`}
      title={`${name}: tier`}
      style={{ left: at.x, top: at.y, position: "fixed" }}
    >
      {item("Protagonist", tier === "protagonist", () => {
        const blocked = tiers.protagonist(name);
        if (blocked) setRefusal(blocked);
        else onClose();
      })}
      {item("Main", tier === "main", () => (tiers.zone(name, "main"), onClose()))}
      {item("Secondary", tier === "secondary", () => (tiers.zone(name, "secondary"), onClose()))}
      {item("Extras", tier === "extras", () => (tiers.zone(name, "extras"), onClose()))}
      {item("Automatic, from scenes", m.inputs.zones.auto.has(name), () => (tiers.automatic(name), onClose()))}
      {refusal && <p className="qm-charmap-hint">{refusal}</p>}
    </div>
  );
}
