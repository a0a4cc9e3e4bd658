// The screens of merging a collaborator's copy, and its feature record: the
// menu's Merge, the session's hook for an arrived copy, and the dialog drawn
// over every page.

import { mergeSessionHooks, openMergeDialog } from "..";
import { MergeDialogLayer } from "./MergeDialogLayer";

export { MergeDialog, type MergeDialogProps } from "./MergeDialog";
export { MergeDialogLayer } from "./MergeDialogLayer";

/** Merging on the page: the menu's answer, the session's hook and the dialog over every page. */
export const mergeFeature = {
  id: "merge",
  menu: { merge: openMergeDialog },
  sessionHooks: mergeSessionHooks,
  providers: [MergeDialogLayer],
} as const;
