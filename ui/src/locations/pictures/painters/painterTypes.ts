// The few painter-facing types the renderers and painters need: the painter
// frames, the plug-in records and the kit they are handed.

import type { LandKit, SpaceKit } from "..";
import type { BuiltFrame as ComposedBuiltFrame, PainterFrame, SpaceFrame } from "../compose";

export type { PainterFrame, SpaceFrame };

/** The frame of a built painter: z is in units of R, multiplied by `zScale` (1 when not given); `cull` drops faces turned away. */
export type BuiltFrame = Omit<ComposedBuiltFrame, "zScale"> & { zScale?: number; cull?: boolean };

export type Rgb = readonly [number, number, number];

/** A prop layer: sprite name, how many, size factor. */
export type PropLayer = readonly [name: string, count: number, scale: number];

/** A flat face of a solid: three or more points (x, y, z) and its colour. */
export type Solid = readonly [points: readonly (readonly [number, number, number])[], colour: Rgb];

/** A plug-in sprite: foot at (x, y), size, tilt factor, opacity text, variation t. */
export type PluginSprite = (x: number, y: number, size: number, tilt: number, opacity: string, t: number, kit: LandKit) => string;

/** A land plug-in painter; every member is optional. */
export interface LandPainter {
  ground?: (x: number, y: number, r: number, kit: LandKit) => readonly [number, Rgb];
  props?: (kit: LandKit) => readonly PropLayer[];
  sprites?: Readonly<Record<string, PluginSprite>>;
  art?: (frame: PainterFrame, kit: LandKit) => string;
}

/** A space plug-in painter. */
export interface SpacePainter {
  art: (frame: SpaceFrame, kit: SpaceKit) => string;
}
