import { useEffect, useRef } from "react";
import { MORE_SECTIONS, PANEL_LABELS, buttonState, type OpenPanels, type PanelId, type ToolbarFacts } from "../model/toolbarLayout";
import { HoverHelp } from "../../../kit/HoverHelp";
import { PanelIcon } from "./PanelIcon";
import { panelHelpKey } from "./panelHelpKey";

/** What the drawer shows and where a tile goes. */
export interface MoreDrawerProps {
  open: OpenPanels;
  facts: ToolbarFacts;
  /** A tile acts; the drawer closes. */
  onTile(id: PanelId): void;
  onClose(): void;
}

/** Every tool in three sections of tiles, for the compact toolbar. */
export function MoreDrawer(props: MoreDrawerProps) {
  const ref = useRef<HTMLDivElement>(null);

  useEffect(() => {
    const onDown = (e: PointerEvent) => {
      const host = ref.current?.parentElement;
      if (host && !host.contains(e.target as Node)) props.onClose();
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") props.onClose();
    };
    document.addEventListener("pointerdown", onDown);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("pointerdown", onDown);
      document.removeEventListener("keydown", onKey);
    };
  }, [props.onClose]);

  return (
    <div className="qm-more" ref={ref} role="dialog" aria-label="More">
      {MORE_SECTIONS.map((section) => (
        <section key={section.title}>
          <h4>{section.title}</h4>
          <div className="qm-more-tiles">
            {section.tiles.map((id) => {
              const state = buttonState(id, props.open, props.facts);
              return (
                <HoverHelp key={id} help={panelHelpKey(id)}>
                  <button type="button" className={`qm-more-tile${state.lit ? " is-lit" : ""}`} onClick={() => props.onTile(id)}>
                    <PanelIcon id={id} />
                    <span className="qm-more-label">{PANEL_LABELS[id].tile}</span>
                    {state.badge !== null && <span className="qm-tb-badge">{state.badge}</span>}
                    {id === "sprint" && props.facts.sprintRunning && <span className="qm-more-pulse" aria-label="Sprint running" />}
                  </button>
                </HoverHelp>
              );
            })}
          </div>
        </section>
      ))}
    </div>
  );
}
