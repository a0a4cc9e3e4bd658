// The Formatting tab: chapter headings, separators, font and contents page
// for prose; the fixed layout of scripts and plays; and the draft notice.

import type { ReactNode } from "react";
import { SCRIPT_PAPER, type CompileMeta, type ScriptPaperId } from "../../exchange";
import { GROUP_LABEL, type WritingStyle } from "../../writer/model";
import type { CompileFormat } from "../model/compileFormats";

/** The draft notice's fields. */
export interface NoticeState {
  on: boolean;
  name: string;
  email: string;
  draft: boolean;
}

/** What the formatting tab shows and changes. */
export interface FormattingTabProps {
  style: WritingStyle;
  format: CompileFormat;
  meta: CompileMeta;
  onMeta(meta: CompileMeta): void;
  notice: NoticeState;
  onNotice(notice: NoticeState): void;
  bleed: boolean;
  onBleed(on: boolean): void;
  /** A screenplay or play in print: its paper, title page and page count. */
  script?: ScriptPrintChoices;
  /** The print preview and its layout panels, shown under the print section (they carry the bleed switch). */
  printPreview?: ReactNode;
}

/** The print choices of a screenplay or play. */
export interface ScriptPrintChoices {
  paper: ScriptPaperId;
  onPaper(paper: ScriptPaperId): void;
  titlePage: boolean;
  onTitlePage(on: boolean): void;
  /** The pages the script runs to, without the title page. */
  pages: number;
}

function Choice<T extends string>({
  label,
  value,
  options,
  onChange,
}: {
  label: string;
  value: T;
  options: readonly [T, string][];
  onChange(v: T): void;
}) {
  return (
    <div className="qm-compile-choice">
      <span>{label}</span>
      <span className="qm-compile-segments" role="radiogroup" aria-label={label}>
        {options.map(([id, text]) => (
          <button key={id} type="button" role="radio" aria-checked={value === id} onClick={() => onChange(id)}>
            {text}
          </button>
        ))}
      </span>
    </div>
  );
}

const FIXED: Partial<Record<WritingStyle, [string, string]>> = {
  play: [
    "Play formatting is fixed",
    "12pt Courier in stage-play layout: character names and scene headings centred, dialogue across the full column, stage directions in italics. No chapter headings, no scene separators and no contents page, because the scene headings are the structure.",
  ],
  script: [
    "Screenplay formatting is fixed",
    "12pt Courier on the industry page: 1.5in left margin, scene headings and dialogue at their standard indents. No chapter headings, no scene separators and no contents page, because a screenplay is continuous and its scene headings are the structure.",
  ],
};

function NoticeFields({
  notice,
  onNotice,
  epub,
  group,
}: {
  notice: NoticeState;
  onNotice(n: NoticeState): void;
  epub: boolean;
  group: string;
}) {
  const help = epub
    ? `The reader’s name and email at the start and end of every ${group.toLowerCase()}, so a leaked copy can be traced. Resets to off each time you open Compile.`
    : "The reader’s name and email in the footer of every page, so a leaked copy can be traced. Resets to off each time you open Compile.";
  const draftHelp = epub
    ? "Adds a DRAFT wash behind every page and (DRAFT) to the library title. Turn off for a named copy of a finished book."
    : "Adds a diagonal DRAFT across every page and DRAFT to the page header. Turn off when submitting to an agent: standard manuscript format carries no watermark. The diagonal needs Word; Apple Pages shows only the header and footer.";
  return (
    <section className="qm-compile-section">
      <label className="qm-compile-check">
        <input type="checkbox" checked={notice.on} onChange={(e) => onNotice({ ...notice, on: e.target.checked })} /> Draft notice
      </label>
      <p className="qm-compile-muted">{help}</p>
      {notice.on ? (
        <div className="qm-compile-fields">
          <label>
            Reader name
            <input type="text" value={notice.name} onChange={(e) => onNotice({ ...notice, name: e.target.value })} />
          </label>
          <label>
            Reader email
            <input type="email" value={notice.email} onChange={(e) => onNotice({ ...notice, email: e.target.value })} />
          </label>
          <label className="qm-compile-check">
            <input type="checkbox" checked={notice.draft} onChange={(e) => onNotice({ ...notice, draft: e.target.checked })} /> Mark as
            draft
          </label>
          <p className="qm-compile-muted">{draftHelp}</p>
        </div>
      ) : null}
    </section>
  );
}

