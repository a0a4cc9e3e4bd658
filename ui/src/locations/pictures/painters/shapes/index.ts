// Every relief kind's shape, by kind id.

import { PEAK } from "./peak";
import { BUTTE, CALDERA, DOME, ESCARP, GLACIER, MESA, PLATEAU, RANGE, VOLCANO } from "./rising";
import { HILLS_SHAPE, KARST_SHAPE, SPIRES_SHAPE, STACKS_SHAPE } from "./clusters";
import { ARCH, BIGCAVE, CANYON, CAVE, CRATER, GORGE, RIFT, SEACAVE, SINKHOLE, VALLEY } from "./cutting";
import type { ShapeEntry } from "./shapeKit";

export const SHAPES: Readonly<Record<string, ShapeEntry>> = {
  peak: PEAK,
  range: RANGE,
  volcano: VOLCANO,
  glacier: GLACIER,
  dome: DOME,
  mesa: MESA,
  butte: BUTTE,
  plateau: PLATEAU,
  escarp: ESCARP,
  caldera: CALDERA,
  spires: SPIRES_SHAPE,
  karst: KARST_SHAPE,
  stacks: STACKS_SHAPE,
  hills: HILLS_SHAPE,
  canyon: CANYON,
  gorge: GORGE,
  valley: VALLEY,
  rift: RIFT,
  crater: CRATER,
  sinkhole: SINKHOLE,
  arch: ARCH,
  cave: CAVE,
  seacave: SEACAVE,
  bigcave: BIGCAVE,
};

export { onCalderaFloor, type VolcanoShape } from "./rising";
export { valleyOffset } from "./cutting";
export type { ShapeEntry } from "./shapeKit";
