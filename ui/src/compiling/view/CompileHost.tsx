// The Compile dialog as the planner page hosts it: asked for by the File
// menu or the Manuscript's Export menu, it refuses a backstage board, gives
// a screenplay's untagged scenes their chapters, and opens the dialog over
// the active board with the project's save, the shell's save dialog and the
// book-PDF job behind it.

import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import { IS_DESKTOP } from "../../bridge";
import { printBookPdf, scriptDocument, scriptPagesOf, scriptPrintSize, typesetBook } from "../../bookpdf";
import { Modal } from "../../kit/Modal";
import { printHtmlViaIframe } from "../../kit/printPage";
import { effectiveBoardStyle, type Board } from "../../planner/model";
import type { PanelContext } from "../../planner/toolbar";
import type { ProjectSessionApi } from "../../project/session";
import { updateSettings, type AppSettings } from "../../settings";
import { isScriptLike } from "../../writer/model";
import { effectiveStage } from "../../writer/versions";
import {
  compileSourceOf,
  compressCoverImage,
  coverKey,
  downloadCompiled,
  loadCompileCover,
  makeCoverThumb,
  migrateMatterPages,
  normaliseCompileMeta,
  saveCompileCover,
  scriptPaperOf,
  type Beat,
  type CompileMeta,
} from "../../exchange";
import { onCompileRequest, type CompilePurpose } from "../compileRequests";
import { printInBand } from "../printInBand";
import type { CompileDeps } from "../runCompile";
import { tagScreenplayChapters } from "../model/tagScreenplayChapters";
import { CompileDialog, type CompileDialogProps } from "./CompileDialog";

/** The refusal shown for a backstage board. */
export const BACKSTAGE_TEXT =
  "This board is backstage, so it is not part of your manuscript. Switch to a story board to compile, or open Boards and click this board's Backstage button to bring it on stage.";

type Shown = { kind: "dialog"; purpose: CompilePurpose; boardId: string } | { kind: "backstage" } | null;

/** The compile settings the dialog opens with: the board's own, the Publishing author and contact where blank, the matter pages migrated. */
function openingMeta(board: Board, settings: AppSettings): CompileMeta {
  const meta = normaliseCompileMeta(board.compileMeta);
  const pub = settings.publishing;
  return {
    ...meta,
    author: meta.author.trim() === "" ? pub.author : meta.author,
    contact: meta.contact.trim() === "" ? pub.contact : meta.contact,
    pages: migrateMatterPages(meta),
  };
}

function stageAt(board: Board, beat: Beat): string {
  const slot = beat.slotIdx;
  const status =
    beat.stackIdx === null
      ? board.statuses?.[slot]
      : ((board.stackStatuses as unknown[][] | undefined)?.[slot]?.[beat.stackIdx] as string | null | undefined);
  return effectiveStage(typeof status === "string" ? status : null);
}

/** The page's Compile dialog; nothing shows until it is asked for. */
export function CompileHost({ context, printPreview }: { context: PanelContext; printPreview?: CompileDialogProps["printPreview"] }) {
  const { session, controller, board } = context;
  const [shown, setShown] = useState<Shown>(null);
  const boardRef = useRef(board);
  boardRef.current = board;
  const state = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState(),
  );
  useEffect(
    () =>
      onCompileRequest((purpose) => {
        if (!session.getState().ready) return;
        const active = boardRef.current;
        if (active.backstage === true) {
          setShown({ kind: "backstage" });
          return;
        }
        if (effectiveBoardStyle(active) === "script") {
          const tagged = tagScreenplayChapters(active);
          if (tagged !== active) controller.editBoard((b) => tagScreenplayChapters(b));
        }
        setShown({ kind: "dialog", purpose, boardId: active.id });
      }),
    [session, controller],
  );
  useEffect(() => setShown(null), [state.namespace, state.activeBoardId]);
  const close = useCallback(() => setShown(null), []);

  if (shown === null || !state.ready) return null;
  if (shown.kind === "backstage") {
    return (
      <Modal title="Compile" onDismiss={close} width={420}>
        <p>{BACKSTAGE_TEXT}</p>
        <div className="qm-modal-actions">
          <button type="button" className="qm-button qm-button-primary" onClick={close}>
            OK
          </button>
        </div>
      </Modal>
    );
  }
  return (
    <OpenCompile
      key={shown.boardId}
      context={context}
      purpose={shown.purpose}
      canPersist={state.currentPath !== null}
      onClose={close}
      printPreview={printPreview}
    />
  );
}

