// The side panels' part of the arcs' feature record: the three panels on the
// toolbar's "sq", "pp" and "kn" tools and the View menu's answers. The page's
// arcs service is handed in by the record, which owns it.

import { createElement, type ComponentType } from "react";
import type { HostedPanelProps } from "../../../../planner/toolbar";
import type { ArcService } from "../..";
import type { ArcKind } from "../../model";
import { toggleArcPanel } from "../sideRequests";
import { ArcSidePanel } from "./ArcSidePanel";

type ServiceOf = (session: HostedPanelProps["context"]["session"]) => ArcService;

function panelOf(kind: ArcKind, serviceOf: ServiceOf): ComponentType<HostedPanelProps> {
  const Panel = ({ context, onClose }: HostedPanelProps) =>
    createElement(ArcSidePanel, { kind, context, onClose, service: serviceOf(context.session) });
  Panel.displayName = `ArcSidePanel(${kind})`;
  return Panel;
}

/** The panels and menu answers, over the page's arcs. */
export function arcSideParts(serviceOf: ServiceOf) {
  return {
    panels: [
      { id: "sq" as const, component: panelOf("sq", serviceOf) },
      { id: "pp" as const, component: panelOf("pp", serviceOf) },
      { id: "kn" as const, component: panelOf("kn", serviceOf) },
    ],
    menu: {
      storyQuestions: () => toggleArcPanel("sq"),
      plantsPayoffs: () => toggleArcPanel("pp"),
      storyKnowledge: () => toggleArcPanel("kn"),
    },
  };
}
