import type { PanelContext } from "../../../planner/toolbar";

export interface MentionScanButtonProps {
  context: PanelContext;
}

/** "Scan beats for character mentions", with its review dialog. */
export function MentionScanButton(_props: MentionScanButtonProps) {
  return null;
}
