import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { MAX_KIND_LENGTH, TAKE_KIND_GROUPS, isAuto, stageIndex, type BeatVersion } from "../model/beatVersion";
import {
  draftRows,
  draftsUsedText,
  fromDraftPrefix,
  kindsInUse,
  missingDraftsNote,
  newDraftOffer,
  orderedTakes,
  splitNote,
} from "../model/panelText";
import {
  dayMonthTime,
  deleteDraftWarning,
  deleteFallback,
  deleteLiveDraft,
  deleteTake,
  moveToDraft,
  putChangesInDraft,
  renameVersion,
  replaceWithTake,
  saveTake,
  takeCapWarning,
  takeThatGoes,
} from "../model/versionRules";
import { Audition } from "./Audition";
import "./versions.css";

/** What the panel works on and how it hands its changes back. */
export interface VersionsPanelProps {
  versions: readonly BeatVersion[];
  /** The live draft (the card status's stage). */
  liveStage: string;
  /** The editor's text, as shown; it may trail the typing until the writer pauses. */
  currentHtml: string;
  /** The editor's text at the moment of a change; `currentHtml` when absent. */
  readCurrent?(): string;
  /** The text when the beat was opened. */
  openingHtml: string;
  /** Called with every new list; the caller keeps and saves it. */
  onVersionsChange(list: BeatVersion[]): void;
  /** The editor shows `html`, commits it at once, and the card's status becomes `stage`. */
  onShowText(html: string, stage: string): void;
  onClose(): void;
  now?: () => number;
}

const CUSTOM = "__custom";

