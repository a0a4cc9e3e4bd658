import { useCallback, useEffect, useImperativeHandle, useRef, useState, type Ref } from "react";
import { FIRST_INSIDE_MARGIN, nextInsideMargin, PAGED_ENGINE_SRC, spineWidth } from "../../../bookpdf";
import previewScriptUrl from "../frame/pagesPreview.js?url";
import { zoomStepFrom, pagesViewShown, type PagesZoom } from "../model/pagesZoom";

/** A place in the text: a beat key, an offset into its counted text, the 24 characters from there, a height on screen. */
export interface Place {
  key: string;
  offset: number;
  snippet: string;
  y: number;
}

/** What the Manuscript asks of the page view. */
export interface PlaceOps {
  goto(place: Place): void;
  gotoBeat(key: string): void;
  where(): Promise<Place | null>;
}

/** What the page view is given. */
export interface PagesViewProps {
  active: boolean;
  /** The screen document of the book (at a spine-side margin) or script: a whole HTML document whose beat passages carry `data-beat` (the beat key). */
  buildDocument(insideIn: number): string;
  /** Changes whenever the book's content changes. */
  bookKey: string;
  /** Called before each layout so that pending edits are in the book. */
  flushEdits(): void;
  onOpenBeat(slot: number, stack: number | null, place: Place | null): void;
  placeRef?: Ref<PlaceOps>;
  /** A screenplay: single pages only, with a running time. */
  script: boolean;
  dark: boolean;
  pageView: "single" | "spread";
  pageZoom: PagesZoom;
  onViewChange(view: "single" | "spread", zoom: PagesZoom): void;
  /** The page's width in inches (the trim), for whether facing pages fit. */
  pageWidthIn?: number;
  /** Elements put first in the toolbar (the layout menus). */
  barLead?: React.ReactNode;
  /** The compact preview of the Compile dialog: no toolbar, facing pages fitted to the frame, shown once laid out, no clicks into beats. */
  preview?: boolean;
  /** Told of every change of the layout's state. */
  onStatus?(status: PagesStatus): void;
  /** The page colours, instead of the view's light or dark ones. */
  colours?: { bg: string; ink: string; shadow: string };
  /** The paper a book's spine is worked out for, and its switch (books outside preview mode). */
  paper?: "white" | "cream";
  onPaper?(paper: "white" | "cream"): void;
}

/** The layout's state as the caller hears it. */
export interface PagesStatus {
  done: boolean;
  pages: number;
  /** The spine-side margin the book is laid out at. */
  insideIn: number;
}

const ZOOM_MENU: readonly PagesZoom[] = ["fit-width", "fit-page", 50, 75, 100, 125, 150, 200];

function zoomText(z: PagesZoom): string {
  return z === "fit-width" ? "Fit width" : z === "fit-page" ? "Fit page" : `${z}%`;
}

/** True for a document whose pages are already drawn (script pages), which needs no pagination engine. */
export function isFixedLayout(doc: string): boolean {
  return /^\s*(?:<!doctype[^>]*>\s*)?<html\b[^>]*\bdata-layout="fixed"/i.test(doc);
}

/** The screen document with the frame's script (around the pagination engine when it paginates), and the page boxes' look. */
export function frameDocument(doc: string): string {
  const scripts = isFixedLayout(doc)
    ? [`<script src="${previewScriptUrl}"></script>`]
    : [
        `<script src="${previewScriptUrl}"></script>`,
        `<script src="${PAGED_ENGINE_SRC}"></script>`,
        `<script src="${previewScriptUrl}"></script>`,
      ];
  const tags = [
    `<style>html{background:var(--qm-desk,#d6d3ce)}body{margin:0}.pagedjs_pages{display:flex;flex-direction:column;align-items:center;gap:24px;padding:24px 0;width:max-content}html[data-view="spread"] .pagedjs_pages{flex-direction:row;flex-wrap:wrap;width:calc(2 * var(--pagedjs-width, 6in));gap:0}.pagedjs_page{background:#fff;box-shadow:0 2px 10px var(--qm-page-shadow,rgba(0,0,0,.25))}</style>`,
    ...scripts,
  ].join("");
  const at = doc.search(/<\/head\s*>/i);
  return at >= 0 ? `${doc.slice(0, at)}${tags}${doc.slice(at)}` : `<!doctype html><html><head>${tags}</head><body>${doc}</body></html>`;
}

const WHERE_TIMEOUT_MS = 400;

