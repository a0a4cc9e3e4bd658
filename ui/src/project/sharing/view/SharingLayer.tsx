// What shared copies draw over the page: the sheet while Save As asks it,
// and the banner while the open project came from a shared copy.

import { useState, useSyncExternalStore, type ReactNode } from "react";
import { useProjectSession } from "../../session/hooks";
import { projectSession } from "../../session";
import { includesSheet } from "..";
import { removedByStamp } from "../model";
import { IncludesSheetDialog } from "./IncludesSheetDialog";
import { SharedCopyBanner } from "./SharedCopyBanner";

function SharedCopyNotice() {
  const state = useProjectSession(projectSession);
  // The stamp is read afresh from each opened file, so a dismissal holds for that opening only.
  const [dismissed, setDismissed] = useState<unknown>(null);
  const removed = state.ready ? removedByStamp(state.sharedCopy) : [];
  if (removed.length === 0 || dismissed === state.sharedCopy) return null;
  // Below the session's own banners when one of them shows.
  const lower = state.projectUpdated || state.autosavePaused;
  return (
    <div className={lower ? "qm-shared-copy-place qm-shared-copy-place-lower" : "qm-shared-copy-place"}>
      <SharedCopyBanner removed={removed} onDismiss={() => setDismissed(state.sharedCopy)} />
    </div>
  );
}

function SheetOverPage() {
  const question = useSyncExternalStore(includesSheet.subscribe, includesSheet.question, includesSheet.question);
  if (!question) return null;
  return <IncludesSheetDialog key={includesSheet.serial()} question={question} onAnswer={(unticked) => includesSheet.answer(unticked)} />;
}

/** Draws its children, the sheet while it is asked and the shared-copy banner. */
export function SharingLayer({ children }: { children: ReactNode }) {
  return (
    <>
      {children}
      <SharedCopyNotice />
      <SheetOverPage />
    </>
  );
}
