// The sprint lengths a writer picks from; "custom" keeps whatever lengths are typed.

export type SprintModeId = "blitz" | "standard" | "deep" | "flow" | "custom";

export interface SprintMode {
  readonly id: SprintModeId;
  readonly label: string;
  /** Work and break minutes; null for custom, which keeps the current lengths. */
  readonly workMin: number | null;
  readonly breakMin: number | null;
}

export const SPRINT_MODES: readonly SprintMode[] = [
  { id: "blitz", label: "Blitz", workMin: 10, breakMin: 3 },
  { id: "standard", label: "Standard", workMin: 25, breakMin: 5 },
  { id: "deep", label: "Deep Work", workMin: 50, breakMin: 10 },
  { id: "flow", label: "Flow", workMin: 90, breakMin: 20 },
  { id: "custom", label: "Custom", workMin: null, breakMin: null },
];

export function modeOf(id: SprintModeId): SprintMode {
  return SPRINT_MODES.find((m) => m.id === id) ?? SPRINT_MODES[1];
}

export const WORK_RANGE = { min: 1, max: 180 } as const;
export const BREAK_RANGE = { min: 1, max: 60 } as const;
export const CHAIN_RANGE = { min: 1, max: 12 } as const;
