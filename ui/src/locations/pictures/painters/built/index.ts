// The built painters other than the lighthouse: each kind's solids and
// ground, and the lines some draw on it, handed to the renderers on load.

import { registerSolids } from "../builtArt";
import { registerExtra } from "../extraArt";
import { registerGround } from "../grounds";
import type { Solid } from "../painterTypes";
import { BUILT_GROUNDS } from "./builtGround";
import { builtLines } from "./builtLines";
import { campSolids, cliffDwellings, cliffWall, farmsteadSolids } from "./homes";
import {
  battlefieldSolids,
  borderPostSolids,
  castleSolids,
  darkFortressSolids,
  dragonCastleSolids,
  fortSolids,
  plagueSolids,
  ruinsSolids,
  stonesSolids,
} from "./holds";
import { bridgeSolids, causewaySolids, damSolids, mineSolids, passSolids, portSolids, tunnelSolids, wallSolids } from "./ways";

/** The solids of each built kind painted here. */
export const BUILT_SOLIDS: Readonly<Record<string, () => Solid[]>> = {
  camp: campSolids,
  farmstead: farmsteadSolids,
  // The depth sort sets the cliff wall behind or before its dwellings as the view turns.
  cliff: () => [...cliffWall(), ...cliffDwellings()],
  bridge: bridgeSolids,
  wall: wallSolids,
  castle: castleSolids,
  ruins: ruinsSolids,
  dam: damSolids,
  tunnel: tunnelSolids,
  mountainpass: passSolids,
  causeway: causewaySolids,
  port: portSolids,
  mine: mineSolids,
  stones: stonesSolids,
  fort: fortSolids,
  battlefield: battlefieldSolids,
  darkfortress: darkFortressSolids,
  dragoncastle: dragonCastleSolids,
  borderpost: borderPostSolids,
  plague: plagueSolids,
};

for (const [kind, build] of Object.entries(BUILT_SOLIDS)) registerSolids(kind, build);
for (const [kind, ground] of Object.entries(BUILT_GROUNDS)) registerGround(kind, (x, y, r) => ground(x, y, r));
registerExtra("builtLines", builtLines);

export { BUILT_GROUNDS, DAM_LAKE, DAM_RIM } from "./builtGround";
export { heightK, a } from "./builtKit";
export { HILLFORT_HUTS, plagueHouses } from "./holds";
