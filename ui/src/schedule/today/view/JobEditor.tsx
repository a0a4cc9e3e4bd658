// The job editor for one day: a revision of a scene, or a job of the writer's own.

import { useMemo, useState } from "react";
import type { PlanCard, PlanContext } from "../../model";
import { addJob, setReviseMeasure } from "../../store";

export interface JobEditorProps {
  ctx: PlanContext;
  projectId: string;
  day: string;
  onDone(): void;
}

/** Scenes whose title holds the search, first 6, one per title and board. */
export function findScenes(cards: readonly PlanCard[], query: string): PlanCard[] {
  const q = query.trim().toLowerCase();
  if (q === "") return [];
  const seen = new Set<string>();
  const out: PlanCard[] = [];
  for (const c of cards) {
    if (!c.title.toLowerCase().includes(q)) continue;
    const key = `${c.board}\u0000${c.title}`;
    if (seen.has(key)) continue;
    seen.add(key);
    out.push(c);
    if (out.length === 6) break;
  }
  return out;
}

export function JobEditor({ ctx, projectId, day, onDone }: JobEditorProps) {
  const hasCards = ctx.cards.length > 0;
  const [tab, setTab] = useState<"revise" | "own">(hasCards ? "revise" : "own");
  const [query, setQuery] = useState("");
  const [scene, setScene] = useState<PlanCard | null>(null);
  const size = scene ? ctx.reviseSizeOf(scene.uid) : null;
  const [minutes, setMinutes] = useState<number>(45);
  const [title, setTitle] = useState("");
  const found = useMemo(() => findScenes(ctx.cards, query), [ctx.cards, query]);

  const add = () => {
    const m = Math.min(600, Math.max(5, Math.round(minutes) || 45));
    if (tab === "revise") {
      if (!scene) return;
      addJob({
        projectId,
        kind: "revise",
        title: `Revise ${scene.title}`,
        date: day,
        minutes: m,
        cardUid: scene.uid,
        startStage: scene.status,
      });
    } else {
      const t = title.trim();
      if (t === "") return;
      addJob({ projectId, kind: "own", title: t, date: day, minutes: m });
    }
    onDone();
  };

  const label = tab === "revise" ? (scene ? `Plan revising ${scene.title}` : "Choose a scene to revise") : "Add the job";
  const ready = tab === "revise" ? scene !== null : title.trim() !== "";
  return (
    <div className="qm-today-editor" role="group" aria-label="New job">
      <div className="qm-today-tabs" role="tablist">
        <button type="button" role="tab" aria-selected={tab === "revise"} disabled={!hasCards} onClick={() => setTab("revise")}>
          Revise a scene
        </button>
        <button type="button" role="tab" aria-selected={tab === "own"} onClick={() => setTab("own")}>
          Your own job
        </button>
      </div>
      {tab === "revise" ? (
        scene ? (
          <div className="qm-today-chosen">
            <span>
              {scene.title} · {scene.boardName}
            </span>
            <button type="button" className="qm-today-link" onClick={() => setScene(null)}>
              Change
            </button>
            {size ? (
              <>
                <div className="qm-today-measure" role="radiogroup" aria-label="Estimate by">
                  <button type="button" aria-pressed={ctx.schedule.reviseMeasure === "flags"} onClick={() => setReviseMeasure("flags")}>
                    Line editing
                  </button>
                  <button type="button" aria-pressed={ctx.schedule.reviseMeasure === "notes"} onClick={() => setReviseMeasure("notes")}>
                    Notes and gaps
                  </button>
                </div>
                <p className="qm-today-meta">
                  {size.line}: about {size.minutes} minutes
                </p>
              </>
            ) : null}
          </div>
        ) : (
          <>
            <input
              className="qm-today-input"
              placeholder="Find a scene"
              aria-label="Find a scene"
              value={query}
              onChange={(e) => setQuery(e.target.value)}
            />
            {query.trim() !== "" && found.length === 0 ? <p className="qm-today-meta">No scene by that name in this project.</p> : null}
            <ul className="qm-today-found">
              {found.map((c) => (
                <li key={c.uid}>
                  <button
                    type="button"
                    onClick={() => {
                      setScene(c);
                      setMinutes(ctx.reviseSizeOf(c.uid)?.minutes ?? 45);
                    }}
                  >
                    {c.title} · {c.boardName}
                  </button>
                </li>
              ))}
            </ul>
          </>
        )
      ) : (
        <input
          className="qm-today-input"
          maxLength={200}
          aria-label="The job"
          placeholder="Send chapters to my editor, Read act one aloud"
          value={title}
          onChange={(e) => setTitle(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") add();
          }}
        />
      )}
      <label className="qm-today-minutes">
        Time it takes
        <input type="number" min={5} max={600} step={5} value={minutes} onChange={(e) => setMinutes(Number(e.target.value))} />
        minutes
      </label>
      <p className="qm-today-meta">It comes out of the day&apos;s writing time, so the day&apos;s words adjust.</p>
      <div className="qm-today-row">
        <button type="button" className="qm-button qm-button-primary" disabled={!ready} onClick={add}>
          {label}
        </button>
        <button type="button" className="qm-button" onClick={onDone}>
          Cancel
        </button>
      </div>
    </div>
  );
}
