import { describe, expect, it } from "vitest";
import { PanelRegistry, type HostedPanelProps } from "../planner/toolbar";
import type { ProjectKeyOwner, ProjectSessionApi, SessionHooks } from "../project/session";
import type { MenuActions } from "../menu";
import type { FeatureRecord } from "./featureRecord";
import { slotCarriers, type SlotCarrier } from "../planner/model";
import { undoOwners, type UndoOwner } from "../planner/history";
import { installFeatures, toolbarControlsOf } from "./installFeatures";
import { SettingsSectionRegistry } from "../settings/dialog/model";

const Panel = (_: HostedPanelProps) => null;
const Control = () => null;
const Section = () => null;

function targets() {
  const owners: ProjectKeyOwner[] = [];
  const answers: Partial<MenuActions>[] = [];
  const hooks: Partial<SessionHooks>[] = [];
  const session = {
    plugHooks(h: Partial<SessionHooks>) {
      hooks.push(h);
      return () => void hooks.splice(hooks.indexOf(h), 1);
    },
    registerOwner(owner: ProjectKeyOwner) {
      owners.push(owner);
      return () => void owners.splice(owners.indexOf(owner), 1);
    },
  } as unknown as ProjectSessionApi;
  const panels = new PanelRegistry();
  const sections = new SettingsSectionRegistry();
  const registerAnswers = (a: Partial<MenuActions>) => {
    answers.push(a);
    return () => void answers.splice(answers.indexOf(a), 1);
  };
  return { owners, answers, hooks, panels, sections, session, registerAnswers };
}

const owner: ProjectKeyOwner = { owner: "test", keys: ["stemPresets"], receive: () => {}, read: () => ({}), reset: () => {} };
const carrier: SlotCarrier = { id: "test-carrier", remap: (scope) => scope };
const undoOwner: UndoOwner = { id: "test-undo", snapshot: () => 1, restore: () => {} };
const recovery: Partial<SessionHooks> = { offerRecovery: async () => true };
const features: FeatureRecord[] = [
  { id: "a", owner: () => owner, toolbar: [{ id: "one", component: Control }], slotCarriers: [carrier], undo: () => [undoOwner] },
  {
    id: "b",
    panels: [{ id: "notes", component: Panel }],
    menu: { probe: () => {} },
    sessionHooks: () => recovery,
    toolbar: [{ id: "two", component: Control }],
    settingsSections: [{ id: "schedule", component: Section }],
  },
];

describe("installing the features", () => {
  it("hands each part to its place and takes every part back", () => {
    const t = targets();
    const uninstall = installFeatures(features, t);
    expect(t.owners).toEqual([owner]);
    expect(t.hooks).toEqual([recovery]);
    expect(t.panels.get("notes")).toBe(Panel);
    expect(t.sections.get("schedule")).toBe(Section);
    expect(t.answers).toHaveLength(1);
    expect(slotCarriers()).toContain(carrier);
    expect(undoOwners.snapshot().has("test-undo")).toBe(true);

    uninstall();
    expect(t.owners).toEqual([]);
    expect(t.hooks).toEqual([]);
    expect(t.panels.get("notes")).toBeNull();
    expect(t.sections.get("schedule")).toBeNull();
    expect(t.answers).toEqual([]);
    expect(slotCarriers()).not.toContain(carrier);
    expect(undoOwners.snapshot().has("test-undo")).toBe(false);
  });

  it("lists the toolbar controls in the features' order", () => {
    expect(toolbarControlsOf(features).map((c) => c.id)).toEqual(["one", "two"]);
  });
});
