// The quick-add dialog as the planner page hosts it: entries go to the
// page's session and the characters' records, and the panel opened after is
// one the page's panel host has.

import { useCallback, useMemo } from "react";
import { pageStorage } from "../../../kit/storage";
import { charactersOf, type CharacterSession } from "../../../characters";
import { plannerPanels, type PanelId } from "../../toolbar";
import { addQuickEntry, type QuickAddProject } from "..";
import type { QuickAddKind } from "../model";
import { QuickAddDialog } from "./QuickAddDialog";

/** Props of `PageQuickAdd`. */
export interface PageQuickAddProps {
  session: QuickAddProject & CharacterSession;
  openPanel(id: PanelId): void;
}

const hasPanel = (id: PanelId) => plannerPanels.get(id) !== null;

/** The page's quick-add dialog. */
export function PageQuickAdd({ session, openPanel }: PageQuickAddProps) {
  const deps = useMemo(() => ({ project: session, characters: charactersOf(session), storage: pageStorage() }), [session]);
  const add = useCallback((kind: QuickAddKind, text: string) => addQuickEntry(deps, kind, text), [deps]);
  return <QuickAddDialog add={add} hasPanel={hasPanel} openPanel={openPanel} />;
}
