// Probe, the planner's search across every board: its requests (the menu,
// Command-K, the character panel) and going to a scene it found. The search
// itself is in model/, the palette in view/.

export { onProbeRequest, toggleProbe, showCharacter, probeChosenCharacter, type ProbeRequest } from "./probeRequests";
export { goToScene } from "./goToScene";