/** The Formatting tab. */
function ScriptPrintSection({ script }: { script: ScriptPrintChoices }) {
  return (
    <section className="qm-compile-section">
      <h3>Print-ready PDF</h3>
      <p className="qm-compile-muted">The script is set as script pages, 54 lines to a page in 12pt Courier, then saved as a PDF.</p>
      <p className="qm-compile-print-status" aria-live="polite">
        {script.pages} {script.pages === 1 ? "page" : "pages"} · about {script.pages} min
      </p>
      <Choice
        label="Paper"
        value={script.paper}
        options={(Object.keys(SCRIPT_PAPER) as ScriptPaperId[]).map((id) => [id, SCRIPT_PAPER[id].label] as [ScriptPaperId, string])}
        onChange={script.onPaper}
      />
      <p className="qm-compile-muted">The same 54 lines on either, so a page is still about a minute.</p>
      <Choice
        label="Title page"
        value={script.titlePage ? "on" : "off"}
        options={[
          ["off", "Off"],
          ["on", "On"],
        ]}
        onChange={(v) => script.onTitlePage(v === "on")}
      />
      <p className="qm-compile-muted">The title, “written by” and the author, with your contact details from Front &amp; Back Matter.</p>
    </section>
  );
}

export function FormattingTab({ style, format, meta, onMeta, notice, onNotice, bleed, onBleed, script, printPreview }: FormattingTabProps) {
  const group = GROUP_LABEL[style];
  const fixed = FIXED[style];
  const print = format === "print";
  return (
    <div className="qm-compile-tab">
      {print && script ? (
        <ScriptPrintSection script={script} />
      ) : print && printPreview ? (
        <section className="qm-compile-section">
          <h3>Print-ready PDF</h3>
          <p className="qm-compile-muted">
            The book is typeset at the trim size, type and chapter openings chosen below (the same as the Manuscript’s Pages view), then
            saved as a PDF.
          </p>
        </section>
      ) : print ? (
        <section className="qm-compile-section">
          <h3>Print-ready PDF</h3>
          <p className="qm-compile-muted">
            The book is typeset at the trim size, type and chapter openings chosen for the Manuscript’s Pages view, then saved as a PDF.
          </p>
          {fixed ? null : (
            <>
              <Choice
                label="Bleed"
                value={bleed ? "on" : "off"}
                options={[
                  ["off", "Off"],
                  ["on", "On"],
                ]}
                onChange={(v) => onBleed(v === "on")}
              />
              <p className="qm-compile-muted">Only for pictures or colour that run to the edge of the page. A book of text needs none.</p>
            </>
          )}
        </section>
      ) : null}
      {fixed ? (
        <section className="qm-compile-section">
          <h3>{fixed[0]}</h3>
          <p className="qm-compile-muted">{fixed[1]}</p>
        </section>
      ) : (
        <section className="qm-compile-section">
          <Choice
            label={`${group.one} headings`}
            value={meta.headingStyle}
            options={[
              ["number", `${group.one} One`],
              ["name", `${group.one} name`],
              ["both", "Both"],
            ]}
            onChange={(headingStyle) => onMeta({ ...meta, headingStyle })}
          />
          <Choice
            label="Scene separator"
            value={meta.separator}
            options={[
              ["hash", "#"],
              ["blank", "Blank line"],
            ]}
            onChange={(separator) => onMeta({ ...meta, separator })}
          />
          {print ? null : (
            <>
              <Choice
                label="Font"
                value={meta.font}
                options={[
                  ["times", "Times New Roman"],
                  ["courier", "Courier New"],
                ]}
                onChange={(font) => onMeta({ ...meta, font })}
              />
              <label className="qm-compile-check">
                <input type="checkbox" checked={meta.includeToc} onChange={(e) => onMeta({ ...meta, includeToc: e.target.checked })} />{" "}
                Contents page
              </label>
              <p className="qm-compile-muted">Keep off when submitting to agents: standard manuscript format has no contents page.</p>
            </>
          )}
        </section>
      )}
      {print ? printPreview : null}
      {print ? null : <NoticeFields notice={notice} onNotice={onNotice} epub={format === "epub"} group={group.one} />}
      {fixed || print ? null : (
        <p className="qm-compile-muted">
          12pt, double-spaced, 1-inch margins, half-inch first-line indents, and a surname / TITLE / page header are fixed: that is standard
          manuscript format.
        </p>
      )}
    </div>
  );
}
