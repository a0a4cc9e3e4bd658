// Compiling with open gaps takes two presses: the first only arms the
// warning. Any change in the number of open gaps disarms it, so the writer
// confirms the gaps as they are now.

/** The open-gap total and whether the warning about it was armed. */
export interface GapGate {
  readonly total: number;
  readonly armed: boolean;
}

/** A gate over `total` open gaps, not armed. */
export function gapGate(total: number): GapGate {
  return { total, armed: false };
}

/** The gate once the open-gap total is `total`: a changed total disarms it. */
export function withGapTotal(gate: GapGate, total: number): GapGate {
  return total === gate.total ? gate : { total, armed: false };
}

/** A press of Compile: it goes ahead with no gaps or once armed; otherwise it arms. */
export function pressCompile(gate: GapGate): { gate: GapGate; go: boolean } {
  if (gate.total === 0 || gate.armed) return { gate, go: true };
  return { gate: { ...gate, armed: true }, go: false };
}

/** The red box's list: the first four gapped scenes (with their count above 1), then how many more. */
export function gapListText(gaps: readonly { scene: string; count: number }[]): string {
  const shown = gaps.slice(0, 4).map((g) => (g.count > 1 ? `${g.scene} (${g.count})` : g.scene));
  const more = gaps.length > 4 ? ` · +${gaps.length - 4} more` : "";
  return shown.join(" · ") + more;
}
