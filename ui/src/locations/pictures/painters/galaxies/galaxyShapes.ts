// The galaxy kinds' shapes: which form each is drawn in and its parts.

export type GalaxyForm = "irregular" | "elliptical" | "lens" | "spiral" | "ring" | "group" | "cluster";

export interface GalaxyShape {
  form: GalaxyForm;
  /** Radius in units of R. */
  scale: number;
  arms?: number;
  /** Arm pitch in degrees. */
  pitch?: number;
  bulge?: number;
  bar?: number;
  /** An elliptical's axis ratio. */
  axis?: number;
  /** An irregular's share of knotty star birth and its clumps. */
  knotShare?: number;
  clumps?: number;
  dust?: boolean;
  knots?: boolean;
  companion?: boolean;
  halo?: boolean;
  ringed?: boolean;
  loose?: boolean;
  dustLane?: boolean;
  dustRing?: boolean;
  jets?: 1 | 2;
  plumes?: boolean;
  spokes?: boolean;
}

export const GAL: Readonly<Record<string, GalaxyShape>> = {
  dwarfirr: { form: "irregular", knotShare: 0.7, clumps: 5, scale: 0.45 },
  dwarfell: { form: "elliptical", axis: 0.8, scale: 0.4 },
  irregular: { form: "irregular", knotShare: 0.6, clumps: 9, scale: 0.7 },
  lenticular: { form: "lens", bulge: 0.32, scale: 0.8 },
  spiral: { form: "spiral", arms: 2, pitch: 16, bulge: 0.18, dust: true, scale: 0.9 },
  barred: { form: "spiral", arms: 2, pitch: 15, bulge: 0.15, bar: 0.32, dust: true, scale: 0.9 },
  ringgal: { form: "ring", scale: 0.85 },
  pair: { form: "spiral", arms: 2, pitch: 17, bulge: 0.17, companion: true, scale: 0.85 },
  elliptical: { form: "elliptical", axis: 0.62, scale: 0.85 },
  giantell: { form: "elliptical", axis: 0.75, scale: 1.05, halo: true },
  galgroup: { form: "group", scale: 1 },
  galcluster: { form: "cluster", scale: 1 },
  milkyway: { form: "spiral", arms: 4, pitch: 13, bulge: 0.13, bar: 0.24, dust: true, scale: 0.95 },
  andromeda: { form: "spiral", arms: 2, pitch: 11, bulge: 0.2, dust: true, scale: 1.05, ringed: true },
  triangulum: { form: "spiral", arms: 2, pitch: 28, bulge: 0.06, knots: true, scale: 0.75, loose: true },
  lmc: { form: "irregular", knotShare: 0.8, clumps: 8, bar: 0.3, scale: 0.6 },
  smc: { form: "irregular", knotShare: 0.6, clumps: 6, scale: 0.5 },
  whirlpool: { form: "spiral", arms: 2, pitch: 18, bulge: 0.14, dust: true, knots: true, companion: true, scale: 0.85 },
  sombrero: { form: "lens", bulge: 0.5, dust: true, dustRing: true, scale: 0.9 },
  pinwheel: { form: "spiral", arms: 5, pitch: 24, bulge: 0.07, knots: true, loose: true, scale: 1 },
  centaurusa: { form: "elliptical", axis: 0.85, dustLane: true, jets: 2, scale: 0.9 },
  m82: { form: "spiral", arms: 2, pitch: 26, bulge: 0.12, dust: true, knots: true, loose: true, plumes: true, scale: 0.8 },
  m87: { form: "elliptical", axis: 0.95, jets: 1, halo: true, scale: 1.05 },
  cartwheel: { form: "ring", spokes: true, scale: 0.85 },
};

export const GALAXY_KINDS: readonly string[] = Object.keys(GAL);
