// What the Location Engine is given: every record it shows and every edit
// as a callback, so the planner page and the Dashboard can each host it.

import type { GalleryItem } from "../../../characters";
import type { Board, StickyNote } from "../../../planner/model";
import type { LocationProfile } from "../../model";
import type { OtherBoardTags } from "../model";

export type EnginePanelState = "narrow" | "full";

/** A new orphan scene the planner makes for an entry. */
export interface OrphanSceneAsk {
  name: string;
  premise: string;
  chars: string[];
  date: string | null;
}

/** Where the planner made the scene. */
export interface OrphanSceneMade {
  slot: number;
  uid: string | null;
}

export interface LocationEngineProps {
  panelState: EnginePanelState;
  /** Every location, sorted. */
  locations: readonly string[];
  profiles: Readonly<Record<string, LocationProfile>>;
  /** The active board. */
  board: Board;
  otherBoards: readonly OtherBoardTags[];
  /** The board's location filter: one name or a group head. */
  filter: string | null;
  notes: readonly StickyNote[];
  /** The photo cards matched to each location. */
  photoCards: Readonly<Record<string, readonly GalleryItem[]>>;
  /** A location the planner asks to select; a new `id` asks again. */
  focus: { name: string; id: number } | null;
  pinned(name: string): boolean;
  /** The photo helper: a picture file as a WebP data URL, or a rejection with the sentence to show. */
  photoFromFile(file: Blob): Promise<string>;
  /** Several reference photos; files that fail are left out. */
  photosFromFiles(files: readonly Blob[]): Promise<string[]>;
  /** Edits one notebook: `edit` is given the notebook as it stands when the edit lands. */
  onProfile(name: string, edit: (profile: LocationProfile) => LocationProfile): void;
  onPanelState(state: EnginePanelState): void;
  onToggleFilter(name: string | null): void;
  onAdd(name: string): void;
  /** The existing name the new one clashes with, or null once renamed. */
  onRename(old: string, next: string): string | null;
  onRemove(name: string): void;
  /** The new scene's slot and card uid, or null when none was made; a host in another window answers later. */
  onOrphanScene(ask: OrphanSceneAsk): OrphanSceneMade | null | Promise<OrphanSceneMade | null>;
  onOpenScene(slot: number, stack: number | null): void;
  onShowPhotoCard(item: GalleryItem): void;
  onRemoveCardPhoto(item: GalleryItem): void;
  onAddNote(name: string): void;
  onOpenNote(id: string): void;
  /** Opens the Notes panel on every note tagged with the location. */
  onViewNotes(name: string): void;
  onOpenMap(): void;
  onOpenMapAt(name: string): void;
  onClose(): void;
}
