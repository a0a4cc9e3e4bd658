// The Compile dialog: the active board's manuscript as a Word document,
// EPUB, script, plain text or print-ready PDF, or a Word copy for review.
// It gathers the choices, and one press of Compile (two with open gaps)
// hands them to the compile run.

import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { Modal } from "../../kit/Modal";
import { ModalTabs } from "../../kit/ModalTabs";
import {
  buildBoardOrder,
  buildChapters,
  excludedTracks,
  findOpenGaps,
  type Beat,
  type Chapter,
  type CompileMeta,
  type CompileSource,
  type ScriptPaperId,
} from "../../exchange";
import { scriptPagesOf } from "../../bookpdf";
import { isScriptLike, type GapExportMode, type WritingStyle } from "../../writer/model";
import { COMPILE_FORMATS, formatsFor, type CompileFormat } from "../model/compileFormats";
import { compiledChapters, compiledTotals } from "../model/compiledChapters";
import { gapGate, pressCompile, withGapTotal } from "../model/gapGate";
import { IMPORT_PATH_TEXT, type CompileResult } from "../model/reviewOutcome";
import type { CompilePurpose } from "../compileRequests";
import { openingFormat, rememberFormat } from "../formatChoice";
import { runCompile, type CompileDeps } from "../runCompile";
import { ContentsTab } from "./ContentsTab";
import { FormattingTab, type NoticeState } from "./FormattingTab";
import { MatterTab } from "./MatterTab";
import { ReviewBox } from "./ReviewBox";
import "./compileDialog.css";

/** What the print preview is drawn from; the page that hosts the dialog draws it. */
export interface PrintPreviewInput {
  source: CompileSource;
  style: WritingStyle;
  title: string;
  chapters: Chapter[];
  meta: CompileMeta;
  scriptPaper: ScriptPaperId;
  bleed: boolean;
  onBleed(on: boolean): void;
  /** Told whether the preview has finished its layout, and the spine-side margin it settled on; Compile waits for it. */
  onLaidOut(done: boolean, insideIn: number): void;
}

/** What the dialog is given by the page. */
export interface CompileDialogProps {
  /** Draws the live print preview with its layout panels. */
  printPreview?(input: PrintPreviewInput): ReactNode;
  boardName: string;
  boardId: string;
  source: CompileSource;
  style: WritingStyle;
  /** The board's compile settings with the Publishing defaults filled in; every change goes back through `onMeta`. */
  meta: CompileMeta;
  onMeta(meta: CompileMeta): void;
  scriptPaper: ScriptPaperId;
  /** The writer chose another script paper. */
  onScriptPaper?(paper: ScriptPaperId): void;
  purpose: CompilePurpose;
  desktop: boolean;
  canPersist: boolean;
  settingsAuthor: string;
  copyrightLine: string;
  stageOf(beat: Beat): string;
  deps: CompileDeps;
  cover: string | null;
  onCoverFile(file: File): Promise<string | null>;
  onCoverRemove(): void;
  onSaveProject(): void;
  onClose(): void;
}

type Tab = "contents" | "matter" | "formatting";

const plural = (n: number, one: string) => `${n.toLocaleString()} ${n === 1 ? one : `${one}s`}`;

