// The few painter-facing types the renderers and painters need: the painter
// frames, the plug-in records and the kit they are handed.

import type { LandKit, SpaceKit } from "..";

/** The frame of a land, water or cover painter: centre, radius and height scale in pixels, view angles in radians. */
export interface PainterFrame {
  cx: number;
  cy: number;
  R: number;
  H: number;
  Rv: number;
  yaw: number;
  tilt: number;
  fine: boolean;
}

/** The frame of a built painter: z is in units of R, multiplied by `zScale`. */
export interface BuiltFrame {
  cx: number;
  cy: number;
  R: number;
  yaw: number;
  tilt: number;
  fine: boolean;
  zScale?: number;
  cull?: boolean;
}

/** The frame of a space painter: `id` prefixes every element id it writes. */
export interface SpaceFrame {
  cx: number;
  cy: number;
  R: number;
  yaw: number;
  tilt: number;
  fine: boolean;
  id: string;
}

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