/** The "Drafts & takes" panel of a beat, with its audition view. */
export function VersionsPanel(props: VersionsPanelProps) {
  const { versions, liveStage, currentHtml, openingHtml, onVersionsChange, onShowText } = props;
  const now = props.now ?? Date.now;
  const current = () => props.readCurrent?.() ?? currentHtml;
  const [split, setSplit] = useState<{ kept: string; carried: string } | null>(null);
  const [armedDelete, setArmedDelete] = useState(false);
  const [armedTake, setArmedTake] = useState<number | null>(null);
  const [armedUse, setArmedUse] = useState<number | null>(null);
  const [renaming, setRenaming] = useState<{ ts: number; text: string } | null>(null);
  const [naming, setNaming] = useState(false);
  const [takeName, setTakeName] = useState("");
  const [takeKind, setTakeKind] = useState("");
  const [customKind, setCustomKind] = useState("");
  const [capArmed, setCapArmed] = useState(false);
  const [kindFilter, setKindFilter] = useState<string | null>(null);
  const [audition, setAudition] = useState(false);
  const nameRef = useRef<HTMLInputElement>(null);

  useEffect(() => {
    if (naming) nameRef.current?.focus();
  }, [naming]);

  const rows = useMemo(() => draftRows(versions, liveStage), [versions, liveStage]);
  const takes = useMemo(() => orderedTakes(versions, liveStage, kindFilter), [versions, liveStage, kindFilter]);
  const allTakes = useMemo(() => orderedTakes(versions, liveStage), [versions, liveStage]);
  const kinds = useMemo(() => kindsInUse(versions), [versions]);
  const missing = missingDraftsNote(versions, liveStage);
  const offer = newDraftOffer(versions, liveStage);
  const fallback = deleteFallback(versions, liveStage);
  const oldest = takeThatGoes(versions);

  const goTo = (target: string, mode: "copy" | "blank") => {
    const moved = moveToDraft(versions, { target, mode, live: liveStage, current: current(), opening: openingHtml, now: now() });
    if (!moved) return;
    onVersionsChange(moved.list);
    onShowText(moved.html, moved.stage);
    setSplit(moved.split);
    setArmedDelete(false);
  };

  const deleteLive = () => {
    if (!armedDelete) {
      setArmedDelete(true);
      return;
    }
    const done = deleteLiveDraft(versions, liveStage);
    setArmedDelete(false);
    if (!done) return;
    onVersionsChange(done.list);
    onShowText(done.html, done.stage);
    setSplit(null);
  };

  const chosenKind = takeKind === CUSTOM ? customKind.trim().slice(0, MAX_KIND_LENGTH) : takeKind;

  const storeTake = () => {
    if (takeName.trim() === "") return;
    if (oldest && !capArmed) {
      setCapArmed(true);
      return;
    }
    onVersionsChange(saveTake(versions, { label: takeName, kind: chosenKind, html: current(), fromStage: liveStage, now: now() }));
    setNaming(false);
    setTakeName("");
    setTakeKind("");
    setCustomKind("");
    setCapArmed(false);
  };

  const cancelNaming = () => {
    setNaming(false);
    setTakeName("");
    setCapArmed(false);
  };

  const applyTake = (take: BeatVersion) => {
    const done = replaceWithTake(versions, take, { current: current(), live: liveStage, now: now() });
    onVersionsChange(done.list);
    onShowText(done.html, liveStage);
    setArmedUse(null);
  };

  const finishRename = () => {
    if (renaming) onVersionsChange(renameVersion(versions, renaming.ts, renaming.text));
    setRenaming(null);
  };

  const renameKeys = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      e.preventDefault();
      finishRename();
    } else if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      setRenaming(null);
    }
  };

  const label = (v: BeatVersion) =>
    renaming?.ts === v.ts ? (
      <input
        className="qm-versions-rename"
        aria-label="Version name"
        value={renaming.text}
        autoFocus
        onChange={(e) => setRenaming({ ts: v.ts, text: e.target.value })}
        onKeyDown={renameKeys}
        onBlur={finishRename}
      />
    ) : (
      <button type="button" className="qm-versions-label" onClick={() => setRenaming({ ts: v.ts, text: v.label })}>
        {v.label}
      </button>
    );

  if (audition) {
    return (
      <Audition
        versions={versions}
        liveStage={liveStage}
        currentHtml={currentHtml}
        onBack={() => setAudition(false)}
        onUseTake={(take) => {
          applyTake(take);
          setAudition(false);
        }}
        onSwitchDraft={(stage) => {
          goTo(stage, "copy");
          setAudition(false);
        }}
      />
    );
  }

  const splitText = split ? splitNote(split.kept, split.carried) : null;

  return (
    <section className="qm-versions" aria-label="Drafts & takes">
      <header className="qm-versions-head">
        <h2>Drafts &amp; takes</h2>
        <button type="button" className="qm-versions-close" aria-label="Close" onClick={props.onClose}>
          ✕
        </button>
      </header>
      <div className="qm-versions-cols">
        <div className="qm-versions-col">
          <h3>Drafts</h3>
          <p className="qm-versions-count">{draftsUsedText(versions, liveStage)}</p>
          <p className="qm-versions-hint">Your working versions of this beat.</p>
          <ul className="qm-versions-list">
            {rows.map((row) => (
              <li key={row.stage} className={row.live ? "qm-versions-draft is-live" : "qm-versions-draft"}>
                <span className="qm-versions-draft-name">{row.label}</span>
                {row.live ? (
                  <>
                    <span className="qm-versions-live" title="The draft you are writing in">
                      Live
                    </span>
                    {fallback && fallback.stage !== undefined && (
                      <button type="button" className="qm-versions-delete" onClick={deleteLive} aria-label={`Delete ${row.label}`}>
                        {armedDelete ? "Delete draft" : "✕"}
                      </button>
                    )}
                  </>
                ) : (
                  <button type="button" className="qm-versions-make-live" onClick={() => goTo(row.stage, "copy")}>
                    {`Make Draft ${stageIndex(row.stage) + 1} live`}
                  </button>
                )}
              </li>
            ))}
          </ul>
          {armedDelete && fallback?.stage !== undefined && (
            <p className="qm-versions-warn">{deleteDraftWarning(liveStage, fallback.stage)}</p>
          )}
          {splitText && (
            <div className="qm-versions-split">
              <p>{splitText.text}</p>
              <button
                type="button"
                title={splitText.title}
                onClick={() => {
                  if (split) onVersionsChange(putChangesInDraft(versions, split.kept, current()));
                  setSplit(null);
                }}
              >
                {splitText.button}
              </button>
            </div>
          )}
          {missing && <p className="qm-versions-missing">{missing}</p>}
          {offer.kind === "offer" ? (
            <div className="qm-versions-new">
              <button type="button" title={offer.copyTitle} onClick={() => goTo(offer.stage, "copy")}>
                + New draft
              </button>
              <button type="button" title={offer.blankTitle} onClick={() => goTo(offer.stage, "blank")}>
                + Blank draft
              </button>
            </div>
          ) : (
            <p className="qm-versions-limit">{offer.text}</p>
          )}
          <p className="qm-versions-hint">Selecting a draft makes it live.</p>
        </div>

        <div className="qm-versions-col">
          <h3>Takes</h3>
          <p className="qm-versions-count">{`${allTakes.length} saved`}</p>
          {kinds.length > 0 && (
            <select
              aria-label="Take type"
              value={kindFilter ?? ""}
              onChange={(e) => setKindFilter(e.target.value === "" ? null : e.target.value)}
            >
              <option value="">All types</option>
              {kinds.map((k) => (
                <option key={k} value={k}>
                  {k}
                </option>
              ))}
            </select>
          )}
          <p className="qm-versions-hint">Alternative takes from all drafts of this beat.</p>
          {allTakes.length === 0 ? (
            <p className="qm-versions-empty">
              No takes yet. Save one with alternate dialogue, a variation on the drama, a different ending, or more.
            </p>
          ) : (
            <ul className="qm-versions-list">
              {takes.map((v) => (
                <li key={`${v.ts}-${v.label}`} className={isAuto(v) ? "qm-versions-take is-auto" : "qm-versions-take"}>
                  {label(v)}
                  {v.kind && <span className="qm-versions-kind">{v.kind}</span>}
                  <span className="qm-versions-when">{`${fromDraftPrefix(v)}Saved ${dayMonthTime(v.ts)}`}</span>
                  <span className="qm-versions-actions">
                    <button type="button" onClick={() => (armedUse === v.ts ? applyTake(v) : setArmedUse(v.ts))}>
                      {armedUse === v.ts ? "Replace current draft" : "Use this take"}
                    </button>
                    <button
                      type="button"
                      aria-label={armedTake === v.ts ? undefined : "Delete take"}
                      onClick={() => {
                        if (armedTake === v.ts) {
                          onVersionsChange(deleteTake(versions, v.ts));
                          setArmedTake(null);
                        } else setArmedTake(v.ts);
                      }}
                    >
                      {armedTake === v.ts ? "Delete take" : "✕"}
                    </button>
                  </span>
                </li>
              ))}
            </ul>
          )}
          {naming ? (
            <div className="qm-versions-naming">
              <input
                ref={nameRef}
                placeholder="Name this take"
                aria-label="Name this take"
                value={takeName}
                onChange={(e) => {
                  setTakeName(e.target.value);
                  setCapArmed(false);
                }}
                onKeyDown={(e) => {
                  if (e.key === "Enter") {
                    e.preventDefault();
                    storeTake();
                  } else if (e.key === "Escape") {
                    e.preventDefault();
                    e.stopPropagation();
                    cancelNaming();
                  }
                }}
              />
              <select aria-label="Type (optional)" value={takeKind} onChange={(e) => setTakeKind(e.target.value)}>
                <option value="">Type (optional)</option>
                {TAKE_KIND_GROUPS.map((g) => (
                  <optgroup key={g.group} label={g.group}>
                    {g.kinds.map((k) => (
                      <option key={k} value={k}>
                        {k}
                      </option>
                    ))}
                  </optgroup>
                ))}
                <option value={CUSTOM}>Custom…</option>
              </select>
              {takeKind === CUSTOM && (
                <input
                  placeholder="Your own type, e.g. Quieter grief"
                  aria-label="Your own type"
                  maxLength={MAX_KIND_LENGTH}
                  value={customKind}
                  onChange={(e) => setCustomKind(e.target.value)}
                />
              )}
              {capArmed && oldest && <p className="qm-versions-warn">{takeCapWarning(oldest)}</p>}
              <button
                type="button"
                disabled={takeName.trim() === ""}
                title={takeName.trim() === "" ? "Give the take a name first" : undefined}
                onClick={storeTake}
              >
                {capArmed ? "Save and remove oldest" : "Save"}
              </button>
              <p className="qm-versions-hint">Call it what it is, so you know it later. Escape to cancel.</p>
            </div>
          ) : (
            <button type="button" className="qm-versions-save" onClick={() => setNaming(true)}>
              + Save new take
            </button>
          )}
          <button type="button" className="qm-versions-audition" onClick={() => setAudition(true)}>
            Audition takes →
          </button>
          <p className="qm-versions-hint">Compare takes side by side</p>
        </div>
      </div>
    </section>
  );
}

/** The label of the panel's opening button: "Versions" with the number of kept versions. */
export function versionsButtonLabel(list: readonly BeatVersion[]): string {
  return list.length > 0 ? `Versions ${list.length}` : "Versions";
}
