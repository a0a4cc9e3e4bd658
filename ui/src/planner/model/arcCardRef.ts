// A card as the arcs see it: where it sits, its uid, and what a question or
// plant may name it by. The scene and stacked cards hand it to the arcs'
// rows and buttons; the arcs find their own on it.

/** A card as the arcs see it. */
export interface ArcCardRef {
  slot: number;
  /** The position in the slot's stack; null for the slot's own card. */
  stack: number | null;
  uid: string | null;
  title: string;
  pov: string | null;
  chars: readonly string[];
  location: string | null;
}
