import { useSyncExternalStore, type ComponentType } from "react";
import { plannerPanels, missingPanelText, type HostedPanelProps, type PanelContext, type PanelRegistry } from "../model/panelRegistry";
import { COMPACT_ORDER, PANEL_LABELS, isPanelOpen, sidePanelOf, type PanelId } from "../model/toolbarLayout";
import type { PanelHostState } from "./usePanelHost";

/** What the host mounts and passes on. */
export interface PanelHostProps {
  host: PanelHostState;
  /** What every panel is given. */
  context: PanelContext;
  registry?: PanelRegistry;
}

const SIDE_TOOL: Readonly<Record<string, PanelId>> = {
  char: "characters",
  location: "locations",
  objects: "objects",
  sq: "sq",
  pp: "pp",
  kn: "kn",
  timeline: "timeline",
  continuity: "continuity",
};

// Tools that open a panel of the page rather than a window or another page.
const HOSTED_TOOLS: readonly PanelId[] = [
  "arcs",
  "locationMap",
  "notes",
  "wordCount",
  "today",
  "probe",
  "filter",
  "templates",
  "stemStudio",
  "schedule",
  "tasks",
];

function Missing({ id, onClose }: HostedPanelProps) {
  return (
    <div className="qm-panel-missing" role="status">
      <h2 className="qm-panel-missing-title">{PANEL_LABELS[id].button}</h2>
      <p>{missingPanelText(PANEL_LABELS[id].button)}</p>
      <button type="button" className="qm-button" onClick={onClose}>
        Close
      </button>
    </div>
  );
}

/** The open side panels in their order, then every other open tool's panel, each from its owner's registration. */
export function PanelHost(props: PanelHostProps) {
  const registry = props.registry ?? plannerPanels;
  // Drawn again when owners register or leave.
  useSyncExternalStore(registry.subscribe, registry.version, registry.version);
  const { open } = props.host;

  const ids: PanelId[] = [];
  for (const side of open.side) {
    const id = side === "cmm" ? (open.cmmView === "map" ? "charMap" : "cmm") : SIDE_TOOL[side];
    if (id) ids.push(id);
  }
  for (const id of HOSTED_TOOLS) if (sidePanelOf(id) === null && isPanelOpen(id, open) && !ids.includes(id)) ids.push(id);

  return (
    <>
      {ids.map((id) => {
        const Panel: ComponentType<HostedPanelProps> = registry.get(id) ?? Missing;
        const side = sidePanelOf(id) !== null;
        return (
          <div key={id} className={side ? "qm-side-panel" : "qm-tool-panel"} data-panel={id} data-order={COMPACT_ORDER.indexOf(id)}>
            <Panel id={id} context={props.context} onClose={() => props.host.close(id)} />
          </div>
        );
      })}
    </>
  );
}
