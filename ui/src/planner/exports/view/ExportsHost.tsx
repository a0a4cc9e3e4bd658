// The exports on the planner page: the Export dialog (File ▸ Export…), the
// Story Bible dialog (File ▸ Story Bible… and from Export) and the Scrivener
// package, with its failure shown in a message card. Drawn with the toolbar
// so it has the page's board and session; it shows nothing until asked.

import { useEffect, useMemo, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { IS_DESKTOP } from "../../../bridge";
import { Modal } from "../../../kit/Modal";
import { charactersOf, defaultCharacterColour } from "../../../characters";
import type { PanelContext } from "../../toolbar";
import type { Board } from "../../model";
import { pageCardCache } from "../../view";
import {
  bibleDataOf,
  exportName,
  exportScrivenerProject,
  objectNamesByUid,
  generateStoryBible,
  onExportDialogToggle,
  onExportDialogClose,
  onScrivenerRequest,
  onStoryBibleRequest,
  runBoardExport,
  SCRIVENER_ERROR_TITLE,
  type SummaryOf,
} from "..";
import { ExportDialog } from "./ExportDialog";
import { StoryBibleDialog } from "./StoryBibleDialog";
import { requestCompile } from "../../../compiling";

type Shown = "none" | "export" | "bible";

interface ExportSession {
  projectValue?(key: string): unknown;
  projectText?(): string | null;
}

const summaryOf: SummaryOf = (kind) => pageCardCache.get(kind);

/** Every board in order, the active one as the page shows it. */
function liveBoards(stored: readonly Board[], active: Board): Board[] {
  return stored.some((b) => b.id === active.id) ? stored.map((b) => (b.id === active.id ? active : b)) : [active, ...stored];
}

export function ExportsHost({ board, session }: PanelContext) {
  const [shown, setShown] = useState<Shown>("none");
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => onExportDialogToggle(() => setShown((s) => (s === "export" ? "none" : "export"))), []);
  useEffect(() => onStoryBibleRequest(() => setShown("bible")), []);
  useEffect(() => onExportDialogClose(() => setShown("none")), []);

  const extra = session as unknown as ExportSession;
  const characters = useMemo(() => charactersOf(session), [session]);
  const bible = useMemo(() => {
    if (shown !== "bible") return null;
    const records = characters.records() as unknown as Record<string, unknown>;
    const boards = liveBoards(session.getState().boards, board);
    return bibleDataOf(board, {
      value: (key) => (extra.projectValue ? extra.projectValue(key) : records[key]),
      allChars: characters.allChars(),
      stickyNotes: boards.flatMap((b) => (Array.isArray(b.stickyNotes) ? b.stickyNotes : [])),
      boards,
    });
  }, [shown, board, session, characters, extra]);

  const close = () => setShown("none");
  const scrivener = async () => {
    close();
    if (!extra.projectText) return;
    const outcome = await exportScrivenerProject({ projectText: () => extra.projectText!(), getState: () => session.getState() });
    if (outcome.kind === "failed") setFailure(outcome.message);
  };
  const runScrivener = useRef(scrivener);
  runScrivener.current = scrivener;
  useEffect(() => onScrivenerRequest(() => void runScrivener.current()), []);

  if (shown === "none" && failure === null) return null;
  // Drawn over the page, not inside the toolbar, which the Manuscript and other views lay out their own way.
  return createPortal(
    <>
      {shown === "export" && (
        <ExportDialog
          boardName={exportName(board)}
          boardCount={session.getState().boards.length}
          desktop={IS_DESKTOP}
          onClose={close}
          onExport={(format, allBoards) => {
            close();
            const byUid = objectNamesByUid(extra.projectValue?.("objects"));
            const objectsOf = (uid: unknown) => (typeof uid === "string" ? (byUid.get(uid) ?? []) : []);
            void runBoardExport(format, { board, boards: liveBoards(session.getState().boards, board), allBoards, summaryOf, objectsOf });
          }}
          onStoryBible={() => setShown("bible")}
          onCompile={() => {
            close();
            requestCompile("manuscript");
          }}
          onScrivener={() => void scrivener()}
        />
      )}
      {shown === "bible" && bible && (
        <StoryBibleDialog
          data={bible}
          charColors={(name) => defaultCharacterColour(name, characters.records().charColors)}
          onGenerate={(options, format) => generateStoryBible(bible, options, format)}
          onClose={close}
        />
      )}
      {failure !== null && (
        <Modal title={SCRIVENER_ERROR_TITLE} role="alertdialog" onDismiss={() => setFailure(null)} className="qm-export-failure">
          <div className="qm-modal-body">
            {failure.split("\n\n").map((p, i) => (
              <p key={i}>{p}</p>
            ))}
          </div>
          <div className="qm-modal-actions">
            <button type="button" className="qm-button qm-button-primary" onClick={() => setFailure(null)}>
              OK
            </button>
          </div>
        </Modal>
      )}
    </>,
    document.body,
  );
}