/** The Compile dialog. */
export function CompileDialog(props: CompileDialogProps) {
  const { source, style, meta, purpose } = props;
  const review = purpose === "review";
  const scriptLike = isScriptLike(style);
  const hasChapters = source.allChapterNamesOrdered.length > 0;
  // Chapters whenever the board has them, until the writer picks a structure.
  const [chosenStructure, setStructure] = useState<"chapters" | "board" | null>(null);
  const structure = chosenStructure ?? (hasChapters ? "chapters" : "board");
  const [title, setTitle] = useState(props.boardName);
  const [excluded, setExcluded] = useState<Set<string>>(() => new Set());
  const [format, setFormat] = useState<CompileFormat>(() => openingFormat(style, purpose, props.desktop));
  const [tab, setTab] = useState<Tab>("contents");
  const [notice, setNotice] = useState<NoticeState>({ on: false, name: "", email: "", draft: true });
  const [gapMode, setGapMode] = useState<GapExportMode>("marker");
  const [selectedPage, setSelectedPage] = useState<string | null>(null);
  const [bleed, setBleed] = useState(false);
  const [titlePage, setTitlePage] = useState(true);
  const [orientation, setOrientation] = useState<"portrait" | "landscape">(style === "plain" ? "landscape" : "portrait");
  const [includeDone, setIncludeDone] = useState(false);
  const [previewDone, setPreviewDone] = useState(false);
  const [previewInside, setPreviewInside] = useState<number | null>(null);
  const onLaidOut = useCallback((done: boolean, insideIn: number) => {
    setPreviewDone(done);
    setPreviewInside(done ? insideIn : null);
  }, []);
  const [busy, setBusy] = useState(false);
  const [printFailed, setPrintFailed] = useState(false);
  const [result, setResult] = useState<CompileResult | null>(null);
  const [coverError, setCoverError] = useState<string | null>(null);
  const sheetReader = useRef<(() => string) | null>(null);
  const bindReader = useCallback((read: (() => string) | null) => {
    sheetReader.current = read;
  }, []);

  const built = useMemo(
    () => (structure === "chapters" && hasChapters ? buildChapters(source) : [buildBoardOrder(source)]),
    [structure, hasChapters, source],
  );
  const chapters = useMemo(() => compiledChapters(built, excluded), [built, excluded]);
  const totals = compiledTotals(chapters);
  const print = format === "print";
  // Script pages are broken before any HTML exists, so their count is known without a layout.
  const scriptPages = useMemo(
    () => (print && scriptLike ? scriptPagesOf(chapters, style).length : 0),
    [print, scriptLike, chapters, style],
  );
  const gaps = useMemo(() => findOpenGaps(chapters), [chapters]);
  const gapTotal = gaps.reduce((n, g) => n + g.count, 0);
  const tracks = useMemo(() => excludedTracks(source, style), [source, style]);
  const [gate, setGate] = useState(() => gapGate(gapTotal));
  const liveGate = withGapTotal(gate, gapTotal);
  if (liveGate !== gate) setGate(liveGate);

  // A change of what would be written clears the last result.
  const clearResult =
    <T,>(set: (v: T) => void) =>
    (v: T) => {
      setResult(null);
      set(v);
    };

  const chooseFormat = (f: CompileFormat) => {
    setResult(null);
    setFormat(f);
    rememberFormat(style, f);
    if (f === "print") setTab("formatting");
  };

  // The print waits for the preview's layout, so the figures beside it are those of the file.
  const layingOut = print && props.printPreview !== undefined && !previewDone;
  const blocked = totals.beats === 0 || busy || (review && !props.canPersist) || layingOut;
  const compile = async () => {
    if (result) {
      props.onClose();
      return;
    }
    if (blocked) return;
    const press = pressCompile(liveGate);
    setGate(press.gate);
    if (!press.go) return;
    // The sheet's text is read back before the pages are handed on.
    const read = sheetReader.current;
    let finalMeta = meta;
    if (read && selectedPage) {
      const html = read();
      finalMeta = { ...meta, pages: meta.pages.map((p) => (p.id === selectedPage ? { ...p, html } : p)) };
      if (html !== meta.pages.find((p) => p.id === selectedPage)?.html) props.onMeta(finalMeta);
    }
    setBusy(true);
    setPrintFailed(false);
    try {
      const outcome = await runCompile(
        {
          format,
          purpose,
          title,
          boardName: props.boardName,
          boardId: props.boardId,
          meta: finalMeta,
          style,
          scriptPaper: props.scriptPaper,
          chapters,
          watermark: notice.on && format !== "print" ? { name: notice.name, email: notice.email, draft: notice.draft } : null,
          bleed,
          titlePage,
          insideIn: previewDone ? previewInside : null,
          annotated: { orientation, includeDone },
          source,
          gapMode,
          stageOf: props.stageOf,
        },
        props.deps,
      );
      if (outcome.kind === "print-failed") setPrintFailed(true);
      else if (outcome.kind === "refused") setResult(outcome.result);
      else if (outcome.kind === "written") {
        if (outcome.result) setResult(outcome.result);
        else {
          props.onClose();
          return;
        }
      }
    } catch (err) {
      console.error("Compile failed:", err);
      if (format === "print") setPrintFailed(true);
    } finally {
      setBusy(false);
    }
  };

  useEffect(() => setResult(null), [title, structure, gapMode, excluded]);

  const label = result
    ? "Done"
    : busy
      ? format === "print"
        ? "Saving PDF…"
        : "Compiling…"
      : layingOut
        ? "Laying out…"
        : liveGate.armed && gapTotal > 0
          ? "Compile anyway"
          : "Compile";

  const footer: ReactNode[] = [`${totals.words.toLocaleString()} words · ${plural(totals.beats, "beat")}`];
  if (gapTotal > 0)
    footer.push(
      " · ",
      <span key="gaps" className="qm-compile-red">
        {gapTotal} unfilled gap{gapTotal === 1 ? "" : "s"}
      </span>,
    );
  if (notice.on && format !== "print")
    footer.push(` · ${notice.draft ? "Draft copy" : "Named copy"} for ${notice.name.trim() || "reader"}`);
  if (printFailed) footer.push(" · the PDF could not be saved");
  if (format === "epub" && !props.cover) footer.push(" · no cover set");

  const tabs: [Tab, string][] = [
    ["contents", "Contents"],
    ["matter", "Front & Back Matter"],
    ["formatting", "Formatting"],
  ];
  const offered = formatsFor(style, props.desktop);

  return (
    <Modal
      title={review ? "Compile for Review" : "Compile Manuscript"}
      subtitle={props.boardName}
      onDismiss={props.onClose}
      closeButton
      width={760}
      className="qm-compile"
    >
      <ModalTabs<Tab> tabs={tabs} value={tab} onChange={setTab} className="qm-compile-tabs" />
      <div className="qm-compile-body">
        {review ? <ReviewBox canPersist={props.canPersist} resultShown={result !== null} onSaveProject={props.onSaveProject} /> : null}
        {tab === "contents" ? (
          <ContentsTab
            style={style}
            structure={structure}
            hasChapters={hasChapters}
            onStructure={clearResult<"chapters" | "board">(setStructure)}
            chapters={built}
            excluded={excluded}
            onExcluded={setExcluded}
            headingStyle={meta.headingStyle}
            tracks={tracks}
            gaps={gaps}
            gapMode={gapMode}
            onGapMode={setGapMode}
          />
        ) : tab === "matter" ? (
          <MatterTab
            review={review}
            scriptLike={scriptLike}
            title={title}
            onTitle={setTitle}
            meta={meta}
            onMeta={props.onMeta}
            settingsAuthor={props.settingsAuthor}
            copyrightLine={props.copyrightLine}
            cover={props.cover}
            coverError={coverError}
            onCoverFile={(file) => void props.onCoverFile(file).then(setCoverError)}
            onCoverRemove={() => (setCoverError(null), props.onCoverRemove())}
            selected={selectedPage}
            onSelect={setSelectedPage}
            bindReader={bindReader}
          />
        ) : (
          <FormattingTab
            style={style}
            format={format}
            meta={meta}
            onMeta={props.onMeta}
            notice={notice}
            onNotice={clearResult(setNotice)}
            bleed={bleed}
            onBleed={setBleed}
            printPreview={
              print
                ? props.printPreview?.({
                    source,
                    style,
                    title: title.trim() || props.boardName,
                    chapters,
                    meta,
                    scriptPaper: props.scriptPaper,
                    bleed,
                    onBleed: setBleed,
                    onLaidOut,
                  })
                : null
            }
            script={
              scriptLike
                ? {
                    paper: props.scriptPaper,
                    onPaper: (p) => props.onScriptPaper?.(p),
                    titlePage,
                    onTitlePage: setTitlePage,
                    pages: scriptPages,
                  }
                : undefined
            }
          />
        )}
      </div>
      {result ? <ResultBox result={result} /> : null}
      <div className="qm-compile-output">
        <span className="qm-compile-output-label">Output</span>
        {review ? (
          <span>Word (.docx)</span>
        ) : (
          <select aria-label="Output format" value={format} onChange={(e) => chooseFormat(e.target.value as CompileFormat)}>
            {COMPILE_FORMATS.filter((f) => offered.includes(f.id)).map((f) => (
              <option key={f.id} value={f.id}>
                {f.label}
              </option>
            ))}
          </select>
        )}
        {format === "annotated" && !review ? (
          <AnnotatedChoices
            scriptLike={scriptLike}
            orientation={orientation}
            onOrientation={setOrientation}
            includeDone={includeDone}
            onIncludeDone={setIncludeDone}
          />
        ) : null}
      </div>
      <div className="qm-compile-foot">
        <p className="qm-compile-footline" aria-live="polite">
          {footer}
        </p>
        {liveGate.armed && gapTotal > 0 && !result ? (
          <p className="qm-compile-red qm-compile-armed">Press Compile again to go ahead with the gaps still open.</p>
        ) : null}
        <button type="button" className="qm-button qm-button-primary" disabled={!result && blocked} onClick={() => void compile()}>
          {label}
        </button>
      </div>
    </Modal>
  );
}

