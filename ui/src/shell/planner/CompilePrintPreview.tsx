// The Compile dialog's print preview: the compiled chapters laid out as the
// PDF will print them, beside the book's layout panel and the figures a
// printer asks for (a screenplay or play shows its script pages only).

import { useCallback, useRef, useState } from "react";
import { FIRST_INSIDE_MARGIN, spineWidth, scriptDocument, scriptPagesOf, trimOf, typesetBook } from "../../bookpdf";
import { BookLayoutPanel, PrintSpecification } from "../../bookpdf/view";
import type { PrintPreviewInput } from "../../compiling/view";
import { useAppSettings } from "../../settings/hooks";
import { isScriptLike } from "../../writer/model";
import { PagesView, type PagesStatus } from "../../writer/manuscript/view";
import "./compilePrintPreview.css";

const COLOURS = { bg: "#e7e5e4", ink: "#111", shadow: "rgba(0,0,0,.25)" };
const noop = () => undefined;

/** The preview and its panels for one state of the dialog. */
export function CompilePrintPreview({ input }: { input: PrintPreviewInput }) {
  const settings = useAppSettings();
  const layout = settings.docView;
  const script = isScriptLike(input.style);
  const [status, setStatus] = useState<PagesStatus>({ done: false, pages: 0, insideIn: FIRST_INSIDE_MARGIN });
  const tell = useRef(input.onLaidOut);
  tell.current = input.onLaidOut;
  const onStatus = useCallback((s: PagesStatus) => {
    setStatus(s);
    tell.current(s.done, s.insideIn);
  }, []);
  const buildDocument = (insideIn: number) => {
    if (isScriptLike(input.style)) {
      return scriptDocument({
        pages: scriptPagesOf(input.chapters, input.style),
        style: input.style,
        paper: input.scriptPaper,
        title: input.title,
      });
    }
    return typesetBook({
      book: { source: input.source, meta: input.meta, style: input.style, chapters: input.chapters },
      title: input.title,
      trim: layout.pageTrim,
      bookFont: layout.bookFont,
      writingFont: settings.writing.bodyFont,
      bookPt: layout.bookPt,
      leading: String(layout.bookLeading),
      chapterStart: layout.chapterStart,
      insideIn,
      withoutScripts: true,
    }).html;
  };
  const { headingStyle, separator, author, pages } = input.meta;
  const key = JSON.stringify([input.style, input.title, input.chapters, headingStyle, separator, author, pages, input.scriptPaper, layout]);
  return (
    <section className={`qm-compile-preview${script ? " is-script" : ""}`} aria-label="Print preview">
      {script ? null : (
        <p className="qm-compile-print-status" aria-live="polite">
          {status.done
            ? `${status.pages} pages · spine ${spineWidth(status.pages, layout.paper).mm} mm`
            : `Laying out${status.pages ? ` page ${status.pages}` : ""}…`}
        </p>
      )}
      <div className="qm-compile-preview-pages">
        <PagesView
          active
          preview
          buildDocument={buildDocument}
          bookKey={key}
          flushEdits={noop}
          onOpenBeat={noop}
          script={script}
          dark={false}
          colours={COLOURS}
          pageView="spread"
          pageZoom="fit-page"
          onViewChange={noop}
          pageWidthIn={script ? undefined : trimOf(layout.pageTrim).widthIn}
          onStatus={onStatus}
        />
      </div>
      {script ? null : (
        <div className="qm-compile-preview-panels">
          <BookLayoutPanel bleed={{ value: input.bleed, onChange: input.onBleed }} />
          <PrintSpecification done={status.done} pages={status.pages} insideIn={status.insideIn} bleed={input.bleed} />
        </div>
      )}
    </section>
  );
}
