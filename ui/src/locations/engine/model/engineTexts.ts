// The Location Engine's sentences that depend on what they describe.

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** A rename refused because another location has the name. */
export function placeTakenText(existing: string): string {
  return `There is already a place called ${existing}. Choose another name.`;
}

/** The question before a location is removed. */
export function removeQuestion(name: string): string {
  return `Remove “${name}”?`;
}

/** What the removal takes with it: the entries and tagged scenes when there are any. */
export function removeDetail(entries: number, scenes: number): string {
  let text = "This will permanently remove the location and all attached data:";
  if (entries > 0) text += ` ${plural(entries, "profile entry", "profile entries")},`;
  if (scenes > 0) text += ` linked to ${plural(scenes, "scene,", "scenes,")}`;
  return `${text} notes, photo, and scene links. This cannot be undone.`;
}

/** The empty photo list's text. */
export function noPhotosText(name: string): string {
  return `Add a reference photo, or set a photo card in ${name}, to collect it here.`;
}

/** The map button of a location: its label and title. */
export function mapButton(name: string, pinned: boolean): { label: string; title: string } {
  return pinned
    ? { label: "On the map", title: `Open the Location Map at ${name}` }
    : { label: "Map location", title: `Put ${name} on the map` };
}
