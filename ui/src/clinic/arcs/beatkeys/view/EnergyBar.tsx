// Five marks that show how high a moment kind stands on the arc's curve.

/** Props of `EnergyBar`. */
export interface EnergyBarProps {
  /** 1 to 5. */
  height: number;
  colour: string;
}

const MARKS = [1, 2, 3, 4, 5];

/** The energy bar of a Beat Key row. */
export function EnergyBar({ height, colour }: EnergyBarProps) {
  const label = `Energy ${height} of 5`;
  return (
    <span className="qm-bk-energy" title={label} aria-label={label} role="img">
      {MARKS.map((m) => (
        <span key={m} className="qm-bk-mark" style={m <= height ? { background: colour, height: 3 + m * 2 } : { height: 3 + m * 2 }} />
      ))}
    </span>
  );
}
