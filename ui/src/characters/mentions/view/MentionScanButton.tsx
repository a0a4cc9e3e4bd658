// The Character Engine's "Scan beats for character mentions": scans the
// active board when pressed and shows the findings for review; Apply tags the
// chosen names on their cards as one undo step of the board.

import { useState } from "react";
import { Icon } from "../../../kit/Icon";
import type { PanelContext, ScanCard } from "../../../planner/toolbar";
import { MentionsDialog } from "../../../mentions/view";
import type { MentionFinding } from "../../../mentions";
import { charactersOf } from "../../pageCharacters";
import { scanForMentions, withMentions } from "../model";
import "./mentionScan.css";

export interface MentionScanButtonProps {
  context: PanelContext;
  /** The header's own button class, when it styles its buttons alike. */
  className?: string;
}

export const SCAN_LABEL = "Scan beats for character mentions";

/** "Scan beats for character mentions", with its review dialog. */
export function MentionScanButton({ context, className }: MentionScanButtonProps) {
  const { session, controller } = context;
  const [findings, setFindings] = useState<MentionFinding<ScanCard>[] | null>(null);
  const scan = () => {
    const characters = charactersOf(session);
    const r = characters.records();
    // The page's live board, so text typed a moment ago is read too.
    const board = controller.board() ?? context.board;
    setFindings(scanForMentions(board, { cast: characters.allChars(), pillOrder: r.charPillOrder, bios: r.charBios }));
  };
  const apply = (chosen: MentionFinding<ScanCard>[]) =>
    controller.apply((scope) => ({ ...scope, board: withMentions(scope.board, chosen) }));
  return (
    <>
      <button type="button" className={className ?? "qm-charscan-button"} title={SCAN_LABEL} aria-label={SCAN_LABEL} onClick={scan}>
        <Icon name="search" />
      </button>
      {findings ? <MentionsDialog findings={findings} onApply={apply} onClose={() => setFindings(null)} /> : null}
    </>
  );
}
