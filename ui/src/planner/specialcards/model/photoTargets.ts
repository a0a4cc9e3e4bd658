// Where a Photo Card's type can send its picture: a character for Character
// and Creature, a location for Location. Objects and symbols go to the plants
// list, which this host does not reach yet, so they offer nothing.

/** The kind of record a photo type adds to. */
export type PhotoTarget = "character" | "location";

/** The target of a photo type, or null when the type adds to nothing here. */
export function photoTargetOf(type: string | null): PhotoTarget | null {
  if (type === "Character" || type === "Creature") return "character";
  if (type === "Location") return "location";
  return null;
}

/** The texts of the "Add to …" question for a target. */
export const PHOTO_TARGET_TEXT: Readonly<Record<PhotoTarget, { target: string; hint: string }>> = {
  character: { target: "the Character Engine", hint: "Pick a character, or type a new name to add one. The photo joins their gallery." },
  location: { target: "your Location list", hint: "Pick a location, or type a new name to add one." },
};
