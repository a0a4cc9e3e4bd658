// The painters: renderers for relief, solids and sprites, the relief
// shapes, and the painters of each kind, plugged into the engine once.

import { setPrepKind, supplyKitMembers } from "..";
import { lighthouseGround, lighthouseSolids } from "./built/lighthouse";
import { registerSolids } from "./builtArt";
import { registerCoverLayers } from "./coverlayers";
import { edgeFade } from "./camera";
import { BAMBOO, COVER_GROUNDS, DEADFOREST, HEATH, ROCKDESERT, SALTFLAT, SANDC } from "./cover";
import { installArtPlugins } from "./extraArt";
import { rgb } from "./format";
import { coverAt, registerGround, registerPluginGround } from "./grounds";
import { edgeMask, fadedLine } from "./lines";
import type { LandPainter, SpacePainter } from "./painterTypes";
import { preparePainterKind } from "./prepKind";
import { inClearing, installPropPlugins } from "./scatter";
import { installSpacePlugins } from "./space/spaceArt";
import { gatherSprites, installSprites, sprite } from "./sprites";
import { MADE_PAINTERS } from "./made/madeArt";
import { SAVANNA } from "./savanna/savanna";
import { WEATHER } from "./weather";

/** The plug-in land painters by kind. */
export const PAINTERS: Readonly<Record<string, LandPainter>> = {
  heath: HEATH,
  savanna: SAVANNA,
  saltflat: SALTFLAT,
  rockdesert: ROCKDESERT,
  bamboo: BAMBOO,
  deadforest: DEADFOREST,
  ...WEATHER,
};

/** The plug-in painters of space made things and passages by kind. */
export const SPACE_PAINTERS: Readonly<Record<string, SpacePainter>> = MADE_PAINTERS;

installSprites(gatherSprites(PAINTERS));
for (const [kind, painter] of Object.entries(PAINTERS)) if (painter.ground) registerPluginGround(kind, painter);
installPropPlugins(PAINTERS);
installArtPlugins(PAINTERS);
installSpacePlugins(SPACE_PAINTERS);
registerSolids("lighthouse", lighthouseSolids);
registerCoverLayers();
registerGround("lighthouse", (x, y) => lighthouseGround(x, y));
for (const [kind, ground] of Object.entries(COVER_GROUNDS)) registerGround(kind, ground);
setPrepKind(preparePainterKind);
supplyKitMembers({ inClearing, coverAt, sprite, edgeFade, edgeMask, rgb, fadedLine, SANDC });

export { draw, faceMaterial, faceOpacity, heightNormaliser } from "./relief/draw";
export { landProps } from "./relief/landProps";
export { MESHES, MESH_CACHE, MESH_CACHE_SIZE, buildMesh, gridOf, meshKey, addMeshKeyPart, type Mesh } from "./mesh";
export { height, shapeOf, steepExponent } from "./height";
export { faceColour, paletteOf } from "./faceColour";
export { landPal } from "./landPal";
export { builtFaces, box, tower, type RoofStyle } from "./solids";
export { builtArt, builtSolids, registerSolids, registerScenes } from "./builtArt";
export { extraArt, registerExtra, EXTRA_SLOTS } from "./extraArt";
export { scatterArt, scatterPlaced, propLayers, inClearing } from "./scatter";
export { sprite, gatherSprites, spriteNameError } from "./sprites";
export { coverAt, waterAt, registerGround, registerWater } from "./grounds";
export { fadedLine, edgeMask, type LinePoint } from "./lines";
export { Camera, edgeFade, perspective, LIGHT } from "./camera";
export { spaceArt } from "./space/spaceArt";
export { trueScale, SUN_KM } from "./trueScale";
export { PAL, type Palette, type PreparedPalette } from "./palettes";
export { MATERIALS, WATERC, ROCKC, COVERC } from "./materials";
export { SHAPES } from "./shapes";
export { preparePainterKind } from "./prepKind";
export { heathLayout, wetPool, LAVA_SPEED, lavaSp, lavaHalfWidth, lavaThreads, type LavaSpeed } from "./cover";
export type { PainterFrame, BuiltFrame, SpaceFrame, LandPainter, SpacePainter, PropLayer, Solid, PluginSprite } from "./painterTypes";
export { flowLines, shoreLine, flowDuration, flowStyle, registerFlowLines, registerShoreLine } from "./waterLines";
