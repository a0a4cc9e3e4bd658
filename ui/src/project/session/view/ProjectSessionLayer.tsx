// What the open-project session draws over the planner page: its dialogs,
// banners, message box and save status line. Mounting it starts the
// session's timers, lock and menu bindings; one layer per page does so.

import { useEffect, useState } from "react";
import type { ProjectSessionApi } from "../model/createProjectSession";
import { ArrivalDialog } from "./ArrivalDialog";
import { LockDialog } from "./LockDialog";
import { MessageBox } from "./MessageBox";
import { SaveStatusLine } from "./SaveStatusLine";
import { AutosavePausedBanner, ProjectUpdatedBanner } from "./SessionBanners";
import { UnsavedChangesDialog } from "./UnsavedChangesDialog";
import { useProjectSession } from "./useProjectSession";
import "./session.css";

const INTERACTIONS = ["pointerdown", "keydown", "drop", "paste"] as const;

/** Edits count as changes once the writer has pressed, typed, dropped or pasted; returns the function that stops listening. */
export function bindInteractions(session: Pick<ProjectSessionApi, "noteInteraction">, target: EventTarget = window): () => void {
  const note = () => session.noteInteraction();
  for (const type of INTERACTIONS) target.addEventListener(type, note, true);
  return () => {
    for (const type of INTERACTIONS) target.removeEventListener(type, note, true);
  };
}

let runningLayers = 0;

/** The session's layer over the page; only the first one mounted on a page is live. */
export function ProjectSessionLayer({ session }: { session: ProjectSessionApi }) {
  const [live, setLive] = useState(false);
  const state = useProjectSession(session);

  useEffect(() => {
    if (runningLayers > 0) return;
    runningLayers++;
    setLive(true);
    session.start();
    const unbindInput = bindInteractions(session);
    return () => {
      runningLayers--;
      unbindInput();
      session.stop();
      setLive(false);
    };
  }, [session]);

  if (!live) return null;
  const dialog = state.dialog;
  return (
    <>
      {state.ready && (state.projectUpdated || state.autosavePaused) ? (
        <div className="qm-session-banners">
          {state.projectUpdated ? <ProjectUpdatedBanner onOk={() => session.dismissProjectUpdated()} /> : null}
          {state.autosavePaused ? <AutosavePausedBanner onResume={() => void session.resumeSaving()} /> : null}
        </div>
      ) : null}
      <SaveStatusLine line={state.statusLine} />
      {dialog?.kind === "unsaved" ? <UnsavedChangesDialog mode={dialog.mode} onAnswer={(choice) => session.answerUnsaved(choice)} /> : null}
      {dialog?.kind === "arrival" ? (
        <ArrivalDialog
          arrival={dialog.arrival}
          onDismiss={() => session.dismissDialog()}
          onKeepMine={() => void session.keepMineAndSave()}
          onMerge={() => session.mergeArrived()}
          onOpenKept={() => void session.openKeptAsNew()}
          onMergeIntoKept={() => void session.mergeIntoKept()}
        />
      ) : null}
      {dialog?.kind === "lock" ? (
        <LockDialog
          path={dialog.path}
          onSeparateCopy={() => void session.workOnSeparateCopy()}
          onCloseProject={() => void session.closeLockedProject()}
        />
      ) : null}
      {state.message !== null && !dialog ? <MessageBox text={state.message} onOk={() => session.dismissMessage()} /> : null}
    </>
  );
}
