// The screens of collaboration copies, and their feature record: the menu's
// Save for Collaboration, the session's check at open, the dialog and card
// drawn over every page, and the COLLAB tag on the planner's toolbar.

import { collabSessionHooks, openSaveForCollaboration } from "..";
import { CollabLayer } from "./CollabLayer";
import { CollabTag } from "./CollabTag";

export { CollabLayer } from "./CollabLayer";
export { SaveCollabDialog, type SaveCollabDialogProps } from "./SaveCollabDialog";
export { CollaboratorCopyCard, type CollaboratorCopyCardProps } from "./CollaboratorCopyCard";

/** Collaboration copies on the page. */
export const collabFeature = {
  id: "collab",
  menu: { saveCollab: openSaveForCollaboration },
  sessionHooks: collabSessionHooks,
  providers: [CollabLayer],
  toolbar: [{ id: "collab-tag", component: CollabTag }],
} as const;
