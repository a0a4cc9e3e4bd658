// Collaboration copies: Save for Collaboration, the check at open that
// recognises a collaborator's copy of a project on this computer, and its card.

export {
  CollabStore,
  type CollabDeps,
  type CollabSession,
  type CollabBridge,
  type CollabView,
  type CopyCard,
  type SaveCollabForm,
} from "./collabStore";
export { collabStore, collabSessionHooks, openSaveForCollaboration } from "./pageCollab";
