// The New Project dialog and the New Board chooser as the planner page
// shows them: the menu answers that open them and the dialogs themselves.

import { useCallback, useMemo, useState, type ReactNode } from "react";
import { Modal } from "../../../kit/Modal";
import type { ProjectSession } from "../../../project/session";
import { useAppSettings } from "../../../settings/hooks";
import { newBookStyle } from "../../../planner/boards";
import { startNewProject } from "../startNewProject";
import { NewBoardChooser } from "./NewBoardChooser";
import { NewProjectDialog } from "./NewProjectDialog";

type StarterSession = Pick<ProjectSession, "newProject" | "getState" | "addBoard">;

/** The answers "newProject" and "addBoard" and the dialog they open, drawn where the page puts `dialogs`. */
export function useStarterDialogs(session: StarterSession): {
  answers: { newProject: () => void; addBoard: () => void };
  dialogs: ReactNode;
} {
  const [open, setOpen] = useState<"project" | "board" | null>(null);
  const paper = useAppSettings().docView.scriptPaper;
  const close = useCallback(() => setOpen(null), []);

  const answers = useMemo(
    () => ({
      newProject: () => setOpen("project"),
      // With no project open, a board means a new blank project.
      addBoard: () => (session.getState().ready ? setOpen("board") : void session.newProject()),
    }),
    [session],
  );

  let dialogs: ReactNode = null;
  if (open === "project") {
    dialogs = (
      <NewProjectDialog
        defaultScriptPaper={paper === "a4" ? "a4" : "letter"}
        onClose={close}
        onCreate={(starter, options) => {
          close();
          void startNewProject(session, starter, options).catch((err: unknown) => console.error("The new project could not be made:", err));
        }}
      />
    );
  } else if (open === "board") {
    const state = session.getState();
    const books = state.boards.filter((b) => !b.backstage).length;
    dialogs = (
      <Modal title="New Board" onDismiss={close} closeButton width={520} className="qm-new-board-modal">
        <NewBoardChooser
          bookCount={books}
          boardCount={state.boards.length}
          defaultStyle={newBookStyle(state.boards, state.activeBoardId)}
          onCancel={close}
          onAdd={(board) => {
            close();
            void session.addBoard?.(board);
          }}
        />
      </Modal>
    );
  }
  return { answers, dialogs };
}
