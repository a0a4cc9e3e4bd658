// The Starter Packs button and its menu: three tabs of packs; choosing one
// opens it in the dock.

import { useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { PACK_TABS, STARTER_PACKS, type PackKind, type StarterPack } from "../model/starterPacks";

/** Room the menu needs below its button before it opens upwards. */
const MENU_ROOM = 440;

/** Props of `StarterPacksMenu`. */
export interface StarterPacksMenuProps {
  openPack: StarterPack | null;
  onOpen(pack: StarterPack): void;
  onBack(): void;
}

export function StarterPacksMenu({ openPack, onOpen, onBack }: StarterPacksMenuProps) {
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState<PackKind>(openPack?.kind ?? "starter");
  const [upwards, setUpwards] = useState(true);
  const ref = useRef<HTMLDivElement>(null);
  usePressOutside(ref, open, () => setOpen(false));
  const caption = PACK_TABS.find((t) => t.kind === tab)?.caption ?? "";
  return (
    <div className="qm-dock-packs" ref={ref}>
      <button
        type="button"
        className="qm-dock-packs-button"
        aria-expanded={open}
        onClick={(e) => {
          const r = e.currentTarget.getBoundingClientRect();
          const below = window.innerHeight - r.bottom;
          setUpwards(below < MENU_ROOM && r.top > below);
          setOpen((o) => !o);
        }}
      >
        {openPack ? openPack.name : "Starter Packs"} {open ? "▴" : "▾"}
      </button>
      {open ? (
        <div className={`qm-dock-packs-menu ${upwards ? "qm-dock-packs-up" : ""}`} role="menu">
          <div className="qm-dock-packs-tabs" role="tablist">
            {PACK_TABS.map((t) => (
              <button key={t.kind} type="button" role="tab" aria-selected={tab === t.kind} onClick={() => setTab(t.kind)}>
                {t.label}
              </button>
            ))}
          </div>
          <div className="qm-dock-packs-caption">{caption}</div>
          <div className="qm-dock-packs-list">
            {STARTER_PACKS.filter((p) => p.kind === tab).map((p) => (
              <button
                key={p.id}
                type="button"
                role="menuitem"
                className="qm-dock-pack-row"
                onClick={() => {
                  onOpen(p);
                  setOpen(false);
                }}
              >
                <span className="qm-dock-pack-name">
                  {p.name} {openPack?.id === p.id ? "✓" : ""}
                </span>
                <span className="qm-dock-pack-desc">{p.description}</span>
              </button>
            ))}
          </div>
          {openPack ? (
            <button
              type="button"
              className="qm-dock-pack-back"
              onClick={() => {
                onBack();
                setOpen(false);
              }}
            >
              ← Back to my saved cards
            </button>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}
