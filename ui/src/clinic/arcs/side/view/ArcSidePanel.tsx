// The side panel of one arc kind beside the board: its open count, filters,
// the add button, the arcs in status sections (character arcs grouped by
// character), one arc open at a time in its read view or edit mode, and its
// path view over the page.

import { Fragment, useCallback, useEffect, useMemo, useState, type ComponentType } from "react";
import type { HostedPanelProps } from "../../../../planner/toolbar";
import type { ArcService } from "../..";
import { ARC_LIST_KEY, type ArcKind } from "../../model";
import {
  NO_SIDE_FILTERS,
  SIDE_TEXTS,
  filterSideArcs,
  openArcCount,
  linkNewOrphanScene,
  sideSections,
  typeChoices,
  type SideArc,
  type SideFilters,
  type SideStatusFilter,
} from "../model";
import { onArcFocusWaiting, openArcTool, takeArcFocus } from "../sideRequests";
import { ArcEditForm } from "./ArcEditForm";
import { ArcItemBar } from "./ArcItemBar";
import { ArcPathView } from "./ArcPathView";
import { ArcReadView } from "./ArcReadView";
import { usePageCast, useSideContext, type ArcSideHost, type ArcSideService, type SideContext } from "./useSideContext";
import "./arcSide.css";

const STATUS_IDS: readonly SideStatusFilter[] = ["all", "open", "closed", "dropped"];

/** What the panel has open. */
interface Opened {
  id: string | null;
  edit: boolean;
  renaming: boolean;
  fromMatrix: boolean;
}

const NOTHING_OPEN: Opened = { id: null, edit: false, renaming: false, fromMatrix: false };

function ArcEntry({
  ctx,
  arc,
  opened,
  setOpened,
  onPath,
}: {
  ctx: SideContext;
  arc: SideArc;
  opened: Opened;
  setOpened(o: Opened): void;
  onPath(id: string): void;
}) {
  const isOpen = opened.id === arc.id;
  return (
    <li className="qm-arcside-item" data-arc={arc.id}>
      <ArcItemBar
        kind={ctx.kind}
        arc={arc}
        open={isOpen}
        renaming={isOpen && opened.renaming}
        service={ctx.service}
        onOpen={(open) => setOpened(open ? { ...(isOpen ? opened : NOTHING_OPEN), id: arc.id } : NOTHING_OPEN)}
        onRename={(renaming) => setOpened({ ...(isOpen ? opened : NOTHING_OPEN), id: arc.id, renaming })}
      />
      {isOpen && !opened.edit ? (
        <ArcReadView
          ctx={ctx}
          arc={arc}
          onCollapse={() => setOpened(NOTHING_OPEN)}
          onEdit={() => setOpened({ ...opened, edit: true })}
          onPath={() => onPath(arc.id)}
        />
      ) : null}
      {isOpen && opened.edit ? (
        <ArcEditForm
          ctx={ctx}
          arc={arc}
          onRemoved={() => setOpened(NOTHING_OPEN)}
          onPath={() => onPath(arc.id)}
          onConfirm={() => {
            if (opened.fromMatrix) ctx.host.viewAll?.();
            setOpened({ ...opened, edit: false, fromMatrix: false });
          }}
        />
      ) : null}
    </li>
  );
}

/** The arcs' type chooser, shared with the Arcs panel. */
export type ArcTypeChooser = ComponentType<{ kind: ArcKind; value: string; onChange(type: string): void }>;

/** Props of `ArcSidePanel`: the hosted panel's, its kind, the page's arcs and the type chooser. */
export interface ArcSidePanelProps extends Omit<HostedPanelProps, "id"> {
  kind: ArcKind;
  service: ArcService;
  TypePills: ArcTypeChooser;
}

/** The side panel of one arc kind beside the board, over the page's arcs. */
export function ArcSidePanel({ kind, context, onClose, service, TypePills }: ArcSidePanelProps) {
  const { cast, colors } = usePageCast(context);
  const { board, controller } = context;
  const host = useMemo<ArcSideHost>(
    () => ({
      board,
      cast,
      colors,
      openCard: (slot, stack) => controller.openBeatWriterAt(slot, stack),
      newScene: (k, id, role) => controller.apply((scope) => linkNewOrphanScene(scope, k, id, role)),
      viewAll: () => openArcTool("arcs"),
    }),
    [board, cast, colors, controller],
  );
  return <ArcSideView kind={kind} host={host} service={service} TypePills={TypePills} onClose={onClose} />;
}