/** The book or script laid out as pages in an isolated frame, kept at the same passage as the editor through places. */
export function PagesView(props: PagesViewProps) {
  const frameRef = useRef<HTMLIFrameElement>(null);
  const [shown, setShown] = useState<string | null>(null);
  const [pages, setPages] = useState(0);
  const [done, setDone] = useState(false);
  const [page, setPage] = useState(1);
  const [zoomPct, setZoomPct] = useState<number | null>(null);
  const [menuOpen, setMenuOpen] = useState(false);
  const [frameWidth, setFrameWidth] = useState(0);
  const pending = useRef<Place | null>(null);
  const requests = useRef(new Map<number, (p: Place | null) => void>());
  const nextId = useRef(1);
  const busy = useRef(false);
  // Kept while the view lives; a book whose count calls for another band is laid out again, a few times at most.
  const [insideIn, setInsideIn] = useState(FIRST_INSIDE_MARGIN);
  const relayouts = useRef(0);
  const insideRef = useRef(insideIn);
  insideRef.current = insideIn;

  const post = useCallback((msg: Record<string, unknown>) => {
    frameRef.current?.contentWindow?.postMessage({ bookPages: true, ...msg }, "*");
  }, []);

  const view = props.preview
    ? props.script
      ? "single"
      : "spread"
    : pagesViewShown(props.script, props.pageView, frameWidth, (props.pageWidthIn ?? 6) * 96);
  const zoom: PagesZoom = props.preview ? "fit-page" : props.pageZoom;

  const sendLayout = useCallback(() => {
    post({
      type: "layout",
      view,
      zoom,
      page:
        props.colours ??
        (props.dark
          ? { bg: "#1f2126", ink: "#e6e6e6", shadow: "rgba(0,0,0,.6)" }
          : { bg: "#d6d3ce", ink: "#1e293b", shadow: "rgba(0,0,0,.25)" }),
    });
  }, [post, view, zoom, props.dark, props.colours]);

  const flushGoto = useCallback(() => {
    if (!done || busy.current || !pending.current) return;
    const frameTop = frameRef.current?.getBoundingClientRect().top ?? 0;
    post({ type: "goto", place: { ...pending.current, y: pending.current.y - frameTop } });
    pending.current = null;
  }, [done, post]);

  // A change of the book itself allows the margin loop its re-layouts again.
  useEffect(() => {
    relayouts.current = 0;
  }, [props.bookKey]);

  // Lays the book out again whenever it changes while shown.
  useEffect(() => {
    if (!props.active) return;
    busy.current = true;
    props.flushEdits();
    const timer = setTimeout(
      () => {
        const doc = frameDocument(props.buildDocument(insideIn));
        if (doc === shown) {
          busy.current = false;
          flushGoto();
          return;
        }
        setShown(doc);
        setPages(0);
        setDone(false);
        setPage(1);
        setZoomPct(null);
      },
      props.preview ? 400 : 60,
    );
    return () => clearTimeout(timer);
    // The document is rebuilt for a new book key or mode; the builder itself changes identity every render.
  }, [props.active, props.bookKey, props.script, insideIn]);

  useEffect(() => {
    const onMessage = (e: MessageEvent) => {
      const frame = frameRef.current;
      if (!frame || e.source !== frame.contentWindow) return;
      const d = e.data as Record<string, unknown> | null;
      if (!d || d.bookPages !== true) return;
      const frameTop = frame.getBoundingClientRect().top;
      const withTop = (p: unknown): Place | null => {
        if (!p || typeof p !== "object") return null;
        const q = p as Place;
        return typeof q.key === "string"
          ? { key: q.key, offset: Number(q.offset) || 0, snippet: String(q.snippet ?? ""), y: (Number(q.y) || 0) + frameTop }
          : null;
      };
      switch (d.type) {
        case "ready":
          sendLayout();
          break;
        case "progress":
          setPages(Number(d.pages) || 0);
          break;
        case "done": {
          const n = Number(d.pages) || 0;
          const next = props.script ? null : nextInsideMargin(n, insideRef.current, relayouts.current);
          setPages(n);
          if (next !== null) {
            relayouts.current += 1;
            setInsideIn(next);
            break;
          }
          setDone(true);
          busy.current = false;
          break;
        }
        case "page":
          setPage(Number(d.n) || 1);
          break;
        case "zoom":
          setZoomPct(Number(d.pct) || null);
          break;
        case "beat": {
          if (props.preview) break;
          const place = withTop(d.place);
          const m = /^(\d+):(-1|\d+)$/.exec(String(d.key ?? ""));
          if (m) props.onOpenBeat(Number(m[1]), Number(m[2]) < 0 ? null : Number(m[2]), place);
          break;
        }
        case "where": {
          const resolve = requests.current.get(Number(d.id));
          if (resolve) {
            requests.current.delete(Number(d.id));
            resolve(withTop(d.place));
          }
          break;
        }
      }
    };
    window.addEventListener("message", onMessage);
    return () => window.removeEventListener("message", onMessage);
  }, [sendLayout, props.onOpenBeat, props.preview, props.script]);

  const onStatus = props.onStatus;
  useEffect(() => {
    onStatus?.({ done, pages, insideIn });
  }, [onStatus, done, pages, insideIn]);

  useEffect(() => {
    sendLayout();
  }, [sendLayout]);

  useEffect(() => {
    flushGoto();
  }, [done, flushGoto]);

  useEffect(() => {
    const frame = frameRef.current;
    if (!frame || typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(() => setFrameWidth(frame.clientWidth));
    ro.observe(frame);
    setFrameWidth(frame.clientWidth);
    return () => ro.disconnect();
  }, []);

  useImperativeHandle(
    props.placeRef,
    (): PlaceOps => ({
      goto(place) {
        pending.current = place;
        flushGoto();
      },
      gotoBeat(key) {
        const top = frameRef.current?.getBoundingClientRect().top ?? 0;
        pending.current = { key, offset: 0, snippet: "", y: top + 24 };
        flushGoto();
      },
      where() {
        if (!done) return Promise.resolve(null);
        const id = nextId.current++;
        return new Promise<Place | null>((resolve) => {
          requests.current.set(id, resolve);
          post({ type: "where", id });
          setTimeout(() => {
            if (requests.current.delete(id)) resolve(null);
          }, WHERE_TIMEOUT_MS);
        });
      },
    }),
    [done, flushGoto, post],
  );

  const stepZoom = (dir: 1 | -1) => {
    const from = typeof props.pageZoom === "number" ? props.pageZoom : (zoomPct ?? 100);
    const next = zoomStepFrom(from, dir);
    if (next !== null) props.onViewChange(props.pageView, next);
  };

  const pageText = done ? `Page ${page} of ${pages}` : `Laying out… page ${pages || "…"}`;
  const frame = (
    <iframe
      ref={frameRef}
      className="qm-pages-frame"
      title="Book pages"
      srcDoc={shown ?? ""}
      sandbox="allow-scripts allow-same-origin"
      style={props.preview && !done ? { visibility: "hidden" } : undefined}
    />
  );

  if (props.preview) {
    return (
      <div className="qm-pages is-preview">
        {done ? null : <p className="qm-pages-placeholder">{`Laying out${pages ? ` page ${pages}` : ""}…`}</p>}
        {frame}
      </div>
    );
  }

  return (
    <div className="qm-pages">
      <div className="qm-pages-bar">
        {props.barLead}
        {!props.script && (
          <button
            type="button"
            title={
              props.pageView === "spread"
                ? view === "spread"
                  ? "Facing pages, as a printed book opens. Click for single pages."
                  : "Facing pages show when the window has room for two. Click for single pages."
                : "Single pages. Click for facing pages."
            }
            onClick={() => props.onViewChange(props.pageView === "spread" ? "single" : "spread", props.pageZoom)}
          >
            {props.pageView === "spread" ? "Spread" : "Single"}
          </button>
        )}
        <button type="button" title="Zoom out" onClick={() => stepZoom(-1)}>
          −
        </button>
        <span className="qm-pages-zoom">
          <button type="button" title="Zoom" aria-expanded={menuOpen} onClick={() => setMenuOpen(!menuOpen)}>
            {typeof props.pageZoom === "number" ? `${props.pageZoom}%` : zoomText(props.pageZoom)}
          </button>
          {menuOpen && (
            <span className="qm-pages-menu" role="menu">
              {ZOOM_MENU.map((z) => (
                <button
                  key={String(z)}
                  type="button"
                  role="menuitem"
                  onClick={() => {
                    setMenuOpen(false);
                    props.onViewChange(props.pageView, z);
                  }}
                >
                  {zoomText(z)}
                </button>
              ))}
            </span>
          )}
        </span>
        <button type="button" title="Zoom in" onClick={() => stepZoom(1)}>
          +
        </button>
        <span
          className="qm-pages-count"
          title={done && !props.script ? `Spine-side margin ${insideIn} in, Amazon's minimum for a book of this length` : undefined}
        >
          {pageText}
        </span>
        {!props.script && (
          <span className="qm-pages-spine" title="Spine width for a paperback of this many pages (Amazon KDP's paper thickness)">
            {done ? `Spine ${spineWidth(pages, props.paper ?? "cream").mm} mm` : "Spine … mm"}
          </span>
        )}
        {!props.script && props.onPaper && (
          <button
            type="button"
            title="The paper the spine width is worked out for. Click to switch."
            onClick={() => props.onPaper?.(props.paper === "white" ? "cream" : "white")}
          >
            {props.paper === "white" ? "White paper" : "Cream paper"}
          </button>
        )}
        {props.script && (
          <span className="qm-pages-runtime" title="A screenplay page runs about a minute on screen">
            {done ? `about ${pages} min` : "…"}
          </span>
        )}
      </div>
      {frame}
    </div>
  );
}
