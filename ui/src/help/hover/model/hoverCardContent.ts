// A dictionary entry as the card shows it.

import { guideHas } from "./guideTargets";
import { HOVER_HELP, isHoverHelpKey } from "./hoverHelpEntries";

/** What a hover card shows; a caller may give these directly instead of a dictionary key. */
export interface HoverCardContent {
  title: string;
  body: string;
  /** "<guide id>/<step id>" of the step that teaches the control. */
  learnMore?: string;
  /** The shortcuts record's field of the control's action. */
  shortcutId?: string;
}

/** The card of a dictionary key, its link left off while the guide has no such guide; undefined for an unknown key. */
export function hoverCardContent(key: string): HoverCardContent | undefined {
  if (!isHoverHelpKey(key)) return undefined;
  const entry: { title: string; body: string; learnMore?: string; shortcut?: string } = HOVER_HELP[key];
  const content: HoverCardContent = { title: entry.title, body: entry.body };
  if (entry.learnMore && guideHas(entry.learnMore)) content.learnMore = entry.learnMore;
  if (entry.shortcut) content.shortcutId = entry.shortcut;
  return content;
}
