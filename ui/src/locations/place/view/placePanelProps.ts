// What the map view gives the place panel: the location, its world and the
// others, its story on the board, and the actions that send every edit back
// as a new map record or through the page.

import type { ReactNode } from "react";
import type { Feature, LocationMap, ReaderUnit, Route, World } from "../../model";
import type { PlaceCharacter, PlaceScene, PlaceThread } from "../model";

export interface PlaceStory {
  scenes: PlaceScene[];
  unplaced: PlaceScene[];
  threads: PlaceThread[];
  characters: PlaceCharacter[];
}

export interface PlacePanelProps {
  name: string;
  /** On a real map, the pin section the map draws (search, pasted coordinates, a dropped pin), in place of the plain one. */
  pinSection?: ReactNode;
  map: LocationMap;
  /** The shown world. */
  world: World;
  worlds: readonly World[];
  /** Every location of the project, by name. */
  locations: readonly string[];
  /** Its main photo, else its place's picture snapshot. */
  photo: string | null;
  placed: "hand" | "routes" | "waiting";
  /** The routes the drawn map could not lay out at their stated length. */
  misfits: ReadonlySet<string>;
  reader: ReaderUnit;
  /** The word distances are typed and shown in, and how many of it make one world unit. */
  unitWord: string;
  factor: number;
  /** The timeline's step features are shown at (null: the whole story). */
  step: number | null;
  /** The story steps' labels, for the features' spans. */
  stepLabels: readonly string[];
  story: PlaceStory;
  colourOf(character: string): string;
  /** A feature's picture: its own snapshot, else a cached one; null while it is drawn. */
  featurePicture(route: Route, feature: Feature): string | null;
  onBack(): void;
  onChange(next: LocationMap): void;
  onMoveToWorld(worldId: string): void;
  onSelect(name: string): void;
  /** Renames the location everywhere; the clashing name when another location has it, else null. */
  onRename(next: string): string | null;
  /** Makes a picture file the main photo; rejects with the sentence to show. */
  onUploadPicture(file: File): Promise<void>;
  onOpenScene(scene: PlaceScene): void;
  onNewScene(): void;
  onAddLocation(): void;
  /** Opens the feature editor for a new feature on a route; absent when there is no editor. */
  onAddFeature?(routeId: string): void;
  /** Opens the feature editor on a route's feature; absent when there is no editor. */
  onEditFeature?(routeId: string, featureId: string): void;
  /** Opens the feature editor on the location's own picture; absent when there is no editor. */
  onPlacePicture?(): void;
}
