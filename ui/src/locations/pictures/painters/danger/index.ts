// The danger painters: armies, monsters, wild animals and the dangers of
// sea and road, as solids where they build something and figures on top.

import { registerSolids } from "../builtArt";
import { registerExtra } from "../extraArt";
import { armyArt } from "./armyArt";
import { dangerArt } from "./dangerArt";
import { armySolids, dragonSolids, giantSolids } from "./dangerSolids";
import { dragonArt } from "./dragonArt";
import { stormArt } from "./stormArt";
import { wildArt } from "./wildArt";

registerSolids("army", armySolids);
registerSolids("dragon", dragonSolids);
registerSolids("giant", giantSolids);
registerExtra("armyArt", armyArt);
registerExtra("stormArt", stormArt);
registerExtra("dragonArt", dragonArt);
registerExtra("wildArt", wildArt);
registerExtra("dangerArt", dangerArt);

export { armySpots } from "./armyArt";
export { giantSpots } from "./dangerSolids";
