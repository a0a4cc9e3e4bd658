// The side panels' part of the arcs' feature record: the three panels on the
// toolbar's "sq", "pp" and "kn" tools and the View menu's answers. The page's
// arcs service and the arcs' type chooser are handed in by the record, which owns them.

import { createElement, type ComponentType } from "react";
import type { HostedPanelProps } from "../../../../planner/toolbar";
import type { ArcService } from "../..";
import type { ArcKind } from "../../model";
import { toggleArcPanel } from "../sideRequests";
import { ArcSidePanel, type ArcTypeChooser } from "./ArcSidePanel";

type ServiceOf = (session: HostedPanelProps["context"]["session"]) => ArcService;

function panelOf(kind: ArcKind, serviceOf: ServiceOf, TypePills: ArcTypeChooser): ComponentType<HostedPanelProps> {
  const Panel = ({ context, onClose }: HostedPanelProps) =>
    createElement(ArcSidePanel, { kind, context, onClose, service: serviceOf(context.session), TypePills });
  Panel.displayName = `ArcSidePanel(${kind})`;
  return Panel;
}

/** The panels and menu answers, over the page's arcs and with the arcs' shared type chooser. */
export function arcSideParts(serviceOf: ServiceOf, TypePills: ArcTypeChooser) {
  return {
    panels: [
      { id: "sq" as const, component: panelOf("sq", serviceOf, TypePills) },
      { id: "pp" as const, component: panelOf("pp", serviceOf, TypePills) },
      { id: "kn" as const, component: panelOf("kn", serviceOf, TypePills) },
    ],
    menu: {
      storyQuestions: () => toggleArcPanel("sq"),
      plantsPayoffs: () => toggleArcPanel("pp"),
      storyKnowledge: () => toggleArcPanel("kn"),
    },
  };
}
