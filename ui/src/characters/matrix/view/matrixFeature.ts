// The Motivation Matrix window in the application's feature list: the
// toolbar's Character Motivation Matrix and Character Map tools open it at
// their view, and the menu's Conflicts & Connections, Perceptions and
// Character Map ask the page for it.

import { createElement, type ComponentType } from "react";
import type { HostedPanelProps } from "../../../planner/toolbar";
import type { MatrixView } from "../../../menu";
import { requestMatrixView } from "../matrixRequests";
import { MatrixWindow } from "./MatrixWindow";
import type { WindowView } from "./MatrixHeader";

function windowAt(view: WindowView): ComponentType<HostedPanelProps> {
  const Panel = ({ context, onClose }: HostedPanelProps) => createElement(MatrixWindow, { context, initialView: view, onClose });
  Panel.displayName = `MatrixWindow(${view})`;
  return Panel;
}

export const matrixFeature = {
  id: "characterMatrix",
  panels: [
    { id: "cmm" as const, component: windowAt("matrix") },
    { id: "charMap" as const, component: windowAt("tree") },
  ],
  menu: { motivationMatrix: (view: MatrixView) => requestMatrixView(view) },
} as const;
