// The paper script pages are printed on: US Letter or A4, the same 54 lines on either.

import { SCRIPT_PAPER, type ScriptPaperId } from "../../exchange";
import { useAppSettings } from "../../settings/hooks";
import { Segments } from "./BookLayoutPanel";
import { setDocView } from "./docViewChoice";
import { LayoutRow } from "./LayoutRow";

/** The script paper panel; `paper` is the board's own when it fixes one, and a choice is told to `onChange`. */
export function ScriptPaperPanel({ paper, onChange }: { paper?: ScriptPaperId; onChange?(paper: ScriptPaperId): void }) {
  const settings = useAppSettings();
  const value = paper ?? settings.docView.scriptPaper;
  return (
    <div className="qm-layout-panel">
      <LayoutRow label="Paper" note="The same 54 lines on either, so a page is still about a minute.">
        <Segments
          label="Paper"
          value={value}
          options={(Object.keys(SCRIPT_PAPER) as ScriptPaperId[]).map((id) => [id, SCRIPT_PAPER[id].label] as const)}
          onChange={(id) => {
            setDocView("scriptPaper", id);
            onChange?.(id);
          }}
        />
      </LayoutRow>
    </div>
  );
}
