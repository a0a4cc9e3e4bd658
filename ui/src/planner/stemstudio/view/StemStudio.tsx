// The Stem Studio: a full window over the planner that turns stems into share
// images. The design on the left, the live card in the middle, the library of
// stems on the right. Escape closes it (an open menu first).

import { useEffect, useMemo, useState } from "react";
import { charactersOf } from "../../../characters";
import { requestNotesView } from "../../notes";
import { projectName } from "../../projectinfo";
import type { HostedPanelProps } from "../../toolbar";
import { DEFAULT_LIBRARY, type LibraryFilters, type PhotoCrop } from "../../stems";
import type { StemStyle } from "../../stems/view";
import { StudioDesign } from "./StudioDesign";
import { StudioLibrary } from "./StudioLibrary";
import { StudioStage } from "./StudioStage";
import { useCardDownloads } from "./useCardDownloads";
import { useStemRecords, useStudioSettings } from "./useStudio";
import "./studio.css";

export function StemStudio({ context, onClose }: HostedPanelProps) {
  const { session, controller } = context;
  const defaultFont = context.settings.appearance.stemFont;
  const { stems, notes } = useStemRecords(context, defaultFont);
  const [settings, update] = useStudioSettings(session);
  const [filters, setFilters] = useState<LibraryFilters>(DEFAULT_LIBRARY);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const [batch, setBatch] = useState<ReadonlySet<string>>(new Set());
  const [crop, setCrop] = useState<PhotoCrop | null>(null);
  const characters = useMemo(() => charactersOf(session), [session]);
  const name = projectName(session.getState().currentPath ?? null, notes.boards);
  const defaults = useMemo(
    () => ({ title: name, author: context.settings.publishing?.author ?? "" }),
    [name, context.settings.publishing?.author],
  );
  const downloads = useCardDownloads(settings, defaults);

  const stem = stems.find((s) => s.id === selectedId) ?? null;
  const cropKey = (id: string) => `${id}:${settings.design.backdrop}`;
  // Another stem or another backdrop ends a reposition under way.
  useEffect(() => setCrop(null), [selectedId, settings.design.backdrop]);
  const noteById = useMemo(() => new Map(notes.all.map((p) => [p.note.id, p.note])), [notes.all]);
  const stemNotes = useMemo(() => [...noteById.values()].filter((n) => stems.some((s) => s.id === n.id)), [noteById, stems]);
  const stemNote = stem ? (noteById.get(stem.id) ?? null) : null;

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape" || e.defaultPrevented) return;
      // An open picker or menu closes first; another dialog over the studio keeps its own Escape.
      if (document.querySelector(".qm-stylepicker-panel, .qm-modal-backdrop")) return;
      e.preventDefault();
      onClose();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const setLook = (look: StemStyle) => {
    if (stemNote) notes.editor.replace({ ...stemNote, stemColor: look.color, stemFont: look.font });
  };
  const editBlocked = stem && !stem.visibleHere ? "This stem belongs to another board. Switch to that board to edit it." : null;
  const openBlocked = !stem
    ? null
    : stem.elsewhere
      ? "Its scene is on another board. Switch to that board to open it."
      : !stem.beat
        ? "This stem is not in a scene yet. Give it a scene in Edit stem first."
        : null;

  return (
    <div className="qm-studio" role="dialog" aria-label="Stem Studio" data-tour="stem-studio">
      <header className="qm-studio-head">
        <button type="button" className="qm-button" onClick={onClose}>
          ← Planner
        </button>
        <span className="qm-studio-glyph" aria-hidden="true">
          ❝
        </span>
        <h1>Stem Studio</h1>
        <span className="qm-studio-sub">
          {stems.length} {stems.length === 1 ? "stem" : "stems"} in {name || "this project"}
        </span>
        <span className="qm-studio-spacer" />
        {stem ? (
          <>
            <button
              type="button"
              className="qm-button"
              disabled={editBlocked !== null}
              title={editBlocked ?? undefined}
              onClick={() => {
                onClose();
                requestNotesView({ noteId: stem.id });
              }}
            >
              Edit stem
            </button>
            <button
              type="button"
              className="qm-button"
              disabled={openBlocked !== null}
              title={openBlocked ?? undefined}
              onClick={() => {
                if (!stem.beat) return;
                onClose();
                controller.openBeatWriterAt(stem.beat.slot, stem.beat.stack < 0 ? null : stem.beat.stack);
              }}
            >
              Open in Beat Writer
            </button>
          </>
        ) : null}
        <button type="button" className="qm-studio-x" title="Close (Esc)" aria-label="Close (Esc)" onClick={onClose}>
          ×
        </button>
      </header>
      <div className="qm-studio-body">
        <StudioDesign
          settings={settings}
          update={update}
          stem={stem}
          stemNote={stemNote}
          stemNotes={stemNotes}
          defaultFont={defaultFont}
          onStemLook={setLook}
          onReposition={() => stem && setCrop(settings.crops[cropKey(stem.id)] ?? { zoom: 1, cx: 0.5, cy: 0.5 })}
          onApplyMany={(next) => notes.editor.replaceMany(next)}
          batchCount={batch.size}
          status={downloads.status}
          onDownload={() => stem && void downloads.one(stem)}
          onBatch={() => void downloads.batch(stems.filter((s) => batch.has(s.id)))}
        />
        <StudioStage
          stem={stem}
          settings={settings}
          defaults={defaults}
          reposition={crop}
          onReposition={(next, keep) => {
            if (keep && next && stem) update((s) => ({ ...s, crops: { ...s.crops, [cropKey(stem.id)]: next } }));
            setCrop(keep ? null : next);
          }}
        />
        <StudioLibrary
          stems={stems}
          notes={noteById}
          filters={filters}
          onFilters={setFilters}
          selectedId={selectedId}
          batch={batch}
          onSelect={setSelectedId}
          onToggleBatch={(id) =>
            setBatch((b) => {
              const next = new Set(b);
              if (!next.delete(id)) next.add(id);
              return next;
            })
          }
          onBatch={(ids) => setBatch(new Set(ids))}
          charColors={characters.records().charColors}
          defaultFont={defaultFont}
        />
      </div>
    </div>
  );
}
