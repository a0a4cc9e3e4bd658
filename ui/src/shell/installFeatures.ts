// Hands each feature's parts to the places that use them: hooks and owners
// to the session, panels to the panel host's registry, menu answers to the menu,
// slot carriers and scope sources to the slot map, undo owners to undo and settings sections
// to the Settings dialog.
// Toolbar controls are read by the planner page from the same list.

import { registerFeatureAnswers } from "../menu";
import { registerSlotCarrier, registerSlotScopeSource } from "../planner/model";
import { registerUndoOwner } from "../planner/history";
import { plannerPanels, type PanelRegistry } from "../planner/toolbar";
import type { ProjectSessionApi } from "../project/session";
import { settingsSections, type SettingsSectionRegistry } from "../settings/dialog/model";
import type { FeaturePage, FeatureRecord } from "./featureRecord";

export interface FeatureTargets {
  session: ProjectSessionApi;
  panels?: PanelRegistry;
  registerAnswers?: typeof registerFeatureAnswers;
  sections?: SettingsSectionRegistry;
}

/** Installs every part of `features`; returns the function that takes them all back. */
export function installFeatures(features: readonly FeatureRecord[], targets: FeatureTargets): () => void {
  const panels = targets.panels ?? plannerPanels;
  const registerAnswers = targets.registerAnswers ?? registerFeatureAnswers;
  const sections = targets.sections ?? settingsSections;
  const undo: Array<() => void> = [];
  for (const feature of features) {
    if (feature.sessionHooks) undo.push(targets.session.plugHooks(feature.sessionHooks(targets.session)));
    if (feature.owner) undo.push(targets.session.registerOwner(feature.owner(targets.session)));
    for (const panel of feature.panels ?? []) undo.push(panels.register(panel.id, panel.component));
    if (feature.menu) undo.push(registerAnswers(feature.menu));
    for (const carrier of feature.slotCarriers ?? []) undo.push(registerSlotCarrier(carrier));
    if (feature.slotScope) undo.push(registerSlotScopeSource(feature.slotScope(targets.session)));
    for (const owner of feature.undo?.(targets.session) ?? []) undo.push(registerUndoOwner(owner));
    for (const section of feature.settingsSections ?? []) undo.push(sections.register(section.id, section.component));
  }
  return () => {
    for (const stop of undo.reverse()) stop();
  };
}

/** The page of `features` that draws `pathname`, or null for none. */
export function featurePageFor(features: readonly FeatureRecord[], pathname: string): FeaturePage | null {
  const path = pathname.replace(/\/+$/, "") || "/";
  for (const f of features) for (const page of f.pages ?? []) if (page.matches(path)) return page;
  return null;
}

/** The providers of `features`, outermost first. */
export function featureProvidersOf(features: readonly FeatureRecord[]) {
  return features.flatMap((f) => f.providers ?? []);
}

/** The toolbar controls of `features`, in list order. */
export function toolbarControlsOf(features: readonly FeatureRecord[]) {
  return features.flatMap((f) => f.toolbar ?? []);
}