function OpenCompile({
  context,
  purpose,
  canPersist,
  onClose,
  printPreview,
}: {
  context: PanelContext;
  purpose: CompilePurpose;
  canPersist: boolean;
  onClose(): void;
  printPreview?: CompileDialogProps["printPreview"];
}) {
  const { board, controller, settings } = context;
  const session = context.session as unknown as Partial<Pick<ProjectSessionApi, "saveBeforeExport">> & PanelContext["session"];
  const style = effectiveBoardStyle(board);
  // The annotated copy's margins read the project's story threads beside the board's own notes.
  const source = useMemo(() => {
    const read = (context.session as { projectValue?: (key: string) => unknown }).projectValue;
    const value = (key: string) => {
      const v = read?.call(context.session, key);
      return Array.isArray(v) ? v : [];
    };
    return compileSourceOf(board, {
      storyQuestions: value("storyQuestions"),
      plantPayoffs: value("plantPayoffs"),
      knowledgeItems: value("knowledgeItems"),
    });
  }, [board, context.session]);
  const [meta, setMeta] = useState(() => openingMeta(board, settings));
  const [cover, setCover] = useState<string | null>(null);
  const boardId = board.id;

  const onMeta = useCallback(
    (next: CompileMeta) => {
      setMeta(next);
      controller.editBoard((b) => ({ ...b, compileMeta: { ...(b.compileMeta ?? {}), ...next } }));
    },
    [controller],
  );
  // The filled-in author, contact and migrated pages are written back as the dialog opens.
  useEffect(() => {
    const opening = openingMeta(board, settings);
    if (JSON.stringify(opening) !== JSON.stringify(normaliseCompileMeta(board.compileMeta))) onMeta(opening);
    let live = true;
    void loadCompileCover(boardId).then((c) => live && setCover(c));
    return () => {
      live = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [boardId]);

  const tellThumb = useCallback(
    async (dataUrl: string | null) => {
      if (dataUrl === null) {
        controller.editBoard((b) => ({ ...b, coverThumb: undefined }));
        return;
      }
      const src = await makeCoverThumb(dataUrl);
      controller.editBoard((b) => ({ ...b, coverThumb: { src, key: coverKey(dataUrl), at: Date.now() } }));
    },
    [controller],
  );

  const scriptPaper = scriptPaperOf(meta) ?? (settings.docView.scriptPaper === "a4" ? "a4" : "letter");
  const deps: CompileDeps = useMemo(
    () => ({
      prepareExport: (mints, snapshot) =>
        session.saveBeforeExport ? session.saveBeforeExport(mints, snapshot) : Promise.resolve(canPersist ? "failed" : "no-target"),
      save: (data, name) => downloadCompiled(data, name),
      loadCover: loadCompileCover,
      printHtml: printHtmlViaIframe,
      printPdf: (title, chapters, printMeta, bleedIn, titlePage, laidOutInside) => {
        if (isScriptLike(style)) {
          const html = scriptDocument({
            pages: scriptPagesOf(chapters, style),
            style,
            paper: scriptPaper,
            title,
            print: { titlePage: titlePage ? { title, author: printMeta.author, contact: printMeta.contact } : null },
          });
          return printBookPdf({ html, ...scriptPrintSize(scriptPaper), defaultName: title });
        }
        const layout = settings.docView;
        return printInBand(
          (insideIn) => {
            const book = typesetBook({
              book: { source, meta: printMeta, style, chapters },
              title,
              trim: layout.pageTrim,
              bookFont: layout.bookFont,
              writingFont: settings.writing.bodyFont,
              bookPt: layout.bookPt,
              leading: String(layout.bookLeading),
              chapterStart: layout.chapterStart,
              insideIn,
              print: { bleedIn },
            });
            return { html: book.html, widthIn: book.widthIn, heightIn: book.heightIn, defaultName: title };
          },
          undefined,
          undefined,
          laidOutInside ?? undefined,
        );
      },
    }),
    [session, canPersist, settings, source, style, scriptPaper],
  );

  return (
    <CompileDialog
      boardName={board.name}
      boardId={boardId}
      source={source}
      style={style}
      meta={meta}
      onMeta={onMeta}
      scriptPaper={scriptPaper}
      onScriptPaper={(paper) => {
        updateSettings((s) => ({ ...s, docView: { ...s.docView, scriptPaper: paper } }));
        // A board that fixes its paper keeps the writer's new choice as its own.
        if (scriptPaperOf(meta)) onMeta({ ...meta, scriptPaper: paper });
      }}
      purpose={purpose}
      desktop={IS_DESKTOP}
      canPersist={canPersist}
      settingsAuthor={settings.publishing.author}
      copyrightLine={settings.publishing.copyrightLine}
      stageOf={(beat) => stageAt(board, beat)}
      deps={deps}
      cover={cover}
      onCoverFile={async (file) => {
        try {
          const dataUrl = await compressCoverImage(file);
          await saveCompileCover(boardId, dataUrl);
          setCover(dataUrl);
          void tellThumb(dataUrl).catch(() => undefined);
          return null;
        } catch (err) {
          return err instanceof Error && err.message ? err.message : "Could not read that image.";
        }
      }}
      onCoverRemove={() => {
        void saveCompileCover(boardId, null);
        setCover(null);
        void tellThumb(null);
      }}
      onSaveProject={() => void context.session.saveAs()}
      onClose={onClose}
      printPreview={printPreview}
    />
  );
}
