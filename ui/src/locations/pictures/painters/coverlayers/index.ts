// The extra layers of four cover kinds with built-in grounds, handed to the
// extra layer's slots.

import { registerExtra } from "../extraArt";
import { groundLines } from "./groundLines";
import { iceLines } from "./iceLines";
import { lavaArt } from "./lavaArt";
import { polarArt } from "./polarArt";

/** Registers the ice lines, lava, gullies and polar art with their slots. */
export function registerCoverLayers(): void {
  registerExtra("iceLines", iceLines);
  registerExtra("lavaArt", lavaArt);
  registerExtra("groundLines", groundLines);
  registerExtra("polarArt", polarArt);
}

export { icePoint } from "./iceLines";