/** Props of `ArcSideView`: the kind, its host and arcs, the type chooser and how to close it. */
export interface ArcSideViewProps {
  kind: ArcKind;
  host: ArcSideHost;
  service: ArcSideService;
  TypePills: ArcTypeChooser;
  onClose(): void;
}

/** The side panel of one arc kind, wherever it is hosted. */
export function ArcSideView({ kind, host, service, TypePills, onClose }: ArcSideViewProps) {
  const ctx = useSideContext(kind, host, service, TypePills);
  const texts = SIDE_TEXTS[kind];
  const list = ctx.records[ARC_LIST_KEY[kind]] ?? [];
  const [filters, setFilters] = useState<SideFilters>(NO_SIDE_FILTERS);
  const [opened, setOpened] = useState<Opened>(NOTHING_OPEN);
  const [folded, setFolded] = useState<ReadonlySet<string>>(() => new Set(["dropped"]));
  const [pathId, setPathId] = useState<string | null>(null);

  // A request to show one arc (from the Arcs panel) resets the filters and opens it.
  const takeFocus = useCallback(() => {
    const focus = takeArcFocus(kind);
    if (!focus) return;
    setFilters(NO_SIDE_FILTERS);
    setOpened({ id: focus.id, edit: focus.edit, renaming: false, fromMatrix: focus.fromMatrix });
  }, [kind]);
  useEffect(() => {
    takeFocus();
    return onArcFocusWaiting(takeFocus);
  }, [takeFocus]);
  useEffect(() => {
    if (!opened.id) return;
    const items = document.querySelectorAll<HTMLElement>(`.qm-arcside[data-kind="${kind}"] [data-arc]`);
    [...items].find((el) => el.dataset.arc === opened.id)?.scrollIntoView?.({ block: "nearest" });
  }, [opened.id, kind]);

  const add = () => {
    const id = ctx.service.create(kind, { origin: "panel" });
    setFilters(NO_SIDE_FILTERS);
    setOpened({ id, edit: true, renaming: true, fromMatrix: false });
  };
  const toggleFold = (key: string) =>
    setFolded((f) => {
      const next = new Set(f);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });

  const arcs = filterSideArcs(kind, list, filters);
  const sections = sideSections(kind, arcs, filters.status);
  const anyArcs = list.some((a) => typeof a === "object" && a !== null && typeof (a as { id?: unknown }).id === "string");
  const pathArc = pathId
    ? (arcs.find((a) => a.id === pathId) ?? (list.find((a) => (a as SideArc)?.id === pathId) as SideArc | undefined))
    : undefined;
  const entry = (arc: SideArc) => <ArcEntry key={arc.id} ctx={ctx} arc={arc} opened={opened} setOpened={setOpened} onPath={setPathId} />;
  const filterChars = ctx.cast;

  return (
    <section className="qm-arcside" data-kind={kind} aria-label={texts.title} data-tour={`${kind}-panel`}>
      <header className="qm-arcside-head">
        <h2 className="qm-arcside-title">
          {texts.title}
          <span className="qm-arcside-count" title="Open">
            {openArcCount(kind, list)}
          </span>
        </h2>
        {host.viewAll ? (
          <button
            type="button"
            className="qm-arcside-viewall"
            title="Open the Arcs matrix to see every element's arc in one view"
            onClick={host.viewAll}
          >
            View all Arcs
          </button>
        ) : null}
        <button
          type="button"
          className="qm-arcside-close"
          aria-label={`Close ${texts.title}`}
          title={`Close ${texts.title}`}
          onClick={onClose}
        >
          ✕
        </button>
      </header>
      <div className="qm-arcside-filters">
        <select
          className="qm-arcside-select"
          aria-label="Type filter"
          value={filters.type}
          onChange={(e) => setFilters({ ...filters, type: e.target.value })}
        >
          <option value="all">All types</option>
          {typeChoices(kind).map((t) => (
            <option key={t.type} value={t.type}>
              {t.label}
            </option>
          ))}
        </select>
        <select
          className="qm-arcside-select"
          aria-label="Character filter"
          value=""
          onChange={(e) => e.target.value !== "" && setFilters({ ...filters, chars: [...filters.chars, e.target.value] })}
        >
          <option value="">{filters.chars.length === 0 ? "All characters" : "+ character"}</option>
          {filterChars
            .filter((c) => !filters.chars.includes(c))
            .map((c) => (
              <option key={c} value={c}>
                {c}
              </option>
            ))}
        </select>
        {filters.chars.length > 0 ? (
          <div className="qm-arcside-chips qm-arcside-charfilter">
            {filters.chars.map((c) => (
              <span key={c} className="qm-arcside-stepchip">
                <span className="qm-arcside-swatch" style={{ background: ctx.colorOf(c) }} />
                {c}
                <button
                  type="button"
                  className="qm-arcside-x"
                  aria-label={`Stop filtering by ${c}`}
                  onClick={() => setFilters({ ...filters, chars: filters.chars.filter((x) => x !== c) })}
                >
                  ✕
                </button>
              </span>
            ))}
          </div>
        ) : null}
        <div className="qm-arcside-status" role="group" aria-label="Status filter">
          {STATUS_IDS.map((s, i) => (
            <button
              key={s}
              type="button"
              aria-pressed={filters.status === s}
              className={`qm-arcside-seg${filters.status === s ? " is-on" : ""}`}
              onClick={() => setFilters({ ...filters, status: s })}
            >
              {texts.statusFilter[i]}
            </button>
          ))}
        </div>
      </div>
      <button type="button" className="qm-arcside-addarc" onClick={add}>
        {texts.add}
      </button>
      {!anyArcs ? (
        <div className="qm-arcside-empty">
          <p className="qm-arcside-quote">“{texts.emptyQuote}”</p>
          <p>{texts.emptyText}</p>
        </div>
      ) : arcs.length === 0 ? (
        kind === "kn" ? (
          <div className="qm-arcside-empty">
            <p className="qm-arcside-quote">“{texts.emptyQuote}”</p>
            <p>{texts.emptyText}</p>
          </div>
        ) : (
          <p className="qm-arcside-muted">No items match this filter.</p>
        )
      ) : (
        sections.map((section) => {
          // The arc being worked on stays in view when its status moves it into a folded section.
          const holdsOpen =
            opened.id !== null && [...section.arcs, ...section.byCharacter.flatMap((g) => g.arcs)].some((a) => a.id === opened.id);
          const isFolded = section.label !== null && folded.has(section.id) && !holdsOpen;
          return (
            <div key={section.id} className="qm-arcside-section">
              {section.label !== null ? (
                <button type="button" className="qm-arcside-sechead" aria-expanded={!isFolded} onClick={() => toggleFold(section.id)}>
                  <span className="qm-arcside-caret">{isFolded ? "▸" : "▾"}</span>
                  {section.label}
                  <span className="qm-arcside-seccount">
                    {section.arcs.length + section.byCharacter.reduce((n, g) => n + g.arcs.length, 0)}
                  </span>
                </button>
              ) : null}
              {isFolded ? null : (
                <>
                  <ul className="qm-arcside-list">{section.arcs.map(entry)}</ul>
                  {section.byCharacter.length > 0 ? (
                    <div className="qm-arcside-bychar">
                      <div className="qm-arcside-label">By Character</div>
                      {section.byCharacter.map((g) => {
                        const key = `${section.id}:${g.name ?? ""}`;
                        const gFolded = folded.has(key) && !g.arcs.some((a) => a.id === opened.id);
                        return (
                          <Fragment key={key}>
                            <button type="button" className="qm-arcside-grouphead" aria-expanded={!gFolded} onClick={() => toggleFold(key)}>
                              <span className="qm-arcside-caret">{gFolded ? "▸" : "▾"}</span>
                              {g.name !== null ? <span className="qm-arcside-swatch" style={{ background: ctx.colorOf(g.name) }} /> : null}
                              {g.name ?? "Unassigned"}
                            </button>
                            {gFolded ? null : <ul className="qm-arcside-list">{g.arcs.map(entry)}</ul>}
                          </Fragment>
                        );
                      })}
                    </div>
                  ) : null}
                </>
              )}
            </div>
          );
        })
      )}
      {pathArc ? <ArcPathView ctx={ctx} arc={pathArc} onClose={() => setPathId(null)} /> : null}
    </section>
  );
}
