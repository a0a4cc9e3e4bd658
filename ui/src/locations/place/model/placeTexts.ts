// The place panel's sentences that depend on what they describe.

import type { Pin, WorldKind } from "../../model";

const counted = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** The line under the name: "3 scenes · 1 character". */
export function scenesAndCharacters(scenes: number, characters: number): string {
  return `${counted(scenes, "scene", "scenes")} · ${counted(characters, "character", "characters")}`;
}

/** A rename refused on the map because another location has the name. */
export function locationTakenText(existing: string): string {
  return `There is already a location called ${existing}. Choose another name.`;
}

/** A pin's address, or what a pin without one reads. */
export function pinAddress(pin: Pin): string {
  return pin.address ?? "Dropped on the map";
}

/** A pin's coordinates to five decimals. */
export function pinCoordinates(pin: Pin): string {
  return `${pin.lat.toFixed(5)}, ${pin.lng.toFixed(5)}`;
}

/** What the route list says without routes. */
export function noRoutesText(alone: boolean, world: string): string {
  return alone ? `This is the only location in ${world}. Add another to make a route.` : "No routes yet.";
}

/** The add-route form's first line for the kind of world. */
export function addRouteLine(kind: WorldKind): string {
  if (kind === "real")
    return "Add a route. The distance comes from the pins; give one only if the way is longer, and a time if you know it.";
  if (kind === "space") return "Add a route: how far, or how long it takes on either clock, and the craft that flies it.";
  return "Add a route: how far, or how long it takes. Give either, or both.";
}

/** The form's line in place of a distance when the other end lies in another world. */
export function anotherWorldLine(world: string): string {
  return `Another world: no distance between them. It leaves this map at its edge, and a click there goes to ${world}.`;
}

/** The title of "+ New scene here". */
export function newSceneHereTitle(name: string): string {
  return `A new scene set at ${name}, added to the board's Orphan Scenes`;
}

/** The Get started row of a location alone in its world. */
export function aloneInWorldText(world: string): string {
  return `Add another location to ${world}, then connect them`;
}

/** A thing's count with its word: "1 scene", "3 characters". */
export function countedWord(n: number, one: string, many: string): string {
  return counted(n, one, many);
}
