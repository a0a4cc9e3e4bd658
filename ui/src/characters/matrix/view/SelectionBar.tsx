// The selected cells as chips, each removable, with "Make Connection" once
// they reach two characters (else how many are still to select) and "Clear".

import { motivationType, type CharProfiles } from "../../model";
import { charactersNeeded, connectButtonText, type LinkEntry } from "../../matrixmodel";
import { entryText } from "../model/entryTexts";

export interface SelectionBarProps {
  cells: readonly LinkEntry[];
  profiles: CharProfiles;
  onUnselect(cell: LinkEntry): void;
  onClear(): void;
  onConnect(): void;
}

/** The bar of selected motivation cells. */
export function SelectionBar({ cells, profiles, onUnselect, onClear, onConnect }: SelectionBarProps) {
  const ready = charactersNeeded(cells) === 0;
  return (
    <div className="qm-cmm-selection" aria-label="Selected motivations">
      {cells.map((c) => (
        <span key={`${c.char}\u0000${c.entryId}`} className="qm-cmm-sel-chip">
          <b>{c.char}</b> <span className="qm-cmm-sel-type">{motivationType(c.type).label}</span>{" "}
          <span className="qm-cmm-sel-text">{entryText(profiles, c.char, c.entryId)}</span>
          <button type="button" className="qm-cmm-x" aria-label={`Unselect ${c.char}`} onClick={() => onUnselect(c)}>
            ×
          </button>
        </span>
      ))}
      {ready ? (
        <button type="button" className="qm-button qm-button-primary qm-cmm-connect" onClick={onConnect}>
          {connectButtonText(cells)}
        </button>
      ) : (
        <span className="qm-cmm-need">{connectButtonText(cells)}</span>
      )}
      <button type="button" className="qm-cmm-chip-button" onClick={onClear}>
        Clear
      </button>
    </div>
  );
}
