// One figure of a tab: its label, the figure and a line on what it means.

export interface TileProps {
  label: string;
  value: string;
  note: string | null;
}

export function Tile({ label, value, note }: TileProps) {
  return (
    <div className="qm-sched-tile">
      <div className="qm-sched-tile-label">{label}</div>
      <div className="qm-sched-tile-value">{value}</div>
      {note ? <div className="qm-sched-tile-note">{note}</div> : null}
    </div>
  );
}
