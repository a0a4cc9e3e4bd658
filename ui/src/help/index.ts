// Help inside the application: the hover help's dictionary, its lookups, the
// accelerators as cards show them, and the WebP helper picture imports use.

export { HOVER_HELP, isHoverHelpKey, type HoverHelpEntry, type HoverHelpKey } from "./hover/model/hoverHelpEntries";
export { PANEL_TITLE_KEYS, STARTER_CARD_KEYS, hoverKeyForPanel, hoverKeyForStarter } from "./hover/model/hoverLookups";
export { WRITTEN_TARGETS, guideHas } from "./hover/model/guideTargets";
export { hoverCardContent, type HoverCardContent } from "./hover/model/hoverCardContent";
export { acceleratorLabel } from "./hover/model/acceleratorLabel";
export { shortcutLabel, ShortcutLabels, PAGE_SHORTCUT_LABELS } from "./hover/shortcutLabels";
export { canvasToWebp, type WebpEncoder } from "../kit/canvasToWebp";
