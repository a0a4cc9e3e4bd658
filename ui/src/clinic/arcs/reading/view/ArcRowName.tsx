// The title column of a Timeframes or Heatmap row: the arc's name and type.

import type { ArcRow } from "../model";

/** Props of a row's title. */
export interface ArcRowNameProps {
  row: ArcRow;
  /** Opens the arc for editing; without it the name is plain text. */
  onEditArc?(row: ArcRow): void;
  /** The type beside the name rather than under it, for the Heatmap's short rows. */
  inline?: boolean;
}

/** The name (a button when the arc can be edited from here) over its type. */
export function ArcRowName({ row, onEditArc, inline = false }: ArcRowNameProps) {
  return (
    <div className={inline ? "qm-arcr-name qm-arcr-name-inline" : "qm-arcr-name"}>
      {onEditArc ? (
        <button type="button" className="qm-arcr-name-text" title={row.name} onClick={() => onEditArc(row)}>
          {row.name}
        </button>
      ) : (
        <span className="qm-arcr-name-text" title={row.name}>
          {row.name}
        </span>
      )}
      <span className="qm-arcr-type">
        <span className="qm-arcr-swatch" style={{ background: row.typeColor }} />
        {row.typeLabel}
      </span>
    </div>
  );
}
