// The panels the planner page hosts come from their owners: each registers
// the component that draws it under its tool id, and the host mounts what is
// registered. A tool whose panel is not registered shows a plain notice.

import type { ComponentType } from "react";
import { KeyedRegistry } from "../../../kit/keyedRegistry";
import type { Board } from "../../model";
import type { PlannerController, PlannerSession } from "../../controller";
import type { AppSettings } from "../../../settings";
import type { PanelId } from "./toolbarLayout";

/** What the planner page gives every panel it hosts. */
export interface PanelContext {
  /** The active board as the page draws it. */
  board: Board;
  /** Every edit of the board goes through the page's controller. */
  controller: PlannerController;
  /** The open project. */
  session: PlannerSession;
  /** The writer's settings as they stand. */
  settings: AppSettings;
  /** The planner's view ("develop", "group" for Chapters, …), when the page tells it. */
  viewMode?: string;
}

/** What every hosted panel is given: the page's context and how to close it. */
export interface HostedPanelProps {
  id: PanelId;
  context: PanelContext;
  onClose(): void;
}

/** A registry of hosted panels by tool id. */
export class PanelRegistry extends KeyedRegistry<PanelId, ComponentType<HostedPanelProps>> {}

/** The page-wide registry; the shell fills it from the features' panels. */
export const plannerPanels = new PanelRegistry();

/** The notice of a tool whose panel is not there. */
export function missingPanelText(label: string): string {
  return `${label} is not available in this version yet.`;
}
