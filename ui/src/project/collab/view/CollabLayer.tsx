// The page's Save for Collaboration dialog and collaborator's-copy card over
// whatever the window shows.

import { useSyncExternalStore, type ReactNode } from "react";
import { collabStore } from "..";
import { CollaboratorCopyCard } from "./CollaboratorCopyCard";
import { SaveCollabDialog } from "./SaveCollabDialog";
import "./collab.css";

/** Draws its children and, while one is open, the dialog or the card above them. */
export function CollabLayer({ children }: { children: ReactNode }) {
  const view = useSyncExternalStore(collabStore.subscribe, collabStore.getView, collabStore.getView);
  const s = collabStore;
  return (
    <>
      {children}
      {view.form ? (
        <SaveCollabDialog
          form={view.form}
          onName={s.setName}
          onNotes={s.setNotes}
          onGroup={s.setGroup}
          onCancel={s.closeSaveDialog}
          onSave={() => void s.saveCopy()}
        />
      ) : null}
      {view.card ? (
        <CollaboratorCopyCard
          card={view.card}
          onCancel={s.closeCard}
          onOpenSeparate={() => void s.openSeparate()}
          onMerge={() => void s.mergeIntoProject()}
        />
      ) : null}
    </>
  );
}