function ResultBox({ result }: { result: CompileResult }) {
  return (
    <div className="qm-compile-box is-result" role="status">
      <p>
        <strong>{result.title}</strong>
      </p>
      <p>{result.text}</p>
      {result.importPath ? (
        <p>
          When it comes back, open it with <strong>{IMPORT_PATH_TEXT}</strong>.
        </p>
      ) : null}
    </div>
  );
}

function AnnotatedChoices(props: {
  scriptLike: boolean;
  orientation: "portrait" | "landscape";
  onOrientation(o: "portrait" | "landscape"): void;
  includeDone: boolean;
  onIncludeDone(on: boolean): void;
}) {
  const segments = <T extends string>(label: string, value: T, options: [T, string][], onChange: (v: T) => void) => (
    <span className="qm-compile-segments" role="radiogroup" aria-label={label}>
      {options.map(([id, text]) => (
        <button key={id} type="button" role="radio" aria-checked={value === id} onClick={() => onChange(id)}>
          {text}
        </button>
      ))}
    </span>
  );
  return (
    <div className="qm-compile-annotated">
      <div className="qm-compile-choice">
        <span>Page</span>
        {segments(
          "Page",
          props.orientation,
          [
            ["portrait", "Portrait"],
            ["landscape", "Landscape"],
          ],
          props.onOrientation,
        )}
      </div>
      <p className="qm-compile-muted">
        {props.scriptLike
          ? "Margins reduce the page area, so do not time this copy. Use Final Draft for page count."
          : "Portrait keeps a book-width column. Landscape gives the prose more room and the margins more space."}
      </p>
      <div className="qm-compile-choice">
        <span>Done notes</span>
        {segments(
          "Done notes",
          props.includeDone ? "on" : "off",
          [
            ["off", "Off"],
            ["on", "On"],
          ],
          (v) => props.onIncludeDone(v === "on"),
        )}
      </div>
      <p className="qm-compile-muted">Follows the tray: work you have finished with stays out of the margins.</p>
    </div>
  );
}
