// One project on the work-in-progress shelf: its cover (or its books' covers),
// progress, plan line, and the edit menu of rename, file manager and cover.

import { useEffect, useRef, useState, type ComponentType } from "react";
import { IS_DESKTOP } from "../../../bridge";
import { compressCoverImage } from "../../../exchange";
import { usePressOutside } from "../../../kit/usePressOutside";
import type { RenameFieldProps } from "../../../welcome/view";
import { setCoverFit } from "../../store";
import { amountLine, coverColour, leadBook, planLineOf, progressOf, type ShelfBook, type ShelfEntry } from "../model";
import type { CoverMap } from "./useShelfCovers";

/** Covers a page of a several-book card shows, and how long each page stays while hovered. */
const GRID_PAGE = 4;
const PAGE_MS = 2200;

export interface ShelfCardProps {
  entry: ShelfEntry;
  today: string;
  covers: CoverMap;
  coverPx: number;
  details: string;
  open(path: string, board?: string | null): void;
  rename(path: string, name: string): Promise<string | null>;
  reveal(path: string): Promise<boolean>;
  setCover(projectId: string, board: string, dataUrl: string | null): Promise<void>;
  RenameField: ComponentType<RenameFieldProps>;
}

function reducedMotion(): boolean {
  return typeof window.matchMedia === "function" && window.matchMedia("(prefers-reduced-motion: reduce)").matches;
}

function Block({ id, name, fit, cover }: { id: string; name: string; fit: "fit" | "fill"; cover: string | undefined }) {
  if (cover) return <img className={`qm-shelf-cover-img qm-shelf-${fit}`} src={cover} alt={`Cover of ${name}`} />;
  return (
    <div className="qm-shelf-block" style={{ background: coverColour(id) }}>
      <span className="qm-shelf-block-name">{name}</span>
      <span className="qm-shelf-block-tag">Work in progress</span>
    </div>
  );
}

function BookGrid({ entry, covers, open }: Pick<ShelfCardProps, "entry" | "covers" | "open">) {
  const lead = leadBook(entry.books);
  const ordered: ShelfBook[] = lead ? [lead, ...entry.books.filter((b) => b !== lead)] : entry.books;
  const pages = Math.ceil(ordered.length / GRID_PAGE);
  const [page, setPage] = useState(0);
  const [hover, setHover] = useState(false);
  useEffect(() => {
    if (!hover || pages < 2 || reducedMotion()) return;
    const t = setInterval(() => setPage((p) => (p + 1) % pages), PAGE_MS);
    return () => clearInterval(t);
  }, [hover, pages]);
  const shown = ordered.slice(page * GRID_PAGE, page * GRID_PAGE + GRID_PAGE);
  return (
    <div className="qm-shelf-grid" onMouseEnter={() => setHover(true)} onMouseLeave={() => setHover(false)}>
      {shown.map((b) => (
        <button key={b.id} type="button" className="qm-shelf-grid-book" title={`Open ${b.name}`} onClick={() => open(entry.path, b.board)}>
          <Block id={b.id} name={b.name} fit={entry.fit} cover={covers[b.id]} />
        </button>
      ))}
    </div>
  );
}

