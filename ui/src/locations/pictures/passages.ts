// The ways past a feature the writer can choose; the first is the default.

import type { FeatureFacts } from "./facts";
import { VAR, isWeather } from "./kinds";

export interface Passage {
  id: string;
  label: string;
}

const LABEL: Readonly<Record<string, string>> = { boat: "By boat", ferry: "By ferry", around: "Around", slip: "Slip past" };

/** "around=Sail round it,cross=Land and cross" with bare ids taking the common labels. */
const list = (text: string): Passage[] =>
  text.split(",").map((part) => {
    const [id, label] = part.split("=");
    return { id: id!, label: label ?? LABEL[id!] ?? id! };
  });

const BY_KIND: Readonly<Record<string, string>> = {
  island: "around=Sail round it,cross=Land and cross,stop=Stop here",
  archipelago: "around=Sail round it,through=Through them,stop=Stop here",
  strait: "boat,ferry,bridge=A bridge",
  fjord: "boat,ferry,around=Round the head,over=Over the side",
  loch: "around=Round the end,boat,ferry,over=Over the side",
  tidalflat: "tide=At low tide,along=Along the shore,boat",
  reef: "around,pass=Reef pass,boat,tide=At low tide",
  packice: "ice=Over the ice,boat=Through the leads,around",
  maelstrom: "around=Sail wide,slack=Wait for slack,through=Straight through",
  oasis: "past=Past it,stop=Stop here",
  geysers: "track=On the boardwalk,around,through=Straight through",
  tunnel: "through=Through the tunnel,over=Over the top",
  mountainpass: "over=Over the pass",
  causeway: "tide=At low tide,boat",
  port: "through=Through it,stop=Take ship here,around",
  mine: "around,over=Down and across,through=Through the spoil",
  stones: "past=Past it,through=Through it,stop=Stop here",
  fort: "gate=Through the gate,past=Past it,around,hide=Out of sight",
  wolves: "around=Round its ground,slip,fight=Fight them,wait=Wait it out",
  bear: "around=Round its ground,slip,fight=Fight it,wait=Wait it out",
  crocodiles: "boat,around,slip,wait=Wait",
  sharks: "boat,around=Sail wide,wait=Wait",
  locusts: "wait=Let it pass,through=Straight through,around",
  seaserpent: "around=Sail wide,wait=Wait it out,slip,fight=Fight it",
  giant: "slip,around=Round its ground,wait=Wait it out,fight=Fight it",
  horde: "around,wait=Let it pass,slip,fight=Fight through",
  raiders: "around=Run for it,hide=Put in and hide,fight=Fight them,wait=Wait",
  darkfortress: "gate=Through the gate,around,hide=Out of sight,wait=Held there",
  bandits: "through=Take the road,around,slip,fight=Fight them",
  borderpost: "gate=Through the gate,around=Round it,slip=Slip across",
  minefield: "around,clear=Clear a path,through=Straight through",
  plague: "wait=Quarantine,around,through=Through the cordon",
  dragon: "slip,around,wait=Wait it out,fight=Fight it",
  dragoncastle: "gate=Through the gate,around,hide=Out of sight",
  battlefield: "through=Through the lines,around",
};

/** True for a kind with passages of its own (its delays follow their own rules). */
export const hasOwnPassages = (kind: string): boolean => Object.prototype.hasOwnProperty.call(BY_KIND, kind);

/** The passages a feature offers, the default first. */
export function passagesOf(facts: FeatureFacts): Passage[] {
  const k = facts.kind;
  if (hasOwnPassages(k)) return list(BY_KIND[k]!);
  if (facts.cat === "own") return list("past=Past it");
  if (isWeather(k)) return list("through=Through it,wait=Wait it out");
  if (k === "army")
    return facts.army?.form === "Column"
      ? list("wait=Wait for it,around,slip,fight=Fight through")
      : list("around,slip,fight=Fight through,wait=Wait it out");
  if (k === "elevator") return list("climb=Climb it,past=Fly past,stop=Stop here");
  if (facts.cat === "space")
    return facts.belt ? list("past=Fly through,around=Go round,stop=Stop here") : list("past=Fly past,stop=Stop here");
  if (facts.openSea) return list("sail=Across");
  if (k === "arch") return list("past=Past it");
  if (facts.cave)
    return [
      { id: "through", label: k === "seacave" ? "Into the cave" : "Through the cave" },
      { id: "past", label: k === "cave" ? "Past the mouth" : "Past it" },
    ];
  if (k === "lavaflow") return list("round=Round it");
  if (facts.cat === "cover") return list("through=Straight through,track=On a track,around");
  if (facts.cat === "built") {
    if (k === "wall") return list("gate=Through the gate,over=Over the wall,around");
    if (k === "bridge") return list("cross=Over the bridge");
    if (k === "dam") return list("cross=Over the crest");
    return list("through=Through it,around");
  }
  if (facts.river) return list("bridge=A bridge,ford=Ford it,boat,ferry");
  if (k === "lake") return list("around,boat,ferry");
  if (k === "coast") return list("along=Along the shore,boat");
  if (k === "frozen") return list("around,boat,ice=Over the ice");
  if (facts.cat === "water") return list("around,boat");
  if (facts.cut) return list("over=Down and across,pass=A bridge,around");
  return VAR(k) ? list("over=Over the top,pass=A pass,around") : [];
}
