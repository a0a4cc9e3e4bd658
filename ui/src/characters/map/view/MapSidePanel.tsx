// The map's side panel: which state shows follows the selection.

import type { Relationship, Suggestion } from "../../mapmodel";
import type { MapTimeline } from "../model";
import { CharacterPanel } from "./CharacterPanel";
import { NewLinkPanel } from "./NewLinkPanel";
import { OverviewPanel } from "./OverviewPanel";
import type { MapPanelProps } from "./panelProps";
import { RelationshipPanel } from "./RelationshipPanel";
import { SelectionPanel } from "./SelectionPanel";

export interface MapSidePanelProps extends MapPanelProps {
  rel: Relationship | null;
  linkChars: string[] | null;
  setLinkChars(chars: string[]): void;
  onLinkDone(id: string | null): void;
  editingMembers: boolean;
  onEditMembers(): void;
  suggestions: readonly Suggestion[];
  /** The timeline's step, while it is on. */
  atStep: { timeline: MapTimeline; step: number } | null;
}

export function MapSidePanel(p: MapSidePanelProps) {
  if (p.linkChars) return <NewLinkPanel {...p} chars={p.linkChars} setChars={p.setLinkChars} onDone={p.onLinkDone} />;
  if (p.rel) return <RelationshipPanel key={p.rel.id} {...p} rel={p.rel} />;
  if (p.selection.length === 1) return <CharacterPanel key={p.selection[0]} {...p} name={p.selection[0]} />;
  if (p.selection.length > 1) return <SelectionPanel {...p} />;
  return <OverviewPanel {...p} />;
}
