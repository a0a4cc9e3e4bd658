export { featureEffect } from "./featureEffect";
export { fordTest } from "./groundEffect";
export { sizeAcross } from "./spaceEffect";
export { AROUND_FACTOR, horizonKm, type EffectFeature } from "./effectKit";
export { routeEffects } from "./routeEffects";
