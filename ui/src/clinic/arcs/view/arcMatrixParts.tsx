// The Arcs panel's part of the arcs' feature record: the panel of the
// "arcs" tool, given the page's arcs and the shared type chooser.

import type { HostedPanelProps } from "../../../planner/toolbar";
import { ArcMatrixPanel } from "../matrix/view";
import { focusArc } from "../side";
import { ArcTypePills } from "./ArcTypePills";
import { arcsOf } from "./pageArcs";

function ArcsPanel(props: HostedPanelProps) {
  return (
    <ArcMatrixPanel
      {...props}
      arcs={arcsOf(props.context.session)}
      TypePills={ArcTypePills}
      onEditArc={(kind, id) => focusArc({ kind, id, edit: true, fromMatrix: true })}
    />
  );
}

export const arcMatrixParts = {
  panels: [{ id: "arcs" as const, component: ArcsPanel }],
} as const;
