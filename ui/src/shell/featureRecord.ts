// What a subsystem brings to the application, in one record: the shell reads
// the list of them (features.ts) and hands each part to the place that uses
// it. A new subsystem adds its record to that list and edits nothing else.

import type { ComponentType, ReactNode } from "react";
import type { MenuActions } from "../menu";
import type { SlotCarrier, SlotScopeSource } from "../planner/model";
import type { UndoOwner } from "../planner/history";
import type { HostedPanelProps, PanelContext, PanelId } from "../planner/toolbar";
import type { ProjectKeyOwner, ProjectSessionApi, SessionHooks } from "../project/session";
import type { SettingsSectionId, SettingsSectionProps } from "../settings/dialog/model";

/** A control drawn at the end of the planner's toolbar, with the page's context. */
export interface ToolbarControl {
  readonly id: string;
  readonly component: ComponentType<PanelContext>;
}

/** A panel the planner page hosts under its tool's id. */
export interface FeaturePanel {
  readonly id: PanelId;
  readonly component: ComponentType<HostedPanelProps>;
}

/** What a page of the main window is given: the location it stands at. */
export interface FeaturePageProps {
  pathname: string;
  search: string;
}

/** A section of the Settings dialog that a subsystem draws under one of the dialog's section ids. */
export interface FeatureSettingsSection {
  readonly id: SettingsSectionId;
  readonly component: ComponentType<SettingsSectionProps>;
}

/** A page of the main window, drawn at the paths it claims. */
export interface FeaturePage {
  readonly id: string;
  /** True for a path (without its query) the page draws. */
  readonly matches: (pathname: string) => boolean;
  readonly component: ComponentType<FeaturePageProps>;
}

export interface FeatureRecord {
  /** A name for logs and for the record's place in the list. */
  readonly id: string;
  /** Controls at the end of the planner's toolbar, in list order. */
  readonly toolbar?: readonly ToolbarControl[];
  /** Panels of the panel host; a tool without one shows the plain notice. */
  readonly panels?: readonly FeaturePanel[];
  /** Answers to menu choices; each replaces the not-yet answer of its action. */
  readonly menu?: Partial<MenuActions>;
  /** Hooks of the page's session the feature fills (such as offering a damaged file's backups). */
  readonly sessionHooks?: (session: ProjectSessionApi) => Partial<SessionHooks>;
  /** The owner of the project-file keys the feature keeps, made for the page's session. */
  readonly owner?: (session: ProjectSessionApi) => ProjectKeyOwner;
  /** What the feature keeps that points at slots, moved whenever slots move. */
  readonly slotCarriers?: readonly SlotCarrier[];
  /** The feature's own slot references kept beside the board, lent to every board edit so the carriers move them. */
  readonly slotScope?: (session: ProjectSessionApi) => SlotScopeSource;
  /** State of the feature's own that an undo step keeps and gives back, made for the page's session. */
  readonly undo?: (session: ProjectSessionApi) => readonly UndoOwner[];
  /** Pages of the main window beside the planner; the open project stays as it is while one shows. */
  readonly pages?: readonly FeaturePage[];
  /** Sections of the Settings dialog; one not given shows as not available yet. */
  readonly settingsSections?: readonly FeatureSettingsSection[];
  /** Providers around every page of every window: state the pages and the planner share. */
  readonly providers?: readonly ComponentType<{ children: ReactNode }>[];
}
