import { hoverKeyForPanel } from "../../../help";
import { PANEL_LABELS, type PanelId } from "../model/toolbarLayout";

// Tools whose tile title the help's panel table does not list.
const OWN_KEYS: Partial<Record<PanelId, string>> = { notes: "notes", tasks: "notes", probe: "probe" };

/** The hover-help key of a tool's button or tile. */
export function panelHelpKey(id: PanelId): string | undefined {
  return OWN_KEYS[id] ?? hoverKeyForPanel(PANEL_LABELS[id].tile);
}
