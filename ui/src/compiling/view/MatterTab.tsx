// The Front & Back Matter tab: the EPUB cover, the title, author and contact
// block, and the designed matter pages in two lists.

import { useState } from "react";
import type { CompileMeta, MatterPage } from "../../exchange";
import { MATTER_PRESETS, movePage, pageFromPreset, type PresetContext } from "../model/matterPresets";
import { MatterSheet } from "./MatterSheet";

/** What the matter tab shows and changes. */
export interface MatterTabProps {
  review: boolean;
  scriptLike: boolean;
  title: string;
  onTitle(t: string): void;
  meta: CompileMeta;
  onMeta(meta: CompileMeta): void;
  settingsAuthor: string;
  copyrightLine: string;
  cover: string | null;
  coverError: string | null;
  onCoverFile(file: File): void;
  onCoverRemove(): void;
  selected: string | null;
  onSelect(id: string | null): void;
  bindReader(read: (() => string) | null): void;
}

function CoverSection({
  cover,
  error,
  onFile,
  onRemove,
}: {
  cover: string | null;
  error: string | null;
  onFile(f: File): void;
  onRemove(): void;
}) {
  return (
    <section className="qm-compile-section">
      <h3>Cover (EPUB)</h3>
      {error ? <p className="qm-compile-error">{error}</p> : null}
      <div className="qm-compile-cover">
        {cover ? <img src={cover} alt="Cover" /> : <div className="qm-compile-cover-empty">No cover</div>}
        <div>
          <p className="qm-compile-muted">
            Embedded as the book cover e-readers show in their library. EPUB only: Word and plain text never include it.
          </p>
          <label className="qm-button">
            {cover ? "Replace image" : "Upload image"}
            <input
              type="file"
              accept="image/jpeg,image/png"
              hidden
              onChange={(e) => {
                const file = e.target.files?.[0];
                e.target.value = "";
                if (file) onFile(file);
              }}
            />
          </label>{" "}
          {cover ? (
            <button type="button" className="qm-button" onClick={onRemove}>
              Remove
            </button>
          ) : null}
        </div>
      </div>
    </section>
  );
}

function PageList(props: {
  kind: MatterPage["kind"];
  pages: readonly MatterPage[];
  selected: string | null;
  onSelect(id: string): void;
  onAdd(presetIndex: number): void;
  onMove(id: string, step: -1 | 1): void;
  onDelete(id: string): void;
}) {
  const [adding, setAdding] = useState(false);
  const own = props.pages.filter((p) => p.kind === props.kind);
  return (
    <div className="qm-compile-pagelist">
      <div className="qm-compile-pagelist-head">
        <h4>{props.kind === "front" ? "Front" : "Back"}</h4>
        <span className="qm-compile-popover-host">
          <button type="button" className="qm-compile-link" aria-expanded={adding} onClick={() => setAdding(!adding)}>
            + Add
          </button>
          {adding ? (
            <span className="qm-compile-popover" role="menu">
              {MATTER_PRESETS.map((preset, i) =>
                preset.kind === props.kind ? (
                  <button
                    key={`${preset.kind}:${preset.label}`}
                    type="button"
                    role="menuitem"
                    onClick={() => (setAdding(false), props.onAdd(i))}
                  >
                    {preset.label}
                  </button>
                ) : null,
              )}
            </span>
          ) : null}
        </span>
      </div>
      {own.length === 0 ? <p className="qm-compile-muted">No pages yet.</p> : null}
      {own.map((p) => (
        <div key={p.id} className={p.id === props.selected ? "qm-compile-pagerow is-on" : "qm-compile-pagerow"}>
          <button type="button" className="qm-compile-pagename" onClick={() => props.onSelect(p.id)}>
            {p.title || "Untitled page"}
          </button>
          <button type="button" aria-label={`Move ${p.title} up`} onClick={() => props.onMove(p.id, -1)}>
            ▲
          </button>
          <button type="button" aria-label={`Move ${p.title} down`} onClick={() => props.onMove(p.id, 1)}>
            ▼
          </button>
          <button type="button" aria-label={`Delete ${p.title}`} onClick={() => props.onDelete(p.id)}>
            ✕
          </button>
        </div>
      ))}
    </div>
  );
}

/** The Front & Back Matter tab. */
export function MatterTab(props: MatterTabProps) {
  const { meta, onMeta } = props;
  const pages = meta.pages;
  const setPages = (next: MatterPage[]) => onMeta({ ...meta, pages: next });
  const ctx: PresetContext = { author: meta.author, copyrightLine: props.copyrightLine, year: LOADED_YEAR };
  const selected = pages.find((p) => p.id === props.selected) ?? null;
  const list = (kind: MatterPage["kind"]) => (
    <PageList
      kind={kind}
      pages={pages}
      selected={props.selected}
      onSelect={props.onSelect}
      onAdd={(i) => {
        const page = pageFromPreset(MATTER_PRESETS[i], ctx);
        setPages([...pages, page]);
        props.onSelect(page.id);
      }}
      onMove={(id, step) => setPages(movePage(pages, id, step))}
      onDelete={(id) => {
        setPages(pages.filter((p) => p.id !== id));
        if (props.selected === id) props.onSelect(null);
      }}
    />
  );
  return (
    <div className="qm-compile-tab">
      {props.review ? null : (
        <CoverSection cover={props.cover} error={props.coverError} onFile={props.onCoverFile} onRemove={props.onCoverRemove} />
      )}
      <section className="qm-compile-section qm-compile-fields">
        <label>
          Title
          <input type="text" value={props.title} onChange={(e) => props.onTitle(e.target.value)} />
        </label>
        <label>
          Author
          <input type="text" value={meta.author} onChange={(e) => onMeta({ ...meta, author: e.target.value })} />
        </label>
        {props.settingsAuthor !== "" && meta.author === props.settingsAuthor ? (
          <p className="qm-compile-muted">Default from Settings ▸ Publishing. Change it here for this project only.</p>
        ) : null}
        <label>
          {props.scriptLike ? "Contact block (title page, bottom left)" : "Contact block (title page, top left)"}
          <textarea rows={3} value={meta.contact} onChange={(e) => onMeta({ ...meta, contact: e.target.value })} />
        </label>
      </section>
      <section className="qm-compile-section">
        <h3>Matter pages</h3>
        <p className="qm-compile-muted">Front pages appear before chapter one, back pages after THE END.</p>
        <div className="qm-compile-matter">
          <div className="qm-compile-lists">
            {list("front")}
            {list("back")}
          </div>
          {selected ? (
            <MatterSheet
              page={selected}
              bindReader={props.bindReader}
              onChange={(page) => setPages(pages.map((p) => (p.id === page.id ? page : p)))}
            />
          ) : (
            <p className="qm-compile-muted qm-compile-sheet-empty">Select a page to design it, or add one.</p>
          )}
        </div>
      </section>
    </div>
  );
}

// The copyright preset's year: the year the interface was loaded.
const LOADED_YEAR = new Date().getFullYear();
