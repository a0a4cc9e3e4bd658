// The picture engine's core: the current drawing look, the shared state,
// seeded random streams, noise and the small functions every painter uses.
// Pure: the same look gives the same numbers on every machine.

export { engineSin, engineCos } from "./sine";
export { engineExp, engineLog, engineLog10, engineAtan, engineAtan2, engineTan, engineCbrt, enginePow } from "./engineMath";
export { rngOf, rng, seedOf, hash, vnoise, spread, SPREAD_TRIES } from "./random";
export { mixc, sstep, clamp, rot, seasonTint, type Rgb } from "./shading";
export {
  LK,
  Q,
  SO,
  KP,
  LOOK,
  state,
  q,
  lookDefaults,
  seedOffset,
  setLook,
  setPrepKind,
  prepKind,
  seasonal,
  resetLook,
  type ChoiceValue,
  type DrawingLook,
  type DrawingLookInput,
  type DrawState,
  type FieldLook,
  type PreparedKind,
} from "./look";
export { landKit, spaceKit, supplyKitMembers, type LandKit, type SpaceKit } from "./kits";
export { VARIANTS, type VariantRow } from "./kindRows";
export { KIND_LOOKS } from "./kindLooks";
export * from "./choices";
export * from "./kinds";
export * from "./settlements";
export * from "./sizeModels";
export { KIND_ABOUT, KIND_RATES, type Rate } from "./kindTexts";
export { featureFacts, type FeatureFacts, type PictureLook } from "./facts";
export { hasOwnPassages, passagesOf, type Passage } from "./passages";
export { fmt } from "./svgNumbers";
