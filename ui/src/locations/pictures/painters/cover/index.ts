// The built-in cover grounds by kind.

import { pointHash, type Ground } from "./groundKit";
import { dunes, farmland, grass, sand } from "./openGround";
import { ashplain, badlands, glacierice, lava, lavaflow, polardesert, scree, snowfield, tundra } from "./roughGround";
import { wetland, woods } from "./woodsGround";

const GROUNDS: Readonly<Record<string, Ground>> = {
  grass,
  tallgrass: grass,
  sand,
  dunes,
  farmland,
  forest: woods("forest"),
  pine: woods("pine"),
  jungle: woods("jungle"),
  scrub: woods("scrub"),
  marsh: wetland("marsh"),
  bog: wetland("bog"),
  swamp: wetland("swamp"),
  snowfield,
  tundra,
  scree,
  badlands,
  glacierice,
  polardesert,
  lava,
  lavaflow,
  ashplain,
};

/** Each built-in ground as the mesh reads it: [height, colour] at (x, y). */
export const COVER_GROUNDS = Object.fromEntries(
  Object.entries(GROUNDS).map(([kind, g]) => [kind, (x: number, y: number, r: number) => g(x, y, r, pointHash(x, y))]),
);

export { prepareClearings, wetPool } from "./woodsGround";
export { SANDC } from "./groundKit";
export { HEATH } from "./heath";
export { heathLayout } from "./heathLayout";
export { LAVA_SPEED, lavaSp, lavaHalfWidth, lavaThreads, type LavaSpeed } from "./lavaSpeeds";
export { SALTFLAT } from "./saltflat";
export { ROCKDESERT } from "./rockdesert";
export { BAMBOO } from "./bamboo";
export { DEADFOREST } from "./deadforest";
