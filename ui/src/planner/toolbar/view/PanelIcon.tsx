import { IconPaths } from "../../../kit/Icon";
import type { PanelId } from "../model/toolbarLayout";
import { PANEL_ICON_PATHS } from "./panelIconPaths";

/** The drawn icon of a tool, in the colour of its button. */
export function PanelIcon({ id }: { id: PanelId }) {
  return (
    <span className="qm-tb-icon" aria-hidden="true">
      <IconPaths paths={PANEL_ICON_PATHS[id]} size={20} />
    </span>
  );
}
