// What asks for Probe from outside its window (the menu, Command-K), and what
// Probe asks of the page around it (the character panel). The planner page
// answers both through its panel host.

/** A request to the page: show or hide Probe, or open the character panel on a character. */
export type ProbeRequest = { kind: "toggle" } | { kind: "character"; name: string };

type Listener = (request: ProbeRequest) => void;

const listeners = new Set<Listener>();
let chosen: string | null = null;

function send(request: ProbeRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onProbeRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** The menu's Probe and Command-K: opens Probe, or closes it when open. */
export function toggleProbe(): void {
  send({ kind: "toggle" });
}

/** A character entry chosen: the character becomes the chosen one and its panel is asked for. */
export function showCharacter(name: string): void {
  chosen = name;
  send({ kind: "character", name });
}

/** The character last chosen in Probe, for the character panel to select; null before any. */
export function probeChosenCharacter(): string | null {
  return chosen;
}