export function ShelfCard({ entry, today, covers, coverPx, details, open, rename, reveal, setCover, RenameField }: ShelfCardProps) {
  const [menu, setMenu] = useState(false);
  const [renaming, setRenaming] = useState(false);
  const [coverError, setCoverError] = useState<string | null>(null);
  const menuRef = useRef<HTMLDivElement>(null);
  const pencil = useRef<HTMLButtonElement>(null);
  const file = useRef<HTMLInputElement>(null);
  usePressOutside(menuRef, menu, () => setMenu(false), { ignore: (t) => pencil.current?.contains(t) ?? false });
  useEffect(() => {
    if (!menu) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") setMenu(false);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [menu]);

  const lead = leadBook(entry.books);
  const leadCover = lead ? covers[lead.id] : undefined;
  // The project's cover is the first of its books' covers found.
  const cover = entry.books.map((b) => covers[b.id]).find(Boolean);
  const share = progressOf(entry);
  const fileName = entry.path.replace(/^.*[\\/]/, "").replace(/\.qlmr$/i, "");

  const chooseCover = async (f: File | undefined) => {
    if (!f || !lead) return;
    try {
      await setCover(entry.id, lead.board, await compressCoverImage(f));
      setCoverError(null);
    } catch (err) {
      setCoverError(err instanceof Error && err.message ? err.message : "Could not read that image.");
    }
  };
  const act = (run: () => void) => () => {
    setMenu(false);
    run();
  };

  return (
    <article className="qm-shelf-card" aria-label={entry.name}>
      <div className="qm-shelf-cover" style={{ width: coverPx, height: Math.round(coverPx * 1.5) }}>
        {entry.books.length > 1 ? (
          <BookGrid entry={entry} covers={covers} open={open} />
        ) : (
          <button type="button" className="qm-shelf-cover-button" title={`Open ${entry.name}`} onClick={() => open(entry.path)}>
            <Block id={lead?.id ?? entry.id} name={entry.name} fit={entry.fit} cover={cover} />
          </button>
        )}
        {IS_DESKTOP ? (
          <button
            ref={pencil}
            type="button"
            className="qm-shelf-pencil"
            aria-label="Rename, show in Finder or edit the cover"
            title="Rename, show in Finder or edit the cover"
            aria-haspopup="menu"
            aria-expanded={menu}
            onClick={() => setMenu((m) => !m)}
          >
            ✎
          </button>
        ) : null}
        {menu ? (
          <div ref={menuRef} className="qm-shelf-menu" role="menu">
            <button type="button" role="menuitem" onClick={act(() => setRenaming(true))}>
              Rename project…
            </button>
            <button type="button" role="menuitem" onClick={act(() => void reveal(entry.path))}>
              Show in Finder
            </button>
            <button type="button" role="menuitem" disabled={!lead} onClick={act(() => file.current?.click())}>
              {leadCover ? "Change cover" : "Add a cover"}
            </button>
            {leadCover ? (
              <>
                <button
                  type="button"
                  role="menuitemradio"
                  aria-checked={entry.fit === "fit"}
                  onClick={act(() => setCoverFit(entry.id, "fit"))}
                >
                  Show the whole cover
                </button>
                <button
                  type="button"
                  role="menuitemradio"
                  aria-checked={entry.fit === "fill"}
                  onClick={act(() => setCoverFit(entry.id, "fill"))}
                >
                  Fill the space
                </button>
                <button type="button" role="menuitem" onClick={act(() => lead && void setCover(entry.id, lead.board, null))}>
                  Remove cover
                </button>
              </>
            ) : null}
          </div>
        ) : null}
        <input
          ref={file}
          type="file"
          accept="image/jpeg,image/png"
          hidden
          onChange={(e) => {
            void chooseCover(e.target.files?.[0]);
            e.target.value = "";
          }}
        />
      </div>
      <div className="qm-shelf-lines" style={{ width: coverPx }}>
        {renaming ? (
          <RenameField current={fileName} rename={(name) => rename(entry.path, name)} onClose={() => setRenaming(false)} />
        ) : (
          <button type="button" className="qm-shelf-name" onClick={() => open(entry.path)}>
            {entry.name}
          </button>
        )}
        <div className="qm-shelf-progress" role="progressbar" aria-valuenow={Math.round(share * 100)} aria-valuemin={0} aria-valuemax={100}>
          <span style={{ width: `${share * 100}%` }} />
        </div>
        <p className="qm-shelf-line">{amountLine(entry)}</p>
        {details ? <p className="qm-shelf-line qm-shelf-muted">{details}</p> : null}
        {coverError ? (
          <p className="qm-shelf-line qm-shelf-error" role="alert">
            {coverError}
          </p>
        ) : null}
        <p className="qm-shelf-line qm-shelf-muted">{planLineOf(entry, today)}</p>
      </div>
    </article>
  );
}
